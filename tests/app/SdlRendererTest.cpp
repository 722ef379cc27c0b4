#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Screenshot.h"
#include "engine/ArtAtlas.h"
#include "engine/DrawList.h"
#include "engine/LogCapture.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

constexpr float kSide = 100;  // pixels, one world unit each

using Pixel = std::array<int, 4>;
const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255}, kBlue{0, 0, 255, 255};

// A 12x12 frame sliced at 4: red corners, green edges, a white middle.
constexpr const char* kFrame = R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" data-slice="4">
<rect width="12" height="12" fill="#00ff00"/><rect x="4" y="4" width="4" height="4" fill="#ffffff"/>
<rect width="4" height="4" fill="#ff0000"/><rect x="8" width="4" height="4" fill="#ff0000"/>
<rect y="8" width="4" height="4" fill="#ff0000"/><rect x="8" y="8" width="4" height="4" fill="#ff0000"/></svg>)";

// A 100x100 offscreen picture whose world units are pixels, the origin in the middle, drawing art from a
// resource folder of its own: the frame above as the panel and the badge, a yellow button, no bar.
class SdlRendererTest : public ::testing::Test {
protected:
    SdlRendererTest() {
        write("Atals/Frames/Panel.svg", kFrame);
        write("Atals/Frames/Badge.svg", kFrame);
        write("Atals/Frames/Button.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"
data-slice="4"><rect width="12" height="12" fill="#ffff00"/></svg>)");
        write("Atals/Cars/Car.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="40">
<rect width="30" height="40" fill="#ff0000"/><rect x="6" y="8" width="18" height="12" fill="#00ff00"/></svg>)");
        write("Atals/Cars/Glass.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
<rect width="20" height="20" fill="#ff0000" fill-opacity="0.5"/></svg>)");
        car = ArtAtlas::sprite(dir / "Atals/Cars", "Car");
        glass = ArtAtlas::sprite(dir / "Atals/Cars", "Glass");
        list.screenSize = {kSide, kSide};
        list.viewHalfHeight = kSide / 2;
        list.clearColor = Color(0, 0, 1);
        if (shot) shot->painter().setResources(dir);
    }
    ~SdlRendererTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void write(const std::string& path, const char* text) {
        fs::create_directories((dir / path).parent_path());
        std::ofstream(dir / path) << text;
    }
    DrawCommand& addSprite(const Sprite& sprite, Rect rect, Color tint = Color::white()) {
        DrawCommand& c = list.commands.emplace_back();
        c.sprite = &sprite;
        c.rect = rect;
        c.color = tint;
        return c;
    }
    // A rounded rectangle whose frame border is `border` pixels.
    DrawCommand& addRounded(Rect rect, float border, Color tint = Color::white()) {
        DrawCommand& c = list.commands.emplace_back();
        c.rect = rect;
        c.cornerRadius = border * FrameArt::kCornerShare;
        c.color = tint;
        return c;
    }
    DrawCommand& addText(std::string text) {
        DrawCommand& c = list.commands.emplace_back();
        c.kind = DrawCommand::Kind::Text;
        c.rect = {-50, -50, 100, 30};
        c.text = std::move(text);
        c.fontSize = 16;
        return c;
    }
    // A frame with a sprite, a rounded and a plain rectangle and a label.
    void addScene() {
        addSprite(car, {-40, 0, 30, 40});
        addRounded({0, 0, 40, 30}, 8, Color(1, 1, 0, 0.5f));
        list.commands.emplace_back().rect = {0, 35, 40, 10};
        addText("Gearbrawl");
    }
    void prepareAndDraw() {
        shot->painter().prepare(list, Letterbox(list.screenSize, list.screenSize));
        shot->draw(list);
    }
    // RGBA at x, y pixels from the top-left corner.
    Pixel pixel(int x, int y) const {
        const SDL_Surface* s = shot->surface();
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[2], p[1], p[0], p[3]};
    }
    std::vector<Uint8> picture() const {
        const SDL_Surface* s = shot->surface();
        const auto* p = static_cast<const Uint8*>(s->pixels);
        return {p, p + s->pitch * s->h};
    }
    size_t textures() const { return shot->painter().texturesCreated(); }

    fs::path dir = fs::temp_directory_path() / ("gb-renderer-" + std::to_string(getpid()));
    Sprite car, glass;
    DrawList list;
    std::unique_ptr<Screenshot> shot = Screenshot::create(static_cast<int>(kSide), static_cast<int>(kSide));
};

void expectNear(const Pixel& actual, const Pixel& expected, const std::string& what) {
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 3) << what << ", channel " << i;
}

TEST_F(SdlRendererTest, ASecondIdenticalFrameMakesNoTextureAndTheSamePicture) {
    ASSERT_NE(shot, nullptr);
    addScene();
    prepareAndDraw();
    const size_t first = textures();
    EXPECT_GE(first, 2u);  // the sprite and the frame, the label when a font exists
    const std::vector<Uint8> shown = picture();

    shot->draw(list);
    EXPECT_EQ(textures(), first);
    EXPECT_EQ(picture(), shown);

    list.commands.back().text = "Gearbrawl!";  // a changed label is the only new texture
    shot->draw(list);
    EXPECT_LE(textures(), first + 1);
    EXPECT_EQ(shot->painter().rasterisedWhileDrawing(), 0u);
}

// Pictures blend by their own coverage and the command's tint: translucent art over the background, faded art,
// a tinted frame (the colour the interface asks for) and a faded one.
TEST_F(SdlRendererTest, ArtBlendsByItsCoverageAndTint) {
    ASSERT_NE(shot, nullptr);
    struct Case {
        const char* what;
        const Sprite* sprite;  // null: a rounded rectangle, its white middle at the centre
        Color tint;
        Pixel expected;  // over the blue background
    };
    const Case cases[] = {
        {"translucent art", &glass, Color::white(), {128, 0, 127, 255}},
        {"faded art", &car, Color(1, 1, 1, 0.5f), {128, 0, 127, 255}},
        {"tinted frame", nullptr, Color(0, 1, 0), {0, 255, 0, 255}},
        {"faded tinted frame", nullptr, Color(1, 0, 0, 0.5f), {128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        list.commands.clear();
        if (c.sprite)
            addSprite(*c.sprite, {-10, -10, 20, 20}, c.tint);
        else
            addRounded({-20, -20, 40, 40}, 4, c.tint);
        prepareAndDraw();
        expectNear(pixel(50, 50), c.expected, c.what);
        expectNear(pixel(5, 5), kBlue, std::string(c.what) + " (background)");
    }
}

// Rounded rectangles are the frame nine-slice scaled: whatever the rectangle's size, the corners are the
// border's size (at most half the shorter side) and only the edges and middle stretch.
TEST_F(SdlRendererTest, FramesKeepTheirCornersAtAnySize) {
    ASSERT_NE(shot, nullptr);
    struct Case {
        Rect rect;     // world units are pixels, y up, origin at the centre
        float border;  // asked for
        int corner;    // drawn
    };
    const Case cases[] = {
        {{-40, -20, 80, 40}, 10, 10},
        {{-10, -45, 20, 90}, 8, 8},
        {{-30, -30, 60, 60}, 5, 5},
        {{-45, -6, 90, 12}, 20, 6},
    };
    for (const Case& c : cases) {
        list.commands.clear();
        addRounded(c.rect, c.border).frame = FrameStyle::Badge;
        prepareAndDraw();
        const int left = static_cast<int>(50 + c.rect.x), top = static_cast<int>(50 - c.rect.y - c.rect.height);
        const int right = left + static_cast<int>(c.rect.width) - 1;
        const int bottom = top + static_cast<int>(c.rect.height) - 1;
        const std::string what = "frame " + std::to_string(static_cast<int>(c.rect.width)) + "x" +
                                 std::to_string(static_cast<int>(c.rect.height));
        expectNear(pixel(left + 1, top + 1), kRed, what + " upper left corner");
        expectNear(pixel(left + c.corner - 1, top + c.corner - 1), kRed, what + " corner's inner pixel");
        expectNear(pixel(right - 1, bottom - 1), kRed, what + " lower right corner");
        expectNear(pixel(left + c.corner, top + 1), kGreen, what + " top edge");
        if (c.rect.height > 2 * c.corner) {
            expectNear(pixel(left + 1, (top + bottom) / 2), kGreen, what + " left edge");
            expectNear(pixel((left + right) / 2, (top + bottom) / 2), kWhite, what + " middle");
        }
        expectNear(pixel(left - 1, top + 1), kBlue, what + " outside");
    }
}

// Each style draws its own frame, and a panel rounded into a capsule is a bar, into a circle a badge; a missing
// frame shows the stand-in and names its file.
TEST_F(SdlRendererTest, EachFrameStyleDrawsItsOwnArt) {
    ASSERT_NE(shot, nullptr);
    write("Atals/Frames/Badge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"
data-slice="4"><rect width="12" height="12" fill="#00ffff"/></svg>)");
    LogCapture log;
    const Pixel magenta{255, 0, 255, 255};
    struct Case {
        FrameStyle style;
        Vec2 size;
        float cornerRadius;
        Pixel middle;
    };
    const Case cases[] = {
        {FrameStyle::Panel, {80, 80}, 14, kWhite},
        {FrameStyle::Panel, {80, 30}, 12, kWhite},
        {FrameStyle::Button, {80, 80}, 14, {255, 255, 0, 255}},
        {FrameStyle::Button, {40, 40}, 20, {255, 255, 0, 255}},
        {FrameStyle::Bar, {80, 80}, 14, magenta},  // no file: the magenta chequer
        {FrameStyle::Panel, {80, 30}, 15, magenta},
        {FrameStyle::Panel, {40, 40}, 20, {0, 255, 255, 255}},
        {FrameStyle::Badge, {80, 80}, 14, {0, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        list.commands.clear();
        DrawCommand& frame = addRounded({-c.size.x / 2, -c.size.y / 2, c.size.x, c.size.y}, 0);
        frame.cornerRadius = c.cornerRadius;
        frame.frame = c.style;
        prepareAndDraw();
        bool found = false;
        for (int x = 45; x < 55; ++x) found = found || pixel(x, 50) == c.middle;
        EXPECT_TRUE(found) << "style " << static_cast<int>(c.style) << ", " << c.size.x << "x" << c.size.y
                           << " rounded " << c.cornerRadius;
    }
    bool named = false;
    for (const std::string& line : log.errors()) named = named || line.find("Bar.svg") != std::string::npos;
    EXPECT_TRUE(named);
}

// Frames of another resource folder replace the textures made of the last ones.
TEST_F(SdlRendererTest, AnotherResourceFolderDrawsItsOwnFrames) {
    ASSERT_NE(shot, nullptr);
    addRounded({-40, -40, 80, 80}, 16);
    prepareAndDraw();
    expectNear(pixel(50, 50), kWhite, "first folder");
    write("other/Atals/Frames/Panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"
data-slice="4"><rect width="12" height="12" fill="#00ffff"/></svg>)");
    shot->painter().setResources(dir / "other");
    prepareAndDraw();
    expectNear(pixel(50, 50), {0, 255, 255, 255}, "second folder");
}

// A filled frame shows only its part: from the left, from the bottom, or clockwise from the bottom around its
// centre (a radial timer).
TEST_F(SdlRendererTest, FilledFramesShowOnlyTheirPart) {
    ASSERT_NE(shot, nullptr);
    struct Case {
        FillMethod method;
        float amount;
        Rect rect;
        std::array<int, 2> inside, outside;  // pixels from the top left
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.25f, {-40, -10, 80, 20}, {{28, 50}}, {{32, 50}}},
        {FillMethod::Horizontal, 0.75f, {-40, -10, 80, 20}, {{68, 50}}, {{72, 50}}},
        {FillMethod::Vertical, 0.25f, {-10, -40, 20, 80}, {{50, 72}}, {{50, 68}}},
        {FillMethod::Vertical, 0.75f, {-10, -40, 20, 80}, {{50, 32}}, {{50, 28}}},
        {FillMethod::Radial, 0.25f, {-40, -40, 80, 80}, {{30, 70}}, {{70, 30}}},
        {FillMethod::Radial, 0.75f, {-40, -40, 80, 80}, {{70, 30}}, {{70, 70}}},
    };
    for (const Case& c : cases) {
        list.commands.clear();
        DrawCommand& bar = addRounded(c.rect, 6, Color(0, 1, 0));
        bar.fillMethod = c.method;
        bar.fillAmount = c.amount;
        prepareAndDraw();
        const std::string what =
            "method " + std::to_string(static_cast<int>(c.method)) + ", fill " + std::to_string(c.amount);
        expectNear(pixel(c.inside[0], c.inside[1]), kGreen, what + " inside");
        expectNear(pixel(c.outside[0], c.outside[1]), kBlue, what + " past the fill");
    }
}

// Between loads, a picture shown at a size far from every texture made (a panel opened mid-scene, grown or
// shrunk) gets its own size before it is drawn, once; sizes close to one made reuse it.
TEST_F(SdlRendererTest, NewSizesAreMadeBeforeTheyShowAndOnlyOnce) {
    ASSERT_NE(shot, nullptr);
    addSprite(car, {-15, -20, 30, 40});
    addRounded({-40, -40, 80, 80}, 8);
    prepareAndDraw();
    struct Case {
        const char* what;
        float scale;  // of both commands, about the centre
        size_t made;  // textures made for it
    };
    const Case cases[] = {
        {"the same size", 1.0f, 0},     {"a little smaller", 0.95f, 0}, {"grown", 2.0f, 2},
        {"grown again", 2.0f, 0},       {"a little larger", 1.05f, 0},  {"far smaller", 0.4f, 2},
        {"between made ones", 1.5f, 0},
    };
    const Letterbox box(list.screenSize, list.screenSize);
    for (const Case& c : cases) {
        for (DrawCommand& command : list.commands) command.toWorld = Affine2{c.scale, 0, 0, c.scale, 0, 0};
        const size_t before = shot->painter().art().rasterised();
        shot->painter().prepare(list, box, SdlRenderer::Sizes::Close);
        EXPECT_EQ(shot->painter().art().rasterised() - before, c.made) << c.what;
        shot->draw(list);
        EXPECT_EQ(shot->painter().art().rasterised() - before, c.made) << c.what << ": drawing made none";
    }
    EXPECT_EQ(shot->painter().rasterisedWhileDrawing(), 0u);
}

}  // namespace
}  // namespace gb::test

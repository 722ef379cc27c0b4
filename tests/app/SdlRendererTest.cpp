#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Screenshot.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"

namespace gb::test {
namespace {

constexpr float kSide = 100;  // pixels, one world unit each

using Pixel = std::array<int, 4>;

// A 100x100 offscreen picture whose world units are pixels, the origin in the middle.
class SdlRendererTest : public ::testing::Test {
protected:
    SdlRendererTest() {
        list.screenSize = {kSide, kSide};
        list.viewHalfHeight = kSide / 2;
        list.clearColor = Color(0, 0, 1);
    }

    DrawCommand& addSprite(const Sprite& sprite, Rect rect, Color tint = Color::white()) {
        DrawCommand& c = list.commands.emplace_back();
        c.sprite = &sprite;
        c.rect = rect;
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
        DrawCommand& rounded = list.commands.emplace_back();
        rounded.rect = {0, 0, 40, 30};
        rounded.cornerRadius = 8;
        rounded.color = Color(1, 1, 0, 0.5f);
        list.commands.emplace_back().rect = {0, 35, 40, 10};
        addText("Gearbrawl");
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

    Sprite car{"Car",
               {30, 40},
               {SpriteShape::roundRect({0, 0, 1, 1}, 0.3f, Color(1, 0, 0)),
                SpriteShape::ellipse({0.2f, 0.5f, 0.6f, 0.3f}, Color(0, 1, 0, 0.5f))},
               {}};
    DrawList list;
    std::unique_ptr<Screenshot> shot = Screenshot::create(static_cast<int>(kSide), static_cast<int>(kSide));
};

void expectNear(const Pixel& actual, const Pixel& expected, const std::string& what) {
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 3) << what << ", channel " << i;
}

TEST_F(SdlRendererTest, ASecondIdenticalFrameMakesNoTextureAndTheSamePicture) {
    ASSERT_NE(shot, nullptr);
    addScene();
    shot->draw(list);
    const size_t first = textures();
    EXPECT_GE(first, 2u);  // the sprite and the rounded rectangle, the label when a font exists
    const std::vector<Uint8> shown = picture();

    shot->draw(list);
    EXPECT_EQ(textures(), first);
    EXPECT_EQ(picture(), shown);

    list.commands.back().text = "Gearbrawl!";  // a changed label is the only new texture
    shot->draw(list);
    EXPECT_LE(textures(), first + 1);
}

// Cached pictures blend like the shapes themselves: translucent shapes over the background or over an opaque
// shape, faded sprites shape by shape, faded rectangles as a whole.
TEST_F(SdlRendererTest, CachedPicturesBlendLikeTheirShapes) {
    ASSERT_NE(shot, nullptr);
    const Sprite glass{"Glass", {20, 20}, {SpriteShape::rect({0, 0, 1, 1}, Color(1, 0, 0, 0.5f))}, {}};
    const Sprite layered{
        "Layered",
        {20, 20},
        {SpriteShape::rect({0, 0, 1, 1}, Color(1, 0, 0)), SpriteShape::rect({0, 0, 1, 1}, Color(0, 1, 0, 0.5f))},
        {}};
    struct Case {
        const char* what;
        const Sprite* sprite;  // null: a rounded rectangle
        Color tint;
        Pixel expected;  // over the blue background
    };
    const Case cases[] = {
        {"translucent shape", &glass, Color::white(), {128, 0, 127, 255}},
        {"translucent over opaque", &layered, Color::white(), {128, 128, 0, 255}},
        {"faded sprite", &layered, Color(1, 1, 1, 0.5f), {96, 64, 95, 255}},
        {"faded rounded rectangle", nullptr, Color(1, 0, 0, 0.5f), {128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        list.commands.clear();
        if (c.sprite) {
            addSprite(*c.sprite, {-10, -10, 20, 20}, c.tint);
        } else {
            DrawCommand& rounded = list.commands.emplace_back();
            rounded.rect = {-10, -10, 20, 20};
            rounded.cornerRadius = 4;
            rounded.color = c.tint;
        }
        shot->draw(list);
        expectNear(pixel(50, 50), c.expected, c.what);
        expectNear(pixel(5, 5), {0, 0, 255, 255}, std::string(c.what) + " (background)");
    }
}

}  // namespace
}  // namespace gb::test

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Screenshot.h"
#include "app/SvgRasterizer.h"
#include "engine/ArtAtlas.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SvgSize.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;
using Pixel = std::array<int, 4>;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// RGBA of a surface in ARGB8888.
Pixel at(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[2], p[1], p[0], p[3]};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::vector<fs::path> artFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Resources::defaultRoot()))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    return files;
}

// Every art file has a size, draws with some covered pixels and needs nothing outside itself.
TEST(ArtFilesTest, EveryFileIsSizedDrawableAndSelfContained) {
    const auto files = artFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string svg = read(file);
        const auto size = SvgSize::parse(svg);
        ASSERT_TRUE(size.has_value()) << file;
        for (const char* banned : {"<text", "<image", "href=\"http", "href=\"file", "@import", "<script"})
            EXPECT_EQ(svg.find(banned), std::string::npos) << file << " uses " << banned;
        const float fit = std::min(1.0f, 256 / std::max(size->x, size->y));  // the large backdrops drawn small
        Surface drawn(SvgRasterizer::rasterize(file, std::max(1, static_cast<int>(size->x * fit)),
                                               std::max(1, static_cast<int>(size->y * fit))));
        ASSERT_TRUE(drawn) << file;
        int covered = 0;
        for (int y = 0; y < drawn->h; y += 4)
            for (int x = 0; x < drawn->w; x += 4) covered += at(drawn.get(), x, y)[3] > 128;
        EXPECT_GT(covered, 0) << file << " draws nothing";
    }
}

// Every frame of the interface is sliced, its border within half its shorter side, and covers its middle and
// edges, which stretch over whole panels (a hole there would show through every one).
TEST(ArtFilesTest, FramesAreSlicedWithACoveredMiddle) {
    for (const char* name : {"Panel", "Button", "Bar", "Badge"}) {
        const fs::path file = Resources::defaultRoot() / "Atals" / "Frames" / (std::string(name) + ".svg");
        const std::string svg = read(file);
        const auto size = SvgSize::parse(svg);
        const auto slice = SvgSize::slice(svg);
        ASSERT_TRUE(size && slice) << file;
        EXPECT_LE(*slice * 2, std::min(size->x, size->y)) << file;
        Surface drawn(SvgRasterizer::rasterize(file, static_cast<int>(size->x), static_cast<int>(size->y)));
        ASSERT_TRUE(drawn) << file;
        EXPECT_EQ(at(drawn.get(), drawn->w / 2, drawn->h / 2)[3], 255) << file << " middle";
        EXPECT_EQ(at(drawn.get(), drawn->w / 2, static_cast<int>(*slice))[3], 255) << file << " top edge";
    }
}

class ArtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gb_art_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    fs::path dir;
};

// The shading of the art: a gradient in bounding-box units runs across the shape (a reader that draws it as one
// colour would flatten every part of every sprite).
TEST_F(ArtFixture, GradientsInBoundingBoxUnitsAreDrawnAsGradients) {
    const fs::path file = write("shade.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="20">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff0000"/>
<stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
<rect x="50" y="0" width="50" height="20" fill="url(#g)"/></svg>)svg");
    Surface drawn(SvgRasterizer::rasterize(file, 200, 40));
    ASSERT_TRUE(drawn);
    const Pixel left = at(drawn.get(), 104, 20), right = at(drawn.get(), 196, 20), outside = at(drawn.get(), 50, 20);
    EXPECT_GT(left[0], 200) << "red where the gradient starts";
    EXPECT_GT(right[2], 200) << "blue where it ends";
    EXPECT_EQ(outside[3], 0);
}

// Half-covered pixels come out in straight colour: a translucent red stays red, not darkened.
TEST_F(ArtFixture, TranslucentPixelsKeepTheirColour) {
    const fs::path file = write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
<rect width="10" height="10" fill="#ff0000" opacity="0.5"/></svg>)");
    Surface drawn(SvgRasterizer::rasterize(file, 10, 10));
    ASSERT_TRUE(drawn);
    const Pixel p = at(drawn.get(), 5, 5);
    EXPECT_NEAR(p[0], 255, 2);
    EXPECT_NEAR(p[3], 128, 2);
}

// A missing or broken file is logged by name and gives nothing to draw (the renderer then shows its stand-in).
TEST_F(ArtFixture, MissingOrBrokenFilesAreLoggedByName) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
    };
    const Case cases[] = {{"gone.svg", nullptr}, {"junk.svg", "not an svg"}, {"cut.svg", "<svg width=\"4\" hei"}};
    for (const Case& c : cases) {
        LogCapture log;
        const fs::path file = c.text ? write(c.name, c.text) : dir / c.name;
        EXPECT_EQ(SvgRasterizer::rasterize(file, 8, 8), nullptr) << c.name;
        ASSERT_EQ(log.errors().size(), 1u) << c.name;
        EXPECT_NE(log.errors()[0].find(c.name), std::string::npos) << log.errors()[0];
    }
}

// Drawn through the renderer: a missing file shows the magenta chequer, a good one its own colour; after the
// list was prepared, drawing it rasterises nothing, even at a size it was not prepared for.
TEST_F(ArtFixture, RendererDrawsArtFromPreparedTexturesAndAStandInForBrokenFiles) {
    write("green.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
<rect width="20" height="20" fill="#00ff00"/></svg>)");
    LogCapture log;
    const Sprite good = ArtAtlas::sprite(dir, "green"), missing = ArtAtlas::sprite(dir, "absent");
    DrawList list;
    list.screenSize = {100, 100};
    list.viewHalfHeight = 50;
    list.clearColor = Color(0, 0, 1);
    auto add = [&](const Sprite& sprite, Rect rect) {
        DrawCommand& c = list.commands.emplace_back();
        c.sprite = &sprite;
        c.rect = rect;
    };
    add(good, {-50, -50, 40, 40});
    add(missing, {10, 10, 40, 40});
    auto shot = Screenshot::create(100, 100);
    ASSERT_TRUE(shot);
    shot->painter().prepare(list, Letterbox(list.screenSize, list.screenSize));
    const size_t made = shot->painter().art().rasterised();
    shot->draw(list);
    EXPECT_EQ(shot->painter().rasterisedWhileDrawing(), 0u);
    EXPECT_EQ(shot->painter().art().rasterised(), made);
    const Pixel green = at(shot->surface(), 30, 70);
    EXPECT_EQ(green[1], 255);
    EXPECT_EQ(green[0], 0);
    bool magenta = false;
    for (int x = 60; x < 100; ++x) magenta = magenta || at(shot->surface(), x, 30) == Pixel{255, 0, 255, 255};
    EXPECT_TRUE(magenta) << "the stand-in shows";
    list.commands[0].rect = {-50, -50, 30, 26};  // a size not prepared: the nearest made is stretched
    shot->draw(list);
    EXPECT_EQ(shot->painter().art().rasterised(), made);
    EXPECT_EQ(at(shot->surface(), 20, 90)[1], 255);
    bool named = false;
    for (const std::string& line : log.errors()) named = named || line.find("absent.svg") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace gb::test

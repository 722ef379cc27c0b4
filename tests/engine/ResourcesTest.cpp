/*
 * Looks up text, templates and atlases through an engine whose resource folder is a temporary
 * directory filled by the fixture, and checks how SVG text yields a size and a slice border. Error
 * messages are collected through a log sink, so a test can count the failures as well as see the
 * empty results. Atlases come either from a registered builder or from a folder of SVG files, and
 * the two treat an unknown sprite name differently.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SvgSize.h"
#include "engine/Transform.h"

namespace gb {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("gb_resources_" + std::to_string(::getpid()));
        // The files are written before the engine is built on this folder.
        std::filesystem::create_directories(dir / "Configs");
        std::ofstream(dir / "Configs" / "Car.json") << R"([{"id":1}])";
        std::ofstream(dir / "AICarEnemyList.txt") << "1,2,3";
        EngineOptions options;
        options.resourceDir = dir;
        engine = std::make_unique<Engine>(std::move(options));
        sink = Log::addSink([this](LogLevel level, std::string_view m) {
            // Keeps errors only, so lower levels don't disturb the counts in the tests.
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
        Log::setEchoToStderr(false);
    }
    void TearDown() override {
        // The sink captures this fixture, so it goes before the engine is torn down and anything
        // logged then can't reach it. The engine in turn goes before its folder is deleted.
        Log::removeSink(sink);
        Log::setEchoToStderr(true);
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(ResourcesTest, TextByPathWithOrWithoutExtension) {
    Resources& r = engine->resources();
    // The fallback turns a missing text into a failed comparison instead of an exception.
    EXPECT_EQ(r.text("Configs/Car").value_or(""), R"([{"id":1}])");
    EXPECT_EQ(r.text("Configs/Car.json").value_or(""), R"([{"id":1}])");
    EXPECT_EQ(r.text("AICarEnemyList").value_or(""), "1,2,3");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNothingAndOneErrorEach) {
    Resources& r = engine->resources();
    // A missing file, a path that climbs out of the folder, an absolute path and an empty one;
    // each must add exactly one error.
    const char* paths[] = {"Configs/Nope", "../etc/passwd", "/etc/passwd", ""};
    for (const char* p : paths) EXPECT_FALSE(r.text(p).has_value()) << p;
    EXPECT_EQ(errors.size(), std::size(paths));
    EXPECT_EQ(r.instantiate("UI/Nothing"), nullptr);
    EXPECT_EQ(r.sprite("Atals/Nothing", "1"), nullptr);
    EXPECT_EQ(r.audioClip("Sounds/nothing"), nullptr);
    // The template, sprite and sound lookups add one error apiece: 4 + 3 = 7.
    EXPECT_EQ(errors.size(), std::size(paths) + 3);
}

TEST_F(ResourcesTest, TemplatesInstantiateUnderParentKeepingLocalOrWorldPlacement) {
    Resources& r = engine->resources();
    r.registerTemplate("UI/Door", [] {
        auto root = std::make_unique<GameObject>("Door", GameObject::Kind::World);
        // Under the parent at (10, 10) this gives world x = 10 + 1 = 11 when the local placement
        // is kept, and x = 1 when the world placement is kept.
        root->transform().setLocalPosition({1, 0});
        root->createChild("Car");
        return root;
    });
    GameObject& parent = engine->scenes().activeScene().createObject("parent");
    parent.transform().setPosition({10, 10});

    GameObject* local = r.instantiate("UI/Door", &parent);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->parent(), &parent);
    EXPECT_NE(local->findChild("Car"), nullptr);
    EXPECT_FLOAT_EQ(local->transform().position().x, 11);

    // The third argument keeps the world placement, so the parent's offset doesn't show in the
    // position.
    GameObject* world = r.instantiate("UI/Door", &parent, true);
    EXPECT_FLOAT_EQ(world->transform().position().x, 1);
    EXPECT_FLOAT_EQ(world->transform().position().y, 0);

    // Without a parent the object becomes a root of the active scene.
    GameObject* root = r.instantiate("UI/Door");
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->scene(), &engine->scenes().activeScene());
}

TEST_F(ResourcesTest, AtlasIsBuiltOnceAndNamesItsSprites) {
    Resources& r = engine->resources();
    int builds = 0;
    // The builder counts its runs; three sprite lookups, one of them for an unknown name, must
    // share a single build. Here the unknown name gives null.
    r.registerAtlas("Atals/Heros", [&] {
        ++builds;
        SpriteAtlas atlas;
        atlas.add(Sprite{"1", {120, 80}, {}});
        return atlas;
    });
    ASSERT_NE(r.sprite("Atals/Heros", "1"), nullptr);
    EXPECT_EQ(r.sprite("Atals/Heros", "1")->size.x, 120);
    EXPECT_EQ(r.sprite("Atals/Heros", "2"), nullptr);
    EXPECT_EQ(builds, 1);
}

// An atlas without a builder is its folder of SVG files, each sized by its root element; a name without a file
// is logged and gets a sprite whose file is missing (the front end draws a stand-in), not a null.
TEST_F(ResourcesTest, ArtFolderIsAnAtlasOfItsFilesAndAMissingFileIsLogged) {
    // Created after the engine was built in SetUp, so the folder has to be found at lookup time.
    std::filesystem::create_directories(dir / "Atals" / "Cars");
    std::ofstream(dir / "Atals" / "Cars" / "7.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90"/>)";
    // Has no readable size: it still becomes a sprite, with the fallback size of 100 by 100, and
    // accounts for the first error.
    std::ofstream(dir / "Atals" / "Cars" / "bad.svg") << "<svg>";
    std::ofstream(dir / "Atals" / "Cars" / "notes.txt") << "not art";
    Resources& r = engine->resources();
    EXPECT_EQ(r.artAtlasPaths(), std::vector<std::string>{"Atals/Cars"});
    const SpriteAtlas* atlas = r.atlas("Atals/Cars");
    ASSERT_NE(atlas, nullptr);
    // The two SVG files count, even the unreadable one; notes.txt doesn't.
    EXPECT_EQ(atlas->size(), 2u);
    const Sprite* car = r.sprite("Atals/Cars", "7");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->size, (Vec2{160, 90}));
    EXPECT_EQ(car->file, dir / "Atals" / "Cars" / "7.svg");
    EXPECT_EQ(r.sprite("Atals/Cars", "bad")->size, (Vec2{100, 100}));
    ASSERT_EQ(errors.size(), 1u) << "the unreadable size";
    const Sprite* missing = r.sprite("Atals/Cars", "8");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->file.filename(), "8.svg");
    // The same pointer comes back and the error count stays at 2, so asking again neither makes
    // another sprite nor logs again.
    EXPECT_EQ(r.sprite("Atals/Cars", "8"), missing) << "made once";
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("Atals/Cars/8.svg"), std::string::npos) << errors[1];
    // Paths that lead out of the resource folder are no atlas, even to a folder of art.
    EXPECT_EQ(r.atlas((dir / "Atals" / "Cars").string()), nullptr);
    // Resolves to the very folder accepted above, yet is refused.
    EXPECT_EQ(r.atlas("Atals/../Atals/Cars"), nullptr);
}

TEST(SvgSizeTest, ReadsWidthAndHeightOrTheViewBox) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    // Plain numbers and px are read, in either kind of quotes. Percentages fall back to the
    // viewBox, whose last two numbers are the size, so "0,0,40,30" gives 40 by 30. Attribute and
    // element names must match whole: stroke-width is no width and svgx no root. Zero, negative or
    // em sizes and a tag cut off midway give nothing.
    const Case cases[] = {
        {R"(<svg width="160" height="90">)", Vec2{160, 90}},
        {R"(<?xml version="1.0"?><svg xmlns="x" width='12px' height='8.5px'>)", Vec2{12, 8.5f}},
        {R"(<svg viewBox="0 0 40 30">)", Vec2{40, 30}},
        {R"(<svg width="50%" height="50%" viewBox="0,0,40,30">)", Vec2{40, 30}},
        {R"(<svg stroke-width="3" width="20" height="10">)", Vec2{20, 10}},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="-4" height="10">)", std::nullopt},
        {R"(<svg width="4em" height="10">)", std::nullopt},
        {R"(<svg width="4" hei)", std::nullopt},
        {R"(<svgx width="4" height="4">)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto size = SvgSize::parse(c.svg);
        // Stops at a mismatch, so the comparison below dereferences both optionals only when both
        // hold a size.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (size) {
            EXPECT_EQ(*size, *c.size) << c.svg;
        }
    }
}

// Only the root element's own data-slice counts: a child's, a negative one or one in other units is none.
TEST(SvgSizeTest, ReadsTheRootSliceBorder) {
    struct Case {
        const char* svg;
        std::optional<float> slice;
    };
    // A px suffix is accepted, so '12.5px' gives 12.5, while a percentage gives none. The name
    // must match whole, which rules out xdata-slice.
    const Case cases[] = {
        {R"(<svg data-slice="32" width="96" height="96">)", 32.0f},
        {R"(<svg width="96" height="96" data-slice='12.5px'>)", 12.5f},
        {R"(<svg width="96" height="96"><rect data-slice="8"/></svg>)", std::nullopt},
        {R"(<svg data-slice="-3" width="96" height="96">)", std::nullopt},
        {R"(<svg data-slice="10%" width="96" height="96">)", std::nullopt},
        {R"(<svg xdata-slice="10" width="96" height="96">)", std::nullopt},
        {"", std::nullopt},
    };
    // Comparing the optionals directly covers both the missing and the present border.
    for (const Case& c : cases) EXPECT_EQ(SvgSize::slice(c.svg), c.slice) << c.svg;
}

}  // namespace
}  // namespace gb

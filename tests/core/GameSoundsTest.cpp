/*
 * Loads the registered sound effects and music tracks through the engine's resources and checks
 * their length and loudness, then checks what loading gives when the sound folder is empty.
 * Registration has to come before the lookups in both tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/GameSounds.h"
#include "core/WarningCapture.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {
namespace {

// The loudest sample counts whichever its sign, and a clip without samples gives 0, so it fails
// the lower limits below.
float peak(const AudioClip& clip) {
    float p = 0;
    for (float s : clip.samples) p = std::max(p, std::fabs(s));
    return p;
}

TEST(GameSoundsTest, EverySoundFileIsThereAndAudibleWithHeadroom) {
    Engine engine;
    GameSounds::registerAll(engine.resources());
    ASSERT_EQ(GameSounds::effectNames().size(), 23u);
    for (const std::string& name : GameSounds::effectNames()) {
        auto clip = engine.resources().audioClip("Sounds/" + name);
        ASSERT_NE(clip, nullptr) << name;
        // Effects must last between 0.02 and 2 seconds, while music must run longer than 20. The
        // peak limit of 0.9 is shared by both.
        EXPECT_GT(clip->duration(), 0.02f) << name;
        EXPECT_LT(clip->duration(), 2.0f) << name;
        EXPECT_GT(peak(*clip), 0.05f) << name;
        EXPECT_LE(peak(*clip), 0.9f) << name;
    }
    ASSERT_GE(GameSounds::musicTracks().size(), 3u);
    for (const std::string& path : GameSounds::musicTracks()) {
        auto clip = engine.resources().audioClip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->duration(), 20.0f) << path;
        EXPECT_GT(peak(*clip), 0.3f) << path;
        EXPECT_LE(peak(*clip), 0.9f) << path;
    }
}

TEST(GameSoundsTest, AMissingSoundFileIsSilenceAndAWarning) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "gearbrawl-no-sounds";
    std::filesystem::create_directories(empty);
    EngineOptions options;
    options.resourceDir = empty;
    Engine engine(std::move(options));
    GameSounds::registerAll(engine.resources());
    // Capturing starts after registration, so the one warning counted comes from loading the clip.
    // The caller still gets a clip object, empty and named without its folder.
    test::WarningCapture warnings;
    const auto clip = engine.resources().audioClip("Sounds/buttonSound");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_EQ(clip->name, "buttonSound");
    EXPECT_EQ(warnings.count(), 1u);
}

}  // namespace
}  // namespace gb

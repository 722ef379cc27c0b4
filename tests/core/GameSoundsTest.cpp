#include <gtest/gtest.h>

#include <cmath>

#include "core/GameSounds.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {
namespace {

float peak(const AudioClip& clip) {
    float p = 0;
    for (float s : clip.samples) p = std::max(p, std::fabs(s));
    return p;
}

TEST(GameSoundsTest, EveryEffectAndTrackIsAudibleAndNormalised) {
    Engine engine;
    GameSounds::registerAll(engine.resources());
    ASSERT_EQ(GameSounds::effectNames().size(), 23u);
    for (const std::string& name : GameSounds::effectNames()) {
        auto clip = engine.resources().audioClip("Sounds/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->duration(), 0.02f) << name;
        EXPECT_LT(clip->duration(), 2.0f) << name;
        EXPECT_NEAR(peak(*clip), 0.9f, 1e-3f) << name;
    }
    ASSERT_GE(GameSounds::musicTracks().size(), 3u);
    for (const std::string& path : GameSounds::musicTracks()) {
        auto clip = engine.resources().audioClip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->duration(), 20.0f) << path;
        EXPECT_NEAR(peak(*clip), 0.9f, 1e-3f) << path;
    }
}

}  // namespace
}  // namespace gb

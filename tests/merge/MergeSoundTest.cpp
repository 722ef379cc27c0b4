/*
 * Plays garage actions and checks which clip names the null audio backend recorded. The record is
 * cleared before each action, so an earlier effect cannot satisfy a later check.
 */
#include <algorithm>

#include "MergeFixture.h"
#include "core/SoundManager.h"
#include "engine/NullAudioBackend.h"

namespace gb {
namespace {

using test::MergeFixture;

class MergeSoundTest : public MergeFixture {
protected:
    // The cast to a reference throws if the engine runs with another audio backend, which fails
    // the test instead of reading a wrong object.
    NullAudioBackend& audio() { return dynamic_cast<NullAudioBackend&>(engine->audio()); }
    bool played(const std::string& clip) const {
        // The const_cast is needed because audio() is not const; only the record is read.
        auto names = const_cast<MergeSoundTest*>(this)->audio().playedNames();
        return std::find(names.begin(), names.end(), clip) != names.end();
    }
};

// What a player hears while playing the garage: each action has its effect.
TEST_F(MergeSoundTest, GarageActionsPlayTheirEffects) {
    loadAfterTutorial();
    driver->step(1, SoundManager::kOneShotGap);  // past the effects of the scene's start
    audio().clearRecord();
    ASSERT_TRUE(tapBuild());
    EXPECT_TRUE(played("changeCarSound")) << "a slot filled by a purchase";

    audio().clearRecord();
    ASSERT_TRUE(dragToBattle(0));
    EXPECT_TRUE(played("inWarCarSound"));

    audio().clearRecord();
    // Relies on the drag above: slot 0's car is in battle, and tapping its slot calls it back.
    ASSERT_TRUE(driver->tapObject(slotPath(0)));
    EXPECT_TRUE(played("outWarCarSound"));
}

TEST_F(MergeSoundTest, TheSceneHasMusic) {
    loadAfterTutorial();
    driver->step(2);
    auto names = audio().playedNames();
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.rfind("Sounds/Music/", 0) == 0; }));
}

}  // namespace
}  // namespace gb

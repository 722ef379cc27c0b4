#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AutoPlayFixture.h"
#include "autoplay/AutoPlayHands.h"
#include "autoplay/RoadRunPlayer.h"
#include "core/UserInfo.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"

namespace gb::test {
namespace {

// One road run from the start screen on a fresh in-memory profile.
class RoadRunPlayerTest : public AutoPlayFixture {
protected:
    RoadRunPlayer::Run play(std::uint32_t seed, bool steering) {
        start(StoredSettings::inMemory(), seed);
        AutoPlayHands hands(*driver);
        RoadRunPlayer player(hands);
        player.setSteering(steering);
        return player.play();
    }
};

// The steered player against one who keeps the finger off the road, from the same start with the same seed:
// the steering must take far fewer hits for the time on the road, last longer and catch more pickups.
TEST_F(RoadRunPlayerTest, SteeringDodgesBulletsAndCatchesPickupsBetterThanKeepingStill) {
    constexpr std::uint32_t kSeed = 1;
    const RoadRunPlayer::Run still = play(kSeed, false);
    const RoadRunPlayer::Run steered = play(kSeed, true);
    ASSERT_TRUE(still.ended && steered.ended);
    ASSERT_GT(still.hits, 0);
    EXPECT_LT(steered.hits / steered.minutes, still.hits / still.minutes / 4);
    EXPECT_GT(steered.minutes, still.minutes);
    EXPECT_GT(steered.pickups, still.pickups);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Home");
}

TEST(RoadRunPlayerLevelTest, TheFurthestLevelIsTheOneAfterTheLastWon) {
    struct Case {
        const char* name;
        std::vector<int> won;  // levels with their third star
        int activeChapter;
        int expected;
    };
    const Case cases[] = {
        {"a fresh profile plays level 1", {}, 1, 1},
        {"level 1 won opens level 2", {1}, 1, 2},
        {"the highest win counts, not the count of wins", {1, 4}, 1, 5},
        {"the map's active level when it is further", {1}, 7, 7},
        {"never past the table", {29, 30}, 1, 30},
    };
    for (const Case& c : cases) {
        auto settings = StoredSettings::inMemory();
        settings->setInt(UserInfo::ACTIVECHAPTER, c.activeChapter);
        for (int level : c.won) settings->setInt(UserInfo::StarKey(level, 3), 1);
        settings->setInt(UserInfo::StarKey(8, 2), 1);  // a level reached but not won opens nothing
        EXPECT_EQ(RoadRunPlayer::furthestLevel(*settings, 30), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace gb::test

/*
 * Checks the level-up and new-car panels: the skill reel, the reward claim, the pause they cause
 * and what survives a quit. A panel is opened by filling the experience bar or by merging two cars
 * into one not reached before; its reel then spins, stops on a skill, and a tap takes that skill,
 * after which the rewards can be claimed. That order matters, because taps on the reel or the
 * claim button before then must do nothing. Both panels share the pause flag, which has to stay
 * set while either is open.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameInst.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScreenSpace.h"
#include "engine/Text.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/MergePanels.h"
#include "merge/Skill.h"
#include "merge/StudyFixture.h"
#include "merge/TafangActiveNewCarData.h"
#include "services/AdsTest.h"

namespace gb::test {
namespace {

// The level-up and new-car celebrations after the tutorial.
class LevelUpReelTest : public StudyFixture {
protected:
    // Skill texts are read from the same shared tables the game uses, so the expected descriptions
    // aren't repeated here.
    Skill& skills() { return DataInst<Skill>::Inst(); }

    // The experience bar fills: the level-up panel opens.
    void levelUp() { manager().setExp(manager().maxExp); }
    // Two cars of carID - 1 merge into a car never reached: the new-car panel opens.
    void reachCar(int carID) {
        // The stored highest car is set one below the target so that the merge counts as a first.
        // For carID 5, two 4s go into slots 0 and 1 and become a 5 in slot 1. Other cars standing
        // in those two slots would upset this.
        store().setInt(UserInfo::ACTIVECARID, carID - 1);
        putCar(0, carID - 1);
        putCar(1, carID - 1);
        ASSERT_TRUE(dragToSlot(0, 1));
    }
    // The index is part of the cell's name and not its place on the reel, which is given by the
    // sibling order. Gives null when no such cell exists.
    Button* cell(const std::string& window, int i) {
        GameObject* object = engine->scenes().find(window + "/Skills/Window/Move/Cell" + std::to_string(i));
        return object ? object->getComponent<Button>() : nullptr;
    }
    // The ids of the reel's shown cells.
    std::vector<int> reelIds(const std::string& window) {
        // The ids come in the order of the cell names, not as seen on screen. Hidden cells are
        // left out, so a short result means that the reel shows fewer than nine.
        std::vector<int> found;
        for (int i = 0; i < 9; ++i)
            if (Button* c = cell(window, i); c && c->gameObject().activeInHierarchy())
                found.push_back(c->getComponent<SkillItem>()->skillID);
        return found;
    }
    // A missing text reads as empty too, so comparing with "" accepts both no description and no
    // text object.
    std::string skillInfo(const std::string& window) { return driver->text(window + "/SkillInfo").value_or(""); }
};

// Follows one reel from spinning to the granted skill. The stop is not known in advance, so the
// test reads the landed id and checks everything else against it.
TEST_F(LevelUpReelTest, TheReelSpinsVisiblyAndGrantsTheSkillItStopsOn) {
    struct Case {
        const char* name;
        std::string window;
        std::function<void()> open;
        const char* won;  // the image showing the won skill
        // Both functions take the landed id and look up the state when called, so they see the
        // profile of the current case and not the one present when the table was built.
        std::function<std::string(int)> description;
        std::function<bool(int)> granted;
    };
    const Case cases[] = {
        {"level-up", kLevelUp, [this] { levelUp(); }, "NewSkill",
         [this](int id) { return skills().allSkills.at(id)[1]; },
         [this](int id) { return manager().GetSkillDiamond(id)[1] == "1"; }},
        {"new car", kNewCar, [this] { reachCar(5); }, "SkillReward",
         [this](int id) { return skills().carSkills.at(id)[1]; },
         [this](int id) { return store().getInt(UserInfo::CarSkillKey(5)) == id; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        loadAfterTutorial();
        c.open();
        // The reel is looked up on each try and tested for null first, since it need not exist or
        // be active when the panel has just been opened.
        ASSERT_TRUE(driver->stepUntil([&] { return reel(c.window) && reel(c.window)->isActiveAndEnabled(); }, 120));
        // While it spins the window shows one cell after another, nothing can be tapped and the sound rolls.
        std::set<int> seen;
        // Sets keep distinct values, so a reel stuck on one skill or a sound at constant pitch
        // fails the counts below, however many frames are sampled.
        std::set<float> pitches;
        for (int frame = 0; frame < 90; ++frame) {
            seen.insert(landedSkill(c.window));
            pitches.insert(reel(c.window)->audioSource->pitch());
            driver->step();
        }
        EXPECT_GE(seen.size(), 3u);
        EXPECT_GE(pitches.size(), 10u);
        // The tap is delivered while the reel still spins and has to be ignored: no won image and
        // no description may appear.
        ASSERT_TRUE(tapReel(c.window));
        EXPECT_FALSE(driver->screenPoint(c.window + "/" + c.won).has_value());
        EXPECT_EQ(skillInfo(c.window), "");

        ASSERT_TRUE(stepUntilReelStops(c.window));
        const int landed = landedSkill(c.window);
        EXPECT_EQ(skillInfo(c.window), c.description(landed));
        // The landed cell sits in the middle of the window and is the only one that takes a tap.
        EXPECT_EQ(driver->screenPoint(c.window + "/Skills/Window/Move/" +
                                      engine->scenes().find(c.window + "/Skills/Window/Move")->child(0)->name()),
                  driver->screenPoint(c.window + "/Skills/Window"));
        // A skill can be on a reel twice, so the id alone doesn't identify the landed cell; it
        // must also be the first sibling, the one in the middle of the window.
        for (int i = 0; i < 9; ++i) {
            Button* b = cell(c.window, i);
            EXPECT_EQ(b->interactable(),
                      b->getComponent<SkillItem>()->skillID == landed && b->gameObject().siblingIndex() == 0);
        }
        // One more second shows that the reel has really come to rest and doesn't drift on to a
        // neighbouring skill.
        driver->step(60);
        EXPECT_EQ(landedSkill(c.window), landed);
        // This second tap is the one that counts: it grants the skill, shows its image and hides
        // the reel.
        ASSERT_TRUE(tapReel(c.window));
        EXPECT_TRUE(c.granted(landed));
        auto* won = engine->scenes().find(c.window + "/" + c.won)->getComponent<Image>();
        EXPECT_TRUE(won->gameObject().activeInHierarchy());
        EXPECT_NE(won->sprite(), nullptr);
        EXPECT_FALSE(driver->screenPoint(c.window + "/Skills").has_value());
    }
}

// Reads the alpha of the reel's background, its window and one cell, as each image has its own and
// a single faint one would show.
TEST_F(LevelUpReelTest, TheSpinningReelIsDrawnFullyOpaque) {
    struct Case {
        const char* name;
        std::string window;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"level-up", kLevelUp, [this] { levelUp(); }},
        {"new car", kNewCar, [this] { reachCar(5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        loadAfterTutorial();
        c.open();
        ASSERT_TRUE(driver->stepUntil([&] { return reel(c.window) && reel(c.window)->isActiveAndEnabled(); }, 120));
        driver->step(180);
        for (const char* part : {"/Skills", "/Skills/Window", "/Skills/Window/Move/Cell0"}) {
            const Image* image = engine->scenes().find(c.window + part)->getComponent<Image>();
            EXPECT_FLOAT_EQ(image->color().a, 1.0f) << part;
        }
    }
}

// The reel has nine cells whatever the number of candidates. With 11 candidates nine different
// skills are shown; with 8 one skill is repeated; with 5 there are four repeats. An exhausted
// skill must not be used as filler.
TEST_F(LevelUpReelTest, AReelWithFewerThanNineCandidatesOffersNoEmptyCellAndNoExhaustedSkill) {
    struct Case {
        const char* name;
        // Whole numbers and fractions share one float column; the loop below turns the whole ones
        // back into ints before storing them.
        std::vector<std::pair<const char*, float>> stored;  // stats at their limit
        size_t candidates;
    };
    const Case cases[] = {
        {"every skill open", {}, 11},
        {"three limited skills exhausted",
         {{UserInfo::DOORCOUNT, 15}, {UserInfo::WARCARCOUNT, 10}, {UserInfo::ADDSALE, 0.5f}},
         8},
        {"all six limited skills exhausted",
         {{UserInfo::DOORCOUNT, 15},
          {UserInfo::WARCARCOUNT, 10},
          {UserInfo::CRITPERSENT, 100},
          {UserInfo::ADDRECOVER, 0.8f},
          {UserInfo::ADDSALE, 0.5f},
          {UserInfo::ADDSHOOTSPEED, 1.0f}},
         5},
    };
    // Copied into a set for the lookup by id further down.
    const std::set<int> unlimited(TafangLevelUp::kUnlimitedSkills.begin(), TafangLevelUp::kUnlimitedSkills.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        // The counts and the critical-hit stat are stored as ints and the rest as floats. All of
        // it is written before loading, so the limits are in force when the reel picks its
        // candidates.
        for (const auto& [key, value] : c.stored) {
            if (std::string(key) == UserInfo::DOORCOUNT || std::string(key) == UserInfo::WARCARCOUNT ||
                std::string(key) == UserInfo::CRITPERSENT)
                store().setInt(key, static_cast<int>(value));
            else
                store().setFloat(key, value);
        }
        loadAfterTutorial();
        ASSERT_EQ(TafangLevelUp::Candidates().size(), c.candidates);
        // Several reels are checked for each profile, as one good fill would prove little. Each
        // round asks for the current experience threshold, so it still levels up although the
        // threshold grows.
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(round);
            levelUp();
            const std::vector<int> ids = reelIds(kLevelUp);
            // Guards the counts below: with a cell missing, the limits on repeats could hold for
            // the wrong reason.
            ASSERT_EQ(ids.size(), 9u);
            std::map<int, int> counts;
            for (int id : ids) ++counts[id];
            for (const auto& [id, count] : counts) {
                EXPECT_FALSE(skills().isSkillMax(id)) << "exhausted skill " << id;
                // Only the unlimited skills fill the reel twice, and only once every candidate is on it.
                EXPECT_LE(count, unlimited.contains(id) && c.candidates < 9 ? 2 : 1) << "skill " << id;
            }
            // Every candidate has to appear before any is repeated: 11 candidates give 9 different
            // ids, 8 give 8 and 5 give 5.
            EXPECT_EQ(counts.size(), std::min<size_t>(c.candidates, 9));
            ASSERT_TRUE(stepUntilReelStops(kLevelUp));
            EXPECT_FALSE(skills().isSkillMax(landedSkill(kLevelUp)));
            // The panel is closed without taking the skill, and a frame passes before the next
            // level-up opens it again.
            panels().close<TafangLevelUp>();
            driver->step();
        }
    }
}

// The panel shows the plain reward in both variants; the video multiplies only what is paid. A
// level-up showing X200 and X2 pays 200 coins and 2 diamonds when claimed, or 400 and 4 after the
// video.
TEST_F(LevelUpReelTest, RewardsArePaidOnceOrDoubledByTheVideoAfterTheSkillIsWon) {
    struct Case {
        const char* name;
        bool levelUp;
        int factor;  // 2 for the video
        std::string coins, diamonds;
    };
    const Case cases[] = {
        // The first level-up (to 2) pays 2 x 50 x 2 coins and 2 diamonds.
        {"level-up claimed", true, 1, "200", "2"},
        {"level-up doubled", true, 2, "200", "2"},
        // At level 3 reaching car 2 pays 4 x 50 x 3 coins and 2 diamonds.
        {"new car claimed", false, 1, "600", "2"},
        {"new car doubled", false, 2, "600", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        if (!c.levelUp) store().setInt(UserInfo::EXPLV, 3);
        loadAfterTutorial();
        const std::string window = c.levelUp ? kLevelUp : kNewCar;
        // Each panel has its own video placement, and the success reported below must name the one
        // that belongs to the open panel.
        const ADS placement = c.levelUp ? ADS::DOUBLELEVELUP : ADS::DOUBLEACTIVECAR;
        if (c.levelUp)
            levelUp();
        else
            reachCar(2);
        EXPECT_EQ(driver->text(window + "/Rewards/CoinReward"), "X" + c.coins);
        EXPECT_EQ(driver->text(window + "/Rewards/DiamondReward"), "X" + c.diamonds);
        // Taken after the panel has opened and before anything is claimed, so the later difference
        // is the reward alone.
        const ComputeStringInt money(manager().money()), diamonds(manager().diamond());
        // The rewards take no tap before the skill is won.
        ASSERT_TRUE(driver->tapObject(window + "/Rewards/Clam"));
        // The tap itself succeeds, yet the purse must not change while the reel is still spinning.
        EXPECT_EQ(manager().money(), money.ToString());
        ASSERT_TRUE(stepUntilReelStops(window));
        ASSERT_TRUE(tapReel(window));
        driver->step(60);
        // The video variant reports success directly and never taps the claim button, so the
        // doubled amount has to come from the video alone.
        if (c.factor == 2)
            GameInst<AdsTest>::Inst()->Success(placement);
        else
            ASSERT_TRUE(driver->tapObject(window + "/Rewards/Clam"));
        const ComputeStringInt factor(c.factor);
        const std::string paidMoney = (money + ComputeStringInt(c.coins) * factor).ToString();
        EXPECT_EQ(manager().money(), paidMoney);
        EXPECT_EQ(manager().diamond(), (diamonds + ComputeStringInt(c.diamonds) * factor).ToString());
        // Claiming closes the panel in both variants, which the late video below relies on.
        EXPECT_FALSE(driver->screenPoint(window).has_value());
        // A late video for the closed panel pays nothing.
        GameInst<AdsTest>::Inst()->Success(placement);
        driver->step();
        EXPECT_EQ(manager().money(), paidMoney);
    }
}

// Opens both panels at once and closes them in the order they were opened. Two orders are tried
// because either panel may be the one that closes last.
TEST_F(LevelUpReelTest, TheGameStaysPausedUntilTheLastCelebrationCloses) {
    struct Case {
        const char* name;
        bool levelUpFirst;
    };
    for (const Case& c : {Case{"level-up, then a new car", true}, Case{"new car, then a level-up", false}}) {
        SCOPED_TRACE(c.name);
        startFresh();
        loadAfterTutorial();
        // A reference and not a copy, so the checks below see the flag as it is at that moment.
        const bool& paused = DataInst<UserInfo>::Inst().isPause;
        EXPECT_FALSE(paused);
        // The panel on top blocks the garage, so the second one opens as a kill or a merge would open it.
        if (c.levelUpFirst) {
            levelUp();
            EXPECT_TRUE(paused);
            MergePanels::openActiveNewCar(3);
        } else {
            reachCar(3);
            EXPECT_TRUE(paused);
            // Setting the experience needs no touch input, so it works although the new-car panel
            // covers the garage.
            levelUp();
        }
        // Without both panels open the checks below would pass even if the first close ended the
        // pause.
        ASSERT_TRUE(panels().isOpen<TafangLevelUp>() && panels().isOpen<TafangActiveNewCar>());
        if (c.levelUpFirst)
            panels().close<TafangLevelUp>();
        else
            panels().close<TafangActiveNewCar>();
        driver->step();
        // One panel is still open here, so a close that simply cleared the flag would fail.
        EXPECT_TRUE(paused);
        if (c.levelUpFirst)
            panels().close<TafangActiveNewCar>();
        else
            panels().close<TafangLevelUp>();
        driver->step();
        EXPECT_FALSE(paused);
    }
    // Leaving the scene with both open does not leave the game paused either.
    reachCar(4);
    levelUp();
    ASSERT_TRUE(DataInst<UserInfo>::Inst().isPause);
    // Neither panel is closed by the test; loading the other scene has to release both of their
    // holds on the pause.
    ASSERT_TRUE(driver->loadScene(HomeSceneBuilder::kSceneName));
    EXPECT_FALSE(DataInst<UserInfo>::Inst().isPause);
}

// Restarts with a panel still open and checks the profile that comes back. The reward must have
// been stored by then, as the player had no chance to close the panel.
TEST_F(LevelUpReelTest, QuittingDuringACelebrationKeepsTheSkillOnScreen) {
    struct Case {
        const char* name;
        int study;
        bool levelUp;
        bool pick;
    };
    const Case cases[] = {
        {"level-up open: one more garage slot", 6, true, false},
        {"new car open, nothing picked: skill 1", 6, false, false},
        {"new car open, a skill picked: that skill", 6, false, true},
        {"tutorial merge open: skill 1 and the next step", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setInt(UserInfo::STUDY, c.study);
        load();
        // Skill 1 is what a new car keeps when the player quits before picking, so it is the
        // expected value unless a pick replaces it.
        int picked = 1;
        if (c.levelUp) {
            levelUp();
        } else {
            // At tutorial step 1 the car about to be dragged, the one reachCar puts first, is slot
            // 0.
            if (c.study == 1) door(0).doorCar->isStudyMoveCar = true;
            reachCar(2);
            if (c.pick) {
                ASSERT_TRUE(stepUntilReelStops(kNewCar));
                // Read before the tap, because taking the skill hides the reel.
                picked = landedSkill(kNewCar);
                ASSERT_TRUE(tapReel(kNewCar));
            }
        }
        restart();
        if (c.levelUp) {
            // A fresh garage has 4 slots, so the level-up leaves 5, both in the rebuilt scene and
            // in the store.
            EXPECT_EQ(manager().doors.size(), 5u);
            EXPECT_EQ(store().getInt(UserInfo::DOORCOUNT), 5);
        } else {
            EXPECT_EQ(store().getInt(UserInfo::CarSkillKey(2)), picked);
        }
        // The tutorial merge moves step 1 on to 2, and a restart must not lose that; the other
        // cases stay at 6.
        EXPECT_EQ(manager().studyIndex(), c.study == 1 ? 2 : c.study);
        // The panel was open when the game was left, but its pause must not carry over.
        EXPECT_FALSE(DataInst<UserInfo>::Inst().isPause);
    }
}

}  // namespace
}  // namespace gb::test

#include <functional>
#include <string>
#include <vector>

#include "merge/BOX01.h"
#include "merge/StudyFixture.h"
#include "merge/TafangNewCarShow.h"
#include "merge/TafangSetName.h"
#include "merge/TafangShop.h"

namespace gb::test {
namespace {

// A new player walked through the tutorial by what they tap and drag.
class StudyTutorialTest : public StudyFixture {
protected:
    static constexpr int kSetUpFrames = 10;  // steps 2 to 4 frame their slot 0.1 s after they begin
    static constexpr const char* kShowcase = "Canvas/AlwaysTop/TafangNewCarShow";

    struct Stage {
        const char* name;
        int reaches;  // the step this stage leads to
        std::function<void()> play;
    };

    // The moves that finish steps 0 to 5, in order.
    std::vector<Stage> stages() {
        return {
            {"build two cars", 1,
             [this] {
                 ASSERT_TRUE(tapBuild());
                 ASSERT_TRUE(tapBuild());
             }},
            {"merge, pick a skill and take the double reward", 2, [this] { mergeAndClaim(); }},
            {"send the car into battle", 3,
             [this] {
                 driver->step(kSetUpFrames);
                 ASSERT_TRUE(dragToBattle(0));
             }},
            {"open the car box", 4,
             [this] {
                 driver->step(kSetUpFrames);
                 ASSERT_TRUE(driver->tapObject(carPath(1)));
             }},
            {"call the car back", 5,
             [this] {
                 driver->step(kSetUpFrames);
                 ASSERT_TRUE(driver->tapObject(slotPath(0)));
             }},
            {"merge again", 6, [this] { ASSERT_TRUE(dragToSlot(1, 0)); }},
        };
    }

    void mergeAndClaim() {
        ASSERT_TRUE(dragToSlot(1, 0));
        ASSERT_TRUE(stepUntilReelStops(kNewCar));
        ASSERT_TRUE(tapReel(kNewCar));
        ASSERT_TRUE(driver->tapObject(std::string(kNewCar) + "/Rewards/Video"));
    }

    // What step `step` shows: its hint, its hand and where the hand points.
    void expectStepShown(int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_NE(study(), nullptr);
        struct Shown {
            std::string hint, hand, target;
        };
        const std::string first = std::string(kStudy) + "/First";
        const Shown shown[] = {
            {TafangStudy::CreateCarHint(manager().studyCreateCarCount()), "ClickHand", "Canvas/BottomBar/CreatCar"},
            {TafangStudy::kMergeHint, "LeftMoveHand", first},
            {"把战车拖动到战区里", "TopMoveHand", slotPath(0)},
            {"点击车辆宝箱", "ClickHand", slotPath(1)},
            {"让战区里的战车回来", "ClickHand", slotPath(0)},
            {TafangStudy::kMergeHint, "LeftMoveHand", first},
        };
        const Shown& s = shown[step];
        EXPECT_EQ(hint(), s.hint);
        EXPECT_TRUE(hintShown());
        EXPECT_EQ(shownHand(), s.hand);
        EXPECT_TRUE(handOn(s.target));
        EXPECT_TRUE(lit(s.target));
    }
};

TEST_F(StudyTutorialTest, AFreshPlayerIsLedThroughEveryStepAndRefusedEverythingElse) {
    load();
    driver->step(kSetUpFrames);
    expectStepShown(0);
    EXPECT_FALSE(panels().isOpen<TafangSetName>()) << "the nickname prompt waits for the tutorial's end";
    EXPECT_EQ(hint(), "请创建两辆战车<color=#00FF01FF>(0/2)</color>");
    // Step 0: only the build button is lit.
    EXPECT_FALSE(lit("Canvas/BottomBar/Shop"));
    ASSERT_TRUE(driver->tapObject("Canvas/BottomBar/Shop"));
    EXPECT_FALSE(panels().isOpen<TafangShop>());
    ASSERT_TRUE(tapBuild());
    EXPECT_EQ(hint(), "请创建两辆战车<color=#00FF01FF>(1/2)</color>");
    ASSERT_TRUE(tapBuild());
    EXPECT_EQ(manager().studyIndex(), 1);
    EXPECT_EQ(store().getInt(UserInfo::STUDY), 1);
    expectStepShown(1);
    EXPECT_TRUE(lit(carPath(0)));
    EXPECT_TRUE(lit(carPath(1)));

    // Step 1: only the second car moves, and only onto the first.
    ASSERT_TRUE(dragToSlot(0, 1));
    EXPECT_EQ(ids(), (std::vector<int>{1, 1, 0, 0}));
    ASSERT_TRUE(dragToBattle(1));
    EXPECT_EQ(manager().warCarCount(), 0);
    ASSERT_TRUE(dragToScrap(1));
    EXPECT_EQ(ids(), (std::vector<int>{1, 1, 0, 0}));
    ASSERT_TRUE(dragToSlot(1, 0));
    EXPECT_EQ(ids(), (std::vector<int>{2, 0, 0, 0}));
    ASSERT_TRUE(panels().isOpen<TafangActiveNewCar>());
    // The new car is showcased over the tutorial's mask, and a tap sends it away.
    ASSERT_TRUE(panels().isOpen<TafangNewCarShow>());
    EXPECT_TRUE(lit(kShowcase));
    ASSERT_TRUE(driver->tapObject(kShowcase));
    EXPECT_FALSE(panels().isOpen<TafangNewCarShow>());
    EXPECT_TRUE(lit(kNewCar));
    EXPECT_EQ(shownHand(), "");
    EXPECT_FALSE(hintShown());

    // The reel comes in with the hand on it; once the skill is won the hand moves to the double button.
    ASSERT_TRUE(driver->stepUntil([&] { return shownHand() == "ClickHand"; }, 120));
    EXPECT_TRUE(handOn(std::string(kNewCar) + "/Skills"));
    ASSERT_TRUE(stepUntilReelStops(kNewCar));
    const int skill = landedSkill(kNewCar);
    ASSERT_TRUE(tapReel(kNewCar));
    EXPECT_EQ(store().getInt(UserInfo::CarSkillKey(2)), skill);
    const std::string video = std::string(kNewCar) + "/Rewards/Video";
    EXPECT_TRUE(handOn(video));
    driver->step(60);  // the rewards fade in
    EXPECT_FALSE(lit(std::string(kNewCar) + "/Rewards/Clam"));
    ASSERT_TRUE(driver->tapObject(std::string(kNewCar) + "/Rewards/Clam"));
    EXPECT_TRUE(panels().isOpen<TafangActiveNewCar>());
    // The double reward is paid without a video: 2 x 50 coins, 2 x 2 diamonds.
    const ComputeStringInt before(manager().money());
    ASSERT_TRUE(driver->tapObject(video));
    EXPECT_FALSE(panels().isOpen<TafangActiveNewCar>());
    EXPECT_EQ(manager().money(), (before + ComputeStringInt(100)).ToString());
    EXPECT_EQ(manager().diamond(), "4");
    EXPECT_EQ(manager().studyIndex(), 2);
    driver->step(kSetUpFrames);
    expectStepShown(2);

    // Step 2: no move onto an empty slot, no shop, no timers; the car goes into battle.
    ASSERT_TRUE(dragToSlot(0, 2));
    EXPECT_EQ(ids(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_FALSE(lit("Canvas/BottomBar/Shop"));
    driver->step(60 * 55);
    EXPECT_EQ(ids(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_FALSE(panels().isOpen<BOX01>());
    ASSERT_TRUE(dragToBattle(0));
    EXPECT_EQ(manager().warCarCount(), 1);
    EXPECT_EQ(manager().studyIndex(), 3);

    // Step 3: a flying box in the first free slot; the car in battle cannot be called back yet.
    EXPECT_EQ(door(1).curDoorType, Door::DoorType::FLYBOX);
    EXPECT_EQ(door(1).carID(), 2);
    driver->step(kSetUpFrames);
    expectStepShown(3);
    EXPECT_FALSE(lit(slotPath(0)));
    ASSERT_TRUE(driver->tapObject(slotPath(0)));
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::WarCar);
    ASSERT_TRUE(driver->tapObject(carPath(1)));
    EXPECT_EQ(door(1).curDoorType, Door::DoorType::DoorCar);
    EXPECT_EQ(manager().studyIndex(), 4);

    // Step 4: the opened car may not go into battle; the car in battle comes back.
    driver->step(kSetUpFrames);
    expectStepShown(4);
    ASSERT_TRUE(dragToBattle(1));
    EXPECT_EQ(manager().warCarCount(), 1);
    ASSERT_TRUE(driver->tapObject(slotPath(0)));
    EXPECT_EQ(manager().warCarCount(), 0);
    EXPECT_EQ(manager().studyIndex(), 5);

    // Step 5: still no battle and no move onto an empty slot; the second merge ends the tutorial.
    expectStepShown(5);
    ASSERT_TRUE(dragToBattle(0));
    EXPECT_EQ(manager().warCarCount(), 0);
    ASSERT_TRUE(dragToSlot(0, 2));
    EXPECT_EQ(ids(), (std::vector<int>{2, 2, 0, 0}));
    ASSERT_TRUE(dragToSlot(1, 0));
    EXPECT_EQ(ids(), (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(manager().studyIndex(), 6);
    EXPECT_EQ(store().getInt(UserInfo::STUDY), 6);
    EXPECT_EQ(study(), nullptr);
    EXPECT_TRUE(panels().isOpen<TafangActiveNewCar>());

    // The mode's timers run only now: a car box after 30 s.
    ASSERT_TRUE(stepUntilReelStops(kNewCar));
    ASSERT_TRUE(tapReel(kNewCar));
    driver->step(60);
    EXPECT_FALSE(panels().isOpen<TafangSetName>()) << "the new car is picked first";
    ASSERT_TRUE(driver->tapObject(std::string(kNewCar) + "/Rewards/Clam"));
    EXPECT_FALSE(panels().isOpen<TafangActiveNewCar>());
    driver->step();
    // Now the nickname prompt opens, free to type in.
    ASSERT_TRUE(panels().isOpen<TafangSetName>());
    EXPECT_TRUE(lit("Canvas/Common/TafangSetName/Window/Input"));
    ASSERT_TRUE(driver->tapObject("Canvas/Common/TafangSetName/Window/Cancel"));
    driver->step(60 * 31);
    EXPECT_EQ(door(1).curDoorType, Door::DoorType::BOX);
}

TEST_F(StudyTutorialTest, TheStepSurvivesARestartAtEveryStep) {
    const std::vector<Stage> all = stages();
    for (size_t restartAt = 1; restartAt < all.size(); ++restartAt) {
        SCOPED_TRACE("restart at step " + std::to_string(restartAt));
        startFresh();
        load();
        for (size_t i = 0; i < restartAt; ++i) all[i].play();
        ASSERT_EQ(manager().studyIndex(), all[restartAt - 1].reaches);
        restart();
        // A pending car box comes back as a plain car, so its step counts as done.
        const int step = all[restartAt - 1].reaches == 3 ? 4 : all[restartAt - 1].reaches;
        EXPECT_EQ(manager().studyIndex(), step);
        driver->step(kSetUpFrames);
        expectStepShown(step);
        if (step == 1) {
            EXPECT_TRUE(door(1).doorCar->isStudyMoveCar);
        }
        for (size_t i = static_cast<size_t>(step); i < all.size(); ++i) {
            SCOPED_TRACE(all[i].name);
            all[i].play();
            EXPECT_EQ(manager().studyIndex(), all[i].reaches);
        }
        EXPECT_EQ(study(), nullptr);
    }
}

TEST_F(StudyTutorialTest, AFinishedTutorialShowsNoOverlayAndTheTimersRun) {
    for (int stored : {6, 9}) {
        SCOPED_TRACE(stored);
        startFresh();
        store().setInt(UserInfo::STUDY, stored);
        load();
        EXPECT_EQ(study(), nullptr);
        driver->step(60 * 51);
        EXPECT_TRUE(panels().isOpen<BOX01>());
    }
}

}  // namespace
}  // namespace gb::test

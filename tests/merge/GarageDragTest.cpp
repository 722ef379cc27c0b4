/*
 * Plays the garage through simulated drags and taps and checks what a drop does to the slots, the
 * purse, the battle line-up and the tutorial step. Profile values go into the store before the
 * scene is loaded, since the scene is built from them; cars are put into slots afterwards. A true
 * result from a drag helper says that the gesture was made, not that the game accepted it, so the
 * outcome is checked separately. Loops over cases start from a fresh profile so that one case
 * can't leak into the next.
 */
#include <string>
#include <vector>

#include "engine/PanelManager.h"
#include "merge/MergeFixture.h"
#include "merge/TafangActiveNewCar.h"
#include "merge/TafangActiveNewCarData.h"

namespace gb::test {
namespace {

using GarageDragTest = MergeFixture;

// Slots are compared as a list of car ids in which 0 is an empty slot. Dropping 3 from slot 0 onto
// 3 in slot 1 empties slot 0 and leaves a 4 in slot 1.
TEST_F(GarageDragTest, DropsOntoSlotsMergeSwapOrMove) {
    struct Case {
        const char* name;
        int study;
        std::vector<int> before;
        // Zero-based slot indices. With 7 slots the grid has 4 columns, so slots 5 and 1 share a
        // column (5 - 4 = 1); with 4 slots it has 2, so slots 0 and 2 do.
        size_t from, to;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"equal cars merge", 6, {3, 3, 0, 0}, 0, 1, {0, 4, 0, 0}},
        // On its way the car touches both slots of a column for a moment; it must still land on the second.
        {"equal cars merge down a column", 6, {3, 0, 3, 0}, 0, 2, {0, 0, 4, 0}},
        {"equal cars merge up a column of 7 slots", 6, {0, 5, 0, 0, 0, 5, 0}, 5, 1, {0, 6, 0, 0, 0, 0, 0}},
        {"different cars swap", 6, {3, 5, 0, 0}, 0, 1, {5, 3, 0, 0}},
        {"a move after the tutorial", 6, {3, 0, 0, 0}, 0, 2, {0, 0, 3, 0}},
        {"no move during the tutorial", 2, {3, 0, 0, 0}, 0, 2, {3, 0, 0, 0}},
        {"no drag at tutorial step 0", 0, {3, 3, 0, 0}, 0, 1, {3, 3, 0, 0}},
        {"two top cars leave one", 6, {20, 20, 0, 0}, 0, 1, {0, 20, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        store().setInt(UserInfo::STUDY, c.study);
        // Car 20 counts as reached already, so merging into a 4 or a 6 doesn't open the new-car
        // panel over the garage.
        store().setInt(UserInfo::ACTIVECARID, 20);
        store().setInt(UserInfo::DOORCOUNT, static_cast<int>(c.before.size()));
        load();
        for (size_t i = 0; i < c.before.size(); ++i)
            if (c.before[i]) putCar(i, c.before[i]);
        // This holds for the refused drops too; the ids below tell whether the car moved.
        ASSERT_TRUE(dragToSlot(c.from, c.to));
        EXPECT_EQ(ids(), c.after);
        // The dragged car is back in its slot.
        EXPECT_EQ(driver->screenPoint(carPath(c.from)), driver->screenPoint(slotPath(c.from)));
    }
}

// Car 3 is the highest one reached, so the merged 4 is exactly one above it and counts as new.
TEST_F(GarageDragTest, MergingANewLevelUnlocksIt) {
    store().setInt(UserInfo::ACTIVECARID, 3);
    loadAfterTutorial();
    putCar(0, 3);
    putCar(1, 3);
    ASSERT_TRUE(dragToSlot(0, 1));
    EXPECT_EQ(door(1).carID(), 4);
    EXPECT_EQ(store().getInt(UserInfo::ACTIVECARID), 4);
    EXPECT_TRUE(PanelManager::current()->isOpen<TafangActiveNewCar>());
    EXPECT_EQ(TafangActiveNewCarData::newCarID, 4);
    EXPECT_EQ(driver->text(carPath(1) + "/Level"), "4");
}

TEST_F(GarageDragTest, TutorialMergeStoresTheNextStepAtOnce) {
    store().setInt(UserInfo::STUDY, 1);
    load();
    putCar(0, 1);
    putCar(1, 1);
    // The flag goes on the car that will be dragged, the one in slot 1, not on the one it is
    // dropped onto.
    door(1).doorCar->isStudyMoveCar = true;
    ASSERT_TRUE(dragToSlot(1, 0));
    EXPECT_EQ(door(0).carID(), 2);
    // No frame is stepped between the drop and this read, so the next step has to be in the store
    // by the time the drag returns.
    EXPECT_EQ(store().getInt(UserInfo::STUDY), 2);
}

TEST_F(GarageDragTest, ScrapPaysTheRecoverShareOfTheBasePrice) {
    struct Case {
        float addRecover;
        int carID;
        std::string paid;
    };
    // Car 5 has a base price of 1125, and 1125 x 0.05 = 56.25 is paid as 56. With a share of 0 the
    // car still goes, for nothing.
    const Case cases[] = {{0, 5, "0"}, {0.05f, 5, "56"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        startFresh();
        store().setFloat(UserInfo::ADDRECOVER, c.addRecover);
        store().setString(UserInfo::MYCOIN, "1000");
        loadAfterTutorial();
        putCar(0, c.carID);
        ASSERT_TRUE(dragToScrap(0));
        EXPECT_EQ(door(0).curDoorType, Door::DoorType::None);
        EXPECT_EQ(manager().money(), (ComputeStringInt(1000) + ComputeStringInt(c.paid)).ToString());
    }
}

TEST_F(GarageDragTest, BattleZoneTakesCarsUpToTheLimitAndATapCallsThemBack) {
    // Six slots for five cars: four fill the battle limit, the fifth tests it, and slot 5 stays
    // empty as a free slot.
    store().setInt(UserInfo::DOORCOUNT, 6);
    loadAfterTutorial();
    for (size_t i = 0; i < 5; ++i) putCar(i, 2);
    for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(dragToBattle(i));
    EXPECT_EQ(manager().warCarCount(), 4);
    EXPECT_EQ(driver->text("Canvas/WarCarCount/Text"), "4/4");
    // The fifth drag is carried out but the limit of 4 is reached, so the count stays and the car
    // keeps its garage slot.
    ASSERT_TRUE(dragToBattle(4));
    EXPECT_EQ(manager().warCarCount(), 4);
    EXPECT_EQ(door(4).curDoorType, Door::DoorType::DoorCar);
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::WarCar);
    EXPECT_TRUE(door(0).warCar);
    // A war-car stand is neither free nor a drop target.
    EXPECT_NE(manager().IsNoneDoor(), &door(0));
    ASSERT_TRUE(driver->tapObject(slotPath(0)));
    EXPECT_EQ(manager().warCarCount(), 3);
    EXPECT_EQ(door(0).curDoorType, Door::DoorType::DoorCar);
    EXPECT_FALSE(door(0).warCar);
    EXPECT_TRUE(driver->screenPoint(carPath(0)));
}

TEST_F(GarageDragTest, TutorialKeepsCarsOutOfBattleUntilItsStep) {
    store().setInt(UserInfo::STUDY, 1);
    load();
    putCar(1, 2);
    door(1).doorCar->isStudyMoveCar = true;
    ASSERT_TRUE(dragToBattle(1));
    EXPECT_EQ(manager().warCarCount(), 0);
    // The same drag that was refused at step 1 is accepted at step 2, and it moves the tutorial on
    // to step 3.
    manager().setStudyIndex(2);
    ASSERT_TRUE(dragToBattle(1));
    EXPECT_EQ(manager().warCarCount(), 1);
    EXPECT_EQ(manager().studyIndex(), 3);
}

TEST_F(GarageDragTest, GridColumnsFollowTheSlotCount) {
    struct Case {
        int doors;
        int columns;
    };
    // Four slots make two rows of 2, seven make rows of 4 and 3, and eleven make rows of 5, 5 and
    // 1.
    for (const Case& c : {Case{4, 2}, Case{7, 4}, Case{11, 5}}) {
        SCOPED_TRACE(c.doors);
        startFresh();
        store().setInt(UserInfo::DOORCOUNT, c.doors);
        load();
        ASSERT_EQ(manager().doors.size(), static_cast<size_t>(c.doors));
        auto* grid = manager().doorParent->getComponent<GridLayoutGroup>();
        EXPECT_EQ(grid->columnCount(), c.columns);
    }
}

}  // namespace
}  // namespace gb::test

#include "engine/Image.h"
#include "progression/CarItem.h"
#include "progression/ChangeCar.h"
#include "progression/SettingFixture.h"

namespace gb::test {
namespace {

class CarChangeTest : public SettingFixture {
protected:
    ChangeCar* openCars() {
        if (!openMenu()) return nullptr;
        MainUIManager::inst()->ClickCreateWindowStr("ChangeCar");
        driver->step(40);
        return ChangeCar::inst();
    }
    void swipeToNext() {
        ASSERT_TRUE(driver->dragObject("Canvas/ChangeCar/Panel/Strip",
                                       *driver->screenPoint("Canvas/ChangeCar/Panel/Strip") - Vec2{150, 0}, 8));
        driver->step(60);
    }
};

TEST_F(CarChangeTest, ACarBoughtWithDiamondsIsSelectedForTheNextRun) {
    user().setMyDiamond(100);  // car 4 costs 60 diamonds
    store().setInt(UserInfo::CAR, 3);
    store().setInt(UserInfo::CarKey(3), 1);
    ChangeCar* cars = openCars();
    ASSERT_TRUE(cars);
    EXPECT_EQ(cars->itemID(), 3);
    EXPECT_EQ(driver->text("Canvas/ChangeCar/Panel/Strip/Content/Car4/Locked/Price"), "X60");

    swipeToNext();
    ASSERT_EQ(cars->itemID(), 4);
    EXPECT_EQ(store().getInt(UserInfo::CAR), 3) << "a car not owned is not selected";
    ASSERT_TRUE(driver->tapObject("Canvas/ChangeCar/Panel/Strip/Content/Car4/Locked/Buy"));
    EXPECT_EQ(user().myDiamond(), 40);
    EXPECT_EQ(store().getInt(UserInfo::CarKey(4)), 1);
    EXPECT_EQ(store().getInt(UserInfo::CAR), 4);
    EXPECT_EQ(store().getInt("4MAINGUN"), 1);
    EXPECT_EQ(store().getInt("4MAINGUN1"), 2);
    EXPECT_TRUE(find("Canvas/ChangeCar/Panel/Strip/Content/Car4/Guns/MainGun")->activeSelf());

    // The next menu (and run) starts with car 4.
    driver->loadScene(MainUIManager::kMenuScene);
    EXPECT_EQ(MainUIManager::carID(), 4);
}

TEST_F(CarChangeTest, BuyingACarAlreadyOwnedChangesNothing) {
    store().setInt(UserInfo::CarKey(2), 1);
    store().setInt(UserInfo::CAR, 2);
    store().setInt("2MAINGUN", 7);
    user().setMyCoin(100000);
    ChangeCar* cars = openCars();
    ASSERT_TRUE(cars);
    cars->ClickBuyCar(*find("Canvas/ChangeCar/Panel/Strip/Content/Car2"));
    EXPECT_EQ(store().getInt("2MAINGUN"), 7);
    EXPECT_EQ(user().myCoin(), 100000);
}

TEST_F(CarChangeTest, ShortOfCoinsTheCarStaysLocked) {
    user().setMyCoin(10);
    ChangeCar* cars = openCars();
    ASSERT_TRUE(cars);
    swipeToNext();
    ASSERT_EQ(cars->itemID(), 2);
    cars->ClickBuyCar(*find("Canvas/ChangeCar/Panel/Strip/Content/Car2"));
    EXPECT_EQ(store().getInt(UserInfo::CarKey(2)), 0);
    EXPECT_EQ(store().getInt(UserInfo::CAR), 1);
    EXPECT_EQ(user().myCoin(), 10);
}

TEST_F(CarChangeTest, AStoredCarOutOfRangeSelectsCarOne) {
    for (int stored : {0, 99, -3}) {
        store().setInt(UserInfo::CAR, stored);
        ChangeCar* cars = openCars();
        ASSERT_TRUE(cars);
        EXPECT_EQ(cars->itemID(), 1) << stored;
    }
}

TEST_F(CarChangeTest, TheMainGunLevelPicksItsSprites) {
    struct Case {
        int lv;
        const char* base;
        const char* gun;
    };
    for (const Case& c : {Case{1, "GunGround1", "Gun001LV1"}, Case{5, "GunGround2", "Gun001LV5"},
                          Case{12, "GunGround3", "Gun001LV12"}}) {
        store().setInt("1MAINGUN", c.lv);
        ChangeCar* cars = openCars();
        ASSERT_TRUE(cars);
        const Sprite* base = component<Image>("Canvas/ChangeCar/Panel/Strip/Content/Car1/Guns/Base")->sprite();
        const Sprite* gun = component<Image>("Canvas/ChangeCar/Panel/Strip/Content/Car1/Guns/MainGun")->sprite();
        ASSERT_TRUE(base && gun);
        EXPECT_EQ(base->name, c.base);
        EXPECT_EQ(gun->name, c.gun);
    }
    store().setInt("1MAINGUN", 0);
    openCars();
    EXPECT_FALSE(find("Canvas/ChangeCar/Panel/Strip/Content/Car1/Guns/MainGun")->activeSelf());
}

}  // namespace
}  // namespace gb::test

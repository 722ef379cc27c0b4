/*
 * Exercises the car screen: which cars are in view, how arrows, keys and swipes turn the strip,
 * and what a turn or a purchase changes. A case writes the owned cars and the chosen car to the
 * store and then calls openCars(), which loads the menu anew, so the screen starts from those
 * values. Two notions of the current car are kept apart: the one turned to, read from itemID() and
 * carID(), and the stored one, which follows only to an owned car.
 */
#include <cstdlib>
#include <functional>
#include <string>

#include "core/LanguageSwitch.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ScreenSpace.h"
#include "progression/CarItem.h"
#include "progression/ChangeCar.h"
#include "progression/SettingFixture.h"

namespace gb::test {
namespace {

class CarChangeTest : public SettingFixture {
protected:
    // Loads the menu scene each time, so a pointer from an earlier call must not be used after the
    // next one. The 40 steps let the window come in; nullptr means the menu did not load.
    ChangeCar* openCars() {
        if (!openMenu()) return nullptr;
        MainUIManager::inst()->ClickCreateWindowStr("ChangeCar");
        driver->step(40);
        return ChangeCar::inst();
    }
    // Dragging 150 pixels to the left brings in the car on the right, and the 60 steps let the
    // strip come to rest. A failed assertion ends only this helper, so callers check itemID()
    // afterwards.
    void swipeToNext() {
        ASSERT_TRUE(driver->dragObject("Canvas/ChangeCar/Panel/Strip",
                                       *driver->screenPoint("Canvas/ChangeCar/Panel/Strip") - Vec2{150, 0}, 8));
        driver->step(60);
    }
    // Whether the object's rectangle lies wholly inside the strip's view.
    bool inView(const std::string& path) {
        GameObject* object = find(path);
        GameObject* strip = find(kStrip);
        // A missing or inactive object counts as out of view, so a wrong path fails only where the
        // part is expected to show.
        if (!object || !strip || !object->activeInHierarchy()) return false;
        const Rect view = ScreenSpace::worldBounds(*strip->rectTransform());
        const Rect r = ScreenSpace::worldBounds(*object->rectTransform());
        // Two opposite corners are enough, since both rectangles have sides parallel to the axes.
        return view.contains(r.min()) && view.contains(r.max());
    }
    // The cars of the table, read by a first opening of the screen.
    int carCount() {
        ChangeCar* cars = openCars();
        // Zero when the screen did not open, which the callers' check for at least four cars turns
        // into a failure.
        return cars ? static_cast<int>(cars->rows().size()) : 0;
    }
    static std::string row(int car) { return std::string(kStrip) + "/Content/Car" + std::to_string(car); }

    static constexpr const char* kStrip = "Canvas/ChangeCar/Panel/Strip";
};

TEST_F(CarChangeTest, TheNeighbouringCarsShowWithTheirNamesAndBonuses) {
    const int last = carCount();
    ASSERT_GE(last, 4);
    // The first car, one in the middle and the last. Car 1 has a neighbour on one side only, so
    // cars 1 and 2 show; car 4 shows 3 to 5.
    for (int centred : {1, 4, last}) {
        store().setInt(UserInfo::CarKey(centred), 1);
        store().setInt(UserInfo::CAR, centred);
        ChangeCar* cars = openCars();
        ASSERT_TRUE(cars);
        ASSERT_EQ(cars->itemID(), centred);
        for (int car = 1; car <= last; ++car) {
            const bool shown = std::abs(car - centred) <= 1;
            // The empty part stands for the row itself. Name and bonuses are checked apart from it
            // because they could reach past the edge while the row is inside.
            for (const char* part : {"", "/Name", "/Bonuses"})
                EXPECT_EQ(inView(row(car) + part), shown) << "car " << car << part << " beside car " << centred;
        }
    }
}

TEST_F(CarChangeTest, EachRowShowsItsCarsNameBonusesAndPrice) {
    struct Case {
        const char* language;
        int car;
        const char* name;
        const char* bonus;
        const char* value;
        const char* price;
        const char* icon;
    };
    // The fixture's profile owns car 1 only, so these four are locked and show a price. They cover
    // three languages and both currencies; the bonus is the name of the child object that holds
    // the value.
    for (const Case& c : {Case{UserInfo::ENGLISH, 4, "Thunder", "Life", "+20%", "X60", "Diamond"},
                          Case{UserInfo::KOREA, 6, "바이퍼", "MainGun", "+30%", "X150", "Diamond"},
                          Case{UserInfo::CHINESE, 2, "突击者", "Coins", "+5%", "X2000", "Coin"},
                          Case{UserInfo::ENGLISH, 7, "Titan", "SubGun", "+30%", "X40000", "Coin"}}) {
        // The language is changed before the screen opens, so the rows are built with its texts.
        ASSERT_TRUE(LanguageSwitch::ChangeLanguage(c.language));
        ASSERT_TRUE(openCars());
        const std::string r = row(c.car);
        EXPECT_EQ(driver->text(r + "/Name"), c.name) << c.language;
        EXPECT_EQ(driver->text(r + "/Bonuses/" + c.bonus + "/Value"), c.value) << c.car;
        EXPECT_EQ(driver->text(r + "/Locked/Price"), c.price) << c.car;
        const Sprite* icon = component<Image>(r + "/Locked/Icon")->sprite();
        ASSERT_TRUE(icon) << c.car;
        EXPECT_EQ(icon->name, c.icon) << c.car;
    }
}

TEST_F(CarChangeTest, ArrowsKeysAndSwipesTurnOneCarAndStopAtTheEnds) {
    const int last = carCount();
    ASSERT_GE(last, 4);
    struct Case {
        const char* what;
        int from;
        std::function<void()> act;
        int to;
    };
    // Returns the action without running it, since the screen must first be opened for the case.
    // The button is captured by value because the lambda runs after tap() has returned.
    auto tap = [this](const char* button) {
        return [this, button] {
            ASSERT_TRUE(driver->tapObject(std::string("Canvas/ChangeCar/Panel/") + button));
            driver->step(40);
        };
    };
    auto key = [this](Key k) {
        return [this, k] {
            driver->pressKey(k);
            driver->step(40);
        };
    };
    // In the last two cases from and to are equal: a key at either end must not wrap round to the
    // other.
    const Case cases[] = {
        {"next arrow", 2, tap("Next"), 3},
        {"previous arrow", 2, tap("Previous"), 1},
        {"right key", 2, key(Key::Right), 3},
        {"left key", 2, key(Key::Left), 1},
        {"swipe", 2, [this] { swipeToNext(); }, 3},
        {"left key at the first", 1, key(Key::Left), 1},
        {"right key at the last", last, key(Key::Right), last},
    };
    for (const Case& c : cases) {
        store().setInt(UserInfo::CarKey(c.from), 1);
        // Written for every case, because turning to an owned car stores that car and would
        // otherwise carry over into the next case.
        store().setInt(UserInfo::CAR, c.from);
        ChangeCar* cars = openCars();
        ASSERT_TRUE(cars);
        c.act();
        EXPECT_EQ(cars->itemID(), c.to) << c.what;
        // An arrow shows only where there is a car to turn to.
        EXPECT_EQ(find("Canvas/ChangeCar/Panel/Previous")->activeSelf(), c.to > 1) << c.what;
        EXPECT_EQ(find("Canvas/ChangeCar/Panel/Next")->activeSelf(), c.to < last) << c.what;
    }
}

TEST_F(CarChangeTest, DuringASwipeTheCarAReleaseWouldCentreHasTheCentredLook) {
    struct Case {
        float move;  // screen pixels, negative towards the next car
        int lookedWhileHeld;
    };
    // The threshold lies between 15 and 150 pixels: a drag of -150 looks at car 3 and one of 150
    // at car 1, while 15 either way stays with car 2.
    for (const Case& c : {Case{-150, 3}, Case{-15, 2}, Case{150, 1}, Case{15, 2}}) {
        store().setInt(UserInfo::CarKey(2), 1);
        store().setInt(UserInfo::CAR, 2);
        ChangeCar* cars = openCars();
        ASSERT_TRUE(cars);
        const Vec2 from = *driver->screenPoint(kStrip);
        // The pointer is moved by hand because dragObject() would also release it, and the look
        // has to be read while it is held.
        Input& input = engine->input();
        input.pointerDown(0, from);
        driver->step();
        for (int i = 1; i <= 6; ++i) {
            // Six equal moves; for -150 the pointer goes 25 pixels further left at each step.
            input.pointerMove(0, from + Vec2{c.move * static_cast<float>(i) / 6, 0});
            driver->step();
        }
        // Exactly one of the three rows may be enlarged, at 1.3, and the other two stay at 1.
        for (int car = 1; car <= 3; ++car)
            EXPECT_FLOAT_EQ(find(row(car))->transform().localScale().x, car == c.lookedWhileHeld ? 1.3f : 1.0f)
                << "car " << car << " while a swipe of " << c.move << " is held";
        EXPECT_EQ(cars->itemID(), 2) << "nothing is chosen before the release";
        // Released where the last move ended, so the release itself adds no distance and must
        // centre the car that already had the look.
        input.pointerUp(0, from + Vec2{c.move, 0});
        driver->step(40);
        EXPECT_EQ(cars->itemID(), c.lookedWhileHeld) << c.move;
        EXPECT_FLOAT_EQ(find(row(c.lookedWhileHeld))->transform().localScale().x, 1.3f) << c.move;
    }
}

TEST_F(CarChangeTest, ACarBoughtWithDiamondsIsSelectedForTheNextRun) {
    // Enough for one purchase: 100 - 60 leaves the 40 checked below.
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
    // Buying also writes the first gun values under keys that begin with the car number. Without a
    // main gun level above 0 the gun's picture would stay hidden.
    EXPECT_EQ(store().getInt("4MAINGUN"), 1);
    EXPECT_EQ(store().getInt("4MAINGUN1"), 2);
    EXPECT_TRUE(find("Canvas/ChangeCar/Panel/Strip/Content/Car4/Guns/MainGun")->activeSelf());

    // The next menu (and run) starts with car 4.
    driver->loadScene(MainUIManager::kMenuScene);
    // Read after the scene was loaded again, so the number comes from what was stored and not from
    // the old screen.
    EXPECT_EQ(MainUIManager::carID(), 4);
}

TEST_F(CarChangeTest, TheMenuShowsTheCarTurnedToAndTheNextRunTheLastOwnedOne) {
    struct Case {
        const char* what;
        bool nextOwned;
        int storedAfter;
    };
    const Case cases[] = {
        {"owned car", true, 3},
        {"car not owned", false, 2},
    };
    for (const Case& c : cases) {
        store().setInt(UserInfo::CarKey(2), 1);
        // Written as 1 or as 0, because the store is shared by both cases and the first one leaves
        // car 3 owned.
        store().setInt(UserInfo::CarKey(3), c.nextOwned ? 1 : 0);
        store().setInt(UserInfo::CAR, 2);
        ChangeCar* cars = openCars();
        ASSERT_TRUE(cars);
        swipeToNext();
        ASSERT_EQ(cars->itemID(), 3) << c.what;
        // The live number moves to car 3 in both cases; only the stored one depends on owning it.
        EXPECT_EQ(MainUIManager::carID(), 3) << c.what;
        EXPECT_EQ(store().getInt(UserInfo::CAR), c.storedAfter) << c.what;
        const Image* showroom = find("Canvas/Car")->getComponent<Image>();
        ASSERT_TRUE(showroom && showroom->sprite()) << c.what;
        // The menu's own picture follows the turn while the window is still open. Its sprite is
        // named by the car number.
        EXPECT_EQ(showroom->sprite()->name, "3") << c.what;
    }
}

TEST_F(CarChangeTest, BuyingACarAlreadyOwnedChangesNothing) {
    store().setInt(UserInfo::CarKey(2), 1);
    store().setInt(UserInfo::CAR, 2);
    // Level 7 differs from the 1 that a purchase writes, so a purchase that went through again
    // would show here.
    store().setInt("2MAINGUN", 7);
    // Far above the price of 2000, so only the ownership can stop the purchase.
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
    // Called directly, so the refusal comes from the purchase itself: 10 coins against a price of
    // 2000. Neither the turn nor the attempt may store car 2.
    cars->ClickBuyCar(*find("Canvas/ChangeCar/Panel/Strip/Content/Car2"));
    EXPECT_EQ(store().getInt(UserInfo::CarKey(2)), 0);
    EXPECT_EQ(store().getInt(UserInfo::CAR), 1);
    EXPECT_EQ(user().myCoin(), 10);
}

TEST_F(CarChangeTest, AStoredCarOutOfRangeSelectsCarOne) {
    // One value just below the range, one far above it and a negative one; all fall back to the
    // car that the fixture owns.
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
    // One level for each of the three bases. The base changes by range of levels, while the gun
    // sprite's name carries the level itself.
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
    // Level 0 means no gun is fitted, so the object is hidden and no sprite is compared.
    store().setInt("1MAINGUN", 0);
    openCars();
    EXPECT_FALSE(find("Canvas/ChangeCar/Panel/Strip/Content/Car1/Guns/MainGun")->activeSelf());
}

}  // namespace
}  // namespace gb::test

/*
 * Plays the merge scene through simulated drags, taps and frames and checks what shows on screen:
 * the burst over a slot, the window for a newly made car, and the glow and badge of the speed
 * boost. The fixture subclass reads live objects below the slots and the open panels, so checks
 * come after a drag or a stepped frame. Cases of one table run in the same loaded scene, so slots
 * and the stored ACTIVECARID carry over from case to case.
 */
#include <cmath>
#include <string>
#include <vector>

#include "MergeFixture.h"
#include "core/GetLanguage.h"
#include "engine/Image.h"
#include "engine/PanelManager.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "merge/TafangActiveNewCar.h"
#include "merge/TafangEffect.h"
#include "merge/TafangMyCar.h"
#include "merge/TafangNewCarShow.h"

namespace gb::test {
namespace {

constexpr const char* kShowcase = "Canvas/AlwaysTop/TafangNewCarShow";

// What a player sees answer a merge, a new car and the speed boost.
class MergeFeedbackTest : public MergeFixture {
protected:
    PanelManager& panels() { return *PanelManager::current(); }
    // Null while the window is not open; the tests rely on that to see it open and close.
    TafangNewCarShow* showcase() { return panels().get<TafangNewCarShow>(); }
    // The merge bursts shown over slot i.
    std::vector<const TafangEffect*> bursts(size_t i) {
        std::vector<const TafangEffect*> found;
        // Only direct children of the slot are searched, and inactive ones are skipped, so a
        // hidden effect does not count as a burst.
        for (const auto& child : door(i).gameObject().children())
            if (const auto* effect = child->getComponent<TafangEffect>(); effect && child->activeInHierarchy())
                found.push_back(effect);
        return found;
    }
    // Slot 0 holds car `onto` and slot 1 car `dragged` (0: empty).
    void setPair(int onto, int dragged) {
        // Both slots are emptied first, so the cars left by the previous case play no part in the
        // new pair.
        putCar(0, 0);
        putCar(1, 0);
        putCar(0, onto);
        putCar(1, dragged);
    }
    std::string burstFrame(size_t i) {
        // An empty name stands for no burst, no Image or no sprite; callers treat the three alike.
        const auto shown = bursts(i);
        const Image* image = shown.empty() ? nullptr : shown.front()->getComponent<Image>();
        return image && image->sprite() ? image->sprite()->name : "";
    }
};

TEST_F(MergeFeedbackTest, OnlyAMergeBurstsOverItsSlotAndPopsTheNewCar) {
    struct Case {
        const char* what;
        int dragged, onto;  // car ids, 0 for an empty slot
        bool bursts;
    };
    const Case cases[] = {
        {"two equal cars join", 2, 2, true},
        {"two different cars swap", 2, 3, false},
        {"a car moves onto an empty slot", 2, 0, false},
    };
    store().setInt(UserInfo::ACTIVECARID, 6);  // no new car: no window over the garage
    loadAfterTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPair(c.onto, c.dragged);
        driver->step(60);  // bursts of earlier cases are gone
        ASSERT_TRUE(bursts(0).empty());
        ASSERT_TRUE(dragToSlot(1, 0));
        EXPECT_EQ(bursts(0).size(), c.bursts ? 1u : 0u);
        if (!c.bursts) continue;
        // Two cars of id 2 join into id 3, and the result lies in the target slot 0.
        EXPECT_EQ(door(0).carID(), c.dragged + 1);
        // The burst plays its frames in turn, then goes; the new car springs up to its size.
        std::vector<std::string> frames{burstFrame(0)};
        // Read before any further frames are stepped, while the new car is still growing; after
        // the loop it must be exactly 1.
        EXPECT_LT(door(0).car->transform().localScale().x, 1.0f);
        // A name is recorded only when it differs from the last one, so a picture held for several
        // frames is listed once. The empty name after the burst has ended is left out.
        for (int frame = 0; frame < 40; ++frame) {
            driver->step();
            const std::string shown = burstFrame(0);
            if (!shown.empty() && shown != frames.back()) frames.push_back(shown);
        }
        EXPECT_EQ(frames, (std::vector<std::string>{"mergeBurst1", "mergeBurst2", "mergeBurst3", "mergeBurst4"}));
        EXPECT_TRUE(bursts(0).empty());
        EXPECT_FLOAT_EQ(door(0).car->transform().localScale().x, 1.0f);
    }
}

TEST_F(MergeFeedbackTest, ANewCarIsShowcasedOnceUntilATapOrForAFewSeconds) {
    // With 3 stored, car 4 is the first new one. The cases depend on their order: 3+3 makes 4 and
    // opens the window, the second 4 and then 2+2=3 do not, 4+4 makes 5 and opens it again, so 5
    // is stored at the end.
    store().setInt(UserInfo::ACTIVECARID, 3);
    loadAfterTutorial();
    struct Case {
        const char* what;
        int merged;    // the car id of the pair
        bool shown;    // a showcase opens
        bool tapAway;  // dismissed by a tap, else left to close by itself
    };
    const Case cases[] = {
        {"car 4 made for the first time", 3, true, true},
        {"car 4 made again", 3, false, false},
        {"car 3 made again", 2, false, false},
        {"car 5 made for the first time", 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPair(c.merged, c.merged);
        ASSERT_TRUE(dragToSlot(1, 0));
        ASSERT_EQ(showcase() != nullptr, c.shown);
        // This panel may open on the same merge; it is closed before the tap below and the next
        // case's drag.
        if (panels().isOpen<TafangActiveNewCar>()) panels().close<TafangActiveNewCar>();
        if (!c.shown) continue;
        const int made = c.merged + 1;
        EXPECT_EQ(showcase()->carID(), made);
        const Image* car = engine->scenes().find(std::string(kShowcase) + "/Car")->getComponent<Image>();
        EXPECT_EQ(car->sprite(), UserInfo::GetCarSprite(std::to_string(made)));
        EXPECT_EQ(driver->text(std::string(kShowcase) + "/Level"), std::to_string(made));
        EXPECT_EQ(driver->text(std::string(kShowcase) + "/Name"), TafangNewCarShow::CarName(made));
        if (c.tapAway) {
            ASSERT_TRUE(driver->tapObject(std::string(kShowcase) + "/Hint"));
            driver->step();
            EXPECT_EQ(showcase(), nullptr);
            continue;
        }
        // Counts 60 frames to a second and stops ten frames short; the twenty frames after that
        // end ten past the time, so the window must close within that span.
        driver->step(static_cast<int>(60 * TafangNewCarShow::kShowSeconds) - 10);
        EXPECT_NE(showcase(), nullptr) << "closed early";
        driver->step(20);
        EXPECT_EQ(showcase(), nullptr) << "still open after " << TafangNewCarShow::kShowSeconds << " s";
    }
    EXPECT_EQ(store().getInt(UserInfo::ACTIVECARID), 5);
}

TEST_F(MergeFeedbackTest, CarNamesTellFamilyAndTierInThePlayersLanguage) {
    loadAfterTutorial();
    struct Case {
        int carID;
        const char* name;
    };
    // The loaded language is Chinese; ids outside 1..20 name the nearest car.
    const Case cases[] = {{1, "吉普I型"},     {4, "吉普IV型"},  {5, "越野车I型"}, {11, "坦克III型"},
                          {16, "悬浮车IV型"}, {20, "堡垒IV型"}, {0, "吉普I型"},   {99, "堡垒IV型"}};
    // The expected names follow groups of four ids: for 11, (11-1)/4 is 2, the third family, and
    // (11-1)%4 is 2, tier III. Id 0 reads as 1 and 99 as 20.
    for (const Case& c : cases) EXPECT_EQ(TafangNewCarShow::CarName(c.carID), c.name) << c.carID;
}

TEST_F(MergeFeedbackTest, BoostedWarCarsTrailAGlowAndTheStripCountsTheBoostDown) {
    loadAfterTutorial();
    putCar(0, 3);
    putCar(1, 5);
    ASSERT_TRUE(dragToBattle(0));
    ASSERT_TRUE(dragToBattle(1));
    // Counts the war cars of slots 0 and 1 whose glow is active; a slot without a war car or a car
    // without a glow adds nothing.
    const auto glowing = [this] {
        int count = 0;
        for (size_t i = 0; i < 2; ++i) {
            const auto* car = door(i).warCar ? door(i).warCar->getComponent<TafangMyCar>() : nullptr;
            if (car && car->boostGlow && car->boostGlow->activeInHierarchy()) ++count;
        }
        return count;
    };
    const auto badgeShown = [this] {
        // A missing badge and a hidden one both read as not shown.
        const GameObject* badge = engine->scenes().find("Canvas/GameSpeed");
        return badge && badge->activeInHierarchy();
    };
    // The badge reads the whole seconds left, rounded up.
    const auto secondsLeft = [this] { return std::to_string(static_cast<int>(std::ceil(manager().speedTime()))); };
    driver->step();
    EXPECT_EQ(glowing(), 0);
    EXPECT_FALSE(badgeShown());

    manager().setIsSpeed(true);
    driver->step();
    EXPECT_EQ(glowing(), 2);
    EXPECT_TRUE(badgeShown());
    const std::string first = secondsLeft();
    EXPECT_EQ(driver->text("Canvas/GameSpeed/Seconds"), first);
    // Ten seconds of frames: the badge must still match the manager's time, and that time must
    // have moved on from the first reading, or a frozen countdown would pass.
    driver->step(60 * 10);
    EXPECT_EQ(driver->text("Canvas/GameSpeed/Seconds"), secondsLeft());
    EXPECT_NE(secondsLeft(), first);

    // Ends the boost at once instead of playing out the rest; one frame is enough for the glow and
    // the badge to go.
    manager().setSpeedTime(0);
    driver->step();
    EXPECT_EQ(glowing(), 0);
    EXPECT_FALSE(badgeShown());
}

}  // namespace
}  // namespace gb::test

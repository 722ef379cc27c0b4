/*
 * Makes one garage move per call, trying the possible moves in a fixed order until one succeeds.
 * While the tutorial runs, its step alone decides the move. The steps rely on later calls to
 * finish what they begin: a car called back from battle is merged or replaced by a following
 * act(). Car offers are kept here between calls, while the choice itself is made anew each time.
 */
#include "autoplay/MergeGaragePlayer.h"

#include "autoplay/AutoPlayHands.h"
#include "autoplay/MergeCarChoice.h"
#include "core/CarArt.h"
#include "core/GameInst.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "merge/Door.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr const char* kCreatCar = "Canvas/BottomBar/CreatCar";
constexpr const char* kScrap = "Canvas/BottomBar/Scrap";
constexpr Vec2 kBattleZone{270, 300};  // screen point inside the battle strip
constexpr int kSetUpFrames = 10;       // a tutorial step frames its slot a moment after it begins

bool is(const Door* door, Door::DoorType type) {
    return door && door->curDoorType == type;
}

}  // namespace

bool MergeGaragePlayer::act() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return false;
    if (manager->studyIndex() < manager->endStudyIndex) return playStudy(*manager, manager->studyIndex());
    // The order matters: free moves that clear slots come before selling, selling comes before
    // buying because a purchase needs a slot, and the strip is filled before a car in it is
    // exchanged.
    return openBox(*manager) || merge(*manager) || recallTwin(*manager) || unjam(*manager) || buy(*manager) ||
           sendToBattle(*manager) || strengthenStrip(*manager);
}

bool MergeGaragePlayer::playStudy(TafangUIManager& manager, int step) {
    mHands.wait(kSetUpFrames);
    switch (step) {
        case 0:
            return mHands.tap(kCreatCar);
        case 2:
            return sendToBattle(manager);
        case 3:
            return openBox(manager);
        case 4:
            return recallLowest(manager);
        // Step 1 and those after 4 are played as merges.
        default:
            return merge(manager);
    }
}

bool MergeGaragePlayer::openBox(TafangUIManager& manager) {
    for (auto& door : manager.doors)
        if ((is(door.get(), Door::DoorType::BOX) || is(door.get(), Door::DoorType::FLYBOX)) && door->car)
            return mHands.tap(&door->car->gameObject());
    return false;
}

bool MergeGaragePlayer::merge(TafangUIManager& manager) {
    for (size_t i = 0; i < manager.doors.size(); ++i) {
        Door* first = manager.doors[i].get();
        // A car of the highest id has nothing to merge into, so its pairs are left alone.
        if (!is(first, Door::DoorType::DoorCar) || first->carID() >= CarArt::kCarCount) continue;
        for (size_t j = i + 1; j < manager.doors.size(); ++j) {
            Door* second = manager.doors[j].get();
            // Starting j after i meets each pair once and never pairs a slot with itself. With ids
            // 3, 1, 3 the last car is dragged onto the first.
            if (is(second, Door::DoorType::DoorCar) && second->carID() == first->carID()) return drag(*second, *first);
        }
    }
    return false;
}

bool MergeGaragePlayer::recallTwin(TafangUIManager& manager) {
    for (auto& war : manager.doors) {
        if (!is(war.get(), Door::DoorType::WarCar) || war->carID() >= CarArt::kCarCount) continue;
        // Only brings the car back; merge() finds the pair on a later call.
        for (auto& garage : manager.doors)
            if (is(garage.get(), Door::DoorType::DoorCar) && garage->carID() == war->carID())
                return mHands.tap(&war->gameObject());
    }
    return false;
}

bool MergeGaragePlayer::recallLowest(TafangUIManager& manager) {
    Door* lowest = find(manager, Door::DoorType::WarCar, false);
    return lowest && mHands.tap(&lowest->gameObject());
}

bool MergeGaragePlayer::buy(TafangUIManager& manager) {
    const int carID = MergeCarChoice(manager, mOffers).next();
    if (carID == 0) return false;
    // The build button makes only its own car, so another id has to go through the shop.
    return carID == manager.creatCarID() ? mHands.tap(kCreatCar) : mShop.buyCar(carID);
}

bool MergeGaragePlayer::sendToBattle(TafangUIManager& manager) {
    if (manager.warCarCount() >= manager.maxWarCarCount) return false;
    Door* car = find(manager, Door::DoorType::DoorCar, true);
    return car && car->car && mHands.drag(&car->car->gameObject(), kBattleZone);
}

bool MergeGaragePlayer::strengthenStrip(TafangUIManager& manager) {
    if (manager.warCarCount() < manager.maxWarCarCount) return false;
    const Door* strongest = find(manager, Door::DoorType::DoorCar, true);
    const Door* weakest = find(manager, Door::DoorType::WarCar, false);
    // The comparison is strict, or equal cars would change places without end. With 4, 5 and 6 in
    // battle and 7 in the garage, 4 comes back and sendToBattle() can then send 7.
    return strongest && weakest && strongest->carID() > weakest->carID() && recallLowest(manager);
}

bool MergeGaragePlayer::unjam(TafangUIManager& manager) {
    if (manager.IsNoneDoor()) return false;
    Door* lowest = find(manager, Door::DoorType::DoorCar, false);
    const Door* weakest = lowest ? lowest : find(manager, Door::DoorType::WarCar, false);
    // Nothing is given up unless a car at least as strong can be paid for: with a lowest id of 4,
    // some listed car from 4 upwards must be affordable.
    if (!weakest || !MergeCarChoice(manager, mOffers).affordableFrom(weakest->carID())) return false;
    // With no garage car to sell, one is first called back from battle; a later call can then sell
    // it.
    if (!lowest) return recallLowest(manager);
    GameObject* scrap = mHands.engine().scenes().find(kScrap);
    return lowest->car && mHands.drag(&lowest->car->gameObject(), scrap);
}

bool MergeGaragePlayer::drag(Door& from, Door& to) {
    return from.car && mHands.drag(&from.car->gameObject(), &to.gameObject());
}

Door* MergeGaragePlayer::find(TafangUIManager& manager, Door::DoorType type, bool strongest) {
    Door* found = nullptr;
    for (auto& door : manager.doors) {
        if (!is(door.get(), type)) continue;
        // Among equal ids the first slot is kept; the result is null when no slot has the type.
        if (!found || (strongest ? door->carID() > found->carID() : door->carID() < found->carID())) found = door.get();
    }
    return found;
}

}  // namespace gb

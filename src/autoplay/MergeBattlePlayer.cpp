/*
 * Concentrates the war cars' fire on the living enemy with the least health. Each call picks that
 * enemy afresh from the manager's list, taps it only if some war car aims elsewhere, and then
 * checks the cars' targets to see whether the tap worked. Nothing is remembered between calls.
 */
#include "autoplay/MergeBattlePlayer.h"

#include "autoplay/AutoPlayHands.h"
#include "core/ComputeStringInt.h"
#include "core/GameInst.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "merge/Door.h"
#include "merge/TafangAICar.h"
#include "merge/TafangMyCar.h"
#include "merge/TafangUIManager.h"

namespace gb {

bool MergeBattlePlayer::act() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager || manager->warCarCount() == 0) return false;
    // A handle, since the frames played during the tap can destroy the enemy; it is tested again
    // afterwards.
    Handle<TafangAICar> enemy = weakestEnemy(*manager);
    if (!enemy || allAimAt(*manager, *enemy) || !mHands.tap(&enemy->gameObject())) return false;
    // A window in front takes the tap; then the move is left to the others.
    return enemy && allAimAt(*manager, *enemy);
}

TafangAICar* MergeBattlePlayer::weakestEnemy(TafangUIManager& manager) {
    TafangAICar* weakest = nullptr;
    for (const auto& transform : manager.aiCars) {
        TafangAICar* enemy = transform ? transform->getComponent<TafangAICar>() : nullptr;
        if (!enemy || enemy->isDead() || !AutoPlayHands::centre(&enemy->gameObject())) continue;
        // Health is compared as numbers, not as text, and the strict comparison keeps the first of
        // equals: of 50, 20 and 20 the second enemy is chosen.
        if (!weakest || ComputeStringInt(enemy->curBlood()) < ComputeStringInt(weakest->curBlood())) weakest = enemy;
    }
    return weakest;
}

bool MergeBattlePlayer::allAimAt(TafangUIManager& manager, const TafangAICar& enemy) {
    for (const auto& door : manager.doors) {
        // Slots without a car in battle have no say, so with no war cars at all the answer is
        // true; act() rules that case out first.
        if (!door || door->curDoorType != Door::DoorType::WarCar || !door->warCar) continue;
        const auto* car = door->warCar->getComponent<TafangMyCar>();
        if (car && car->ai.get() != &enemy.transform()) return false;
    }
    return true;
}

}  // namespace gb

/*
 * Runs the spawn timer of one lane. Each frame adds to the timer, and once it is due and the entry
 * is clear, a new interval is drawn and a pooled enemy is placed and added to the controller's
 * aiCars. That list is shared: the entry check reads it, and an enemy takes itself out when it
 * dies.
 */
#include "merge/TafangAIBorn.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/StoredSettings.h"
#include "engine/Transform.h"
#include "merge/TafangAICar.h"
#include "merge/TafangFormula.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangAIBorn::awake() {
    createAITime = Engine::current().random().range(0.0f, 10.0f);
}

void TafangAIBorn::update(float dt) {
    if (DataInst<UserInfo>::Inst().isPause) return;
    times += dt;
    // The timer keeps its value while the entry is taken, so the waiting enemy comes in the first
    // unpaused frame that finds it clear. The entry is looked at only once the spawn is due.
    if (times < createAITime || !EntryClear()) return;
    times = 0;
    // The pace is fixed here for the whole next wait: at 0.5 the 16 to 32 s become 8 to 16 s.
    // Resetting before CreateAI means a failed spawn also waits a full interval instead of trying
    // again each frame.
    createAITime = Engine::current().random().range(kMinInterval, kMaxInterval) * CurrentPace();
    CreateAI();
}

// A lead of 5 or more gives 0.7, 2 to 4 gives 1, and 1 or less gives 0.5, including a negative
// lead when the level has passed the best car.
float TafangAIBorn::Pace(int ahead) {
    if (ahead >= kFarAhead) return kFarAheadPace;
    return ahead <= kCaughtUp ? kCaughtUpPace : 1.0f;
}

float TafangAIBorn::CurrentPace() {
    const TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    const int best = Engine::current().settings().getInt(UserInfo::ACTIVECARID, 0);
    // Before the first merge there is no car to measure the level against.
    if (!manager || best == 0) return 1;
    return Pace(best - manager->expLV());
}

bool TafangAIBorn::EntryClear() const {
    const TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return true;
    const auto& enemies = manager->aiCars;
    const Vec2 spawn = transform().position();
    // Tries the remembered enemy first to save the scan. It must still be in aiCars, because a
    // pooled object can outlive its time as an enemy.
    if (mBlocker && Blocks(*mBlocker, spawn) && std::find(enemies.begin(), enemies.end(), mBlocker) != enemies.end())
        return false;
    for (const Handle<Transform>& enemy : enemies) {
        if (!enemy || !Blocks(*enemy, spawn)) continue;
        mBlocker = enemy;
        return false;
    }
    mBlocker = nullptr;
    return true;
}

bool TafangAIBorn::Blocks(const Transform& enemy, Vec2 spawn) {
    const RectTransform* rect = enemy.gameObject().rectTransform();
    if (!rect || !rect->gameObject().activeInHierarchy()) return false;
    const std::array<Vec2, 4> corners = rect->worldCorners();
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    const float height = std::abs(corners[2].y - corners[0].y);
    // For an enemy 100 high and a spawn point at y 1000, the entry is taken while the enemy's
    // position is above 840. The horizontal test keeps other lanes out.
    return spawn.x >= left && spawn.x <= right && rect->position().y > spawn.y - kEntryHeights * height;
}

void TafangAIBorn::CreateAI() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    const auto& names = DataInst<UserInfo>::Inst().aiCarNames;
    if (!manager || !manager->aiCarsParent || names.empty()) {
        Log::error("TafangAIBorn: no controller, enemy parent or enemy names; nothing spawned");
        return;
    }
    Random& random = Engine::current().random();
    const std::string& name = names[static_cast<size_t>(random.range(0, static_cast<int>(names.size())))];
    GameObject* spawned =
        Engine::current().pools().spawn("Cars", name, &manager->aiCarsParent->gameObject(), transform().position());
    auto* car = spawned ? spawned->getComponent<TafangAICar>() : nullptr;
    if (!car) return;
    manager->aiCars.emplace_back(&spawned->transform());
    // maxBlood comes first because setting the current health also draws the bar against it. Init
    // then clears any ice left from the object's previous use.
    car->maxBlood = TafangFormula::getAIBlood();
    car->setCurBlood(car->maxBlood);
    car->Init();
}

}  // namespace gb

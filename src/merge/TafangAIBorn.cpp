#include "merge/TafangAIBorn.h"

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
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
    if (times < createAITime) return;
    times = 0;
    createAITime = Engine::current().random().range(kMinInterval, kMaxInterval);
    CreateAI();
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
    car->maxBlood = TafangFormula::getAIBlood();
    car->setCurBlood(car->maxBlood);
    car->Init();
}

}  // namespace gb

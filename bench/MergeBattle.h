#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "merge/Door.h"
#include "merge/MergeMode.h"
#include "merge/TafangAIBorn.h"
#include "merge/TafangAICar.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangUIManager.h"

namespace gb::bench {

// The merge scene "Tafang" past the tutorial with ten garage slots, each sending a car of id 1..10 into battle.
// registerContent registers the scenes and templates (the merge mode's alone unless told otherwise).
struct MergeBattle {
    static constexpr int kWarCars = 10;

    explicit MergeBattle(const std::function<void(Engine&)>& registerContent = MergeMode::registerContent) {
        Log::setEchoToStderr(false);
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.seed = 77;
        engine = std::make_unique<Engine>(std::move(options));
        DataInst<UserInfo>::Reset();
        engine->settings().setInt(UserInfo::STUDY, 6);
        engine->settings().setInt(UserInfo::DOORCOUNT, kWarCars);
        engine->settings().setInt(UserInfo::WARCARCOUNT, kWarCars);
        registerContent(*engine);
        engine->scenes().loadSceneNow("Tafang");
        for (int id = 1; id <= kWarCars; ++id) {
            Door* door = manager().IsNoneDoor();
            if (!door) break;
            door->setCarID(id);
            door->doorCar->CreateWarCar();
        }
    }
    ~MergeBattle() {
        engine.reset();
        DataInst<UserInfo>::Reset();
    }
    TafangUIManager& manager() { return *GameInst<TafangUIManager>::Inst(); }

    // Stops the spawners and puts `count` enemies from the shared pool in rows over the strip, with health
    // no bullet of the run takes away; frozen ones stay where they are put.
    void spawnEnemies(int count, bool frozen) {
        for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>()) born->setEnabled(false);
        GameObject* parent = &manager().aiCarsParent->gameObject();
        const auto& names = DataInst<UserInfo>::Inst().aiCarNames;
        for (int i = 0; i < count; ++i) {
            GameObject* enemy = engine->pools().spawn("Cars", names[static_cast<size_t>(i) % names.size()], parent);
            enemy->rectTransform()->setAnchoredPosition(
                {-480.0f + 96.0f * static_cast<float>(i % 11), 700.0f + 70.0f * static_cast<float>(i / 11)});
            manager().aiCars.emplace_back(&enemy->transform());
            auto* car = enemy->getComponent<TafangAICar>();
            car->maxBlood = "1000000000000";
            car->setCurBlood(car->maxBlood);
            car->Init();
            if (!frozen) continue;
            car->setIsIce(true);
            car->iceTime = 1e9f;
        }
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace gb::bench

/*
 * Spawns the level's enemies on a timer. On start it copies the chosen level, and Init turns its
 * entries into names, weights and template paths that share one index. While spawning is allowed,
 * update counts time and calls CreateAICar, which draws an index by weight, takes that template
 * from RoadPool and prepares it for its kind. In the endless war the lists are not filled and
 * update does nothing.
 */
#include "road/AICarBorn.h"

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/LoadingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/FinityWarDataMgr.h"
#include "road/MissileEnemy.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"
#include "road/WeightedPick.h"

namespace gb {

namespace {

constexpr float kMinCarSpeed = 4;
constexpr float kMaxCarSpeed = 7;

// The level chosen in the menu, else the first row of the scenes table; empty when there is neither.
SceneConfig ChosenLevel() {
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst())
        if (const SceneConfig* chosen = loading->sceneConfig()) return *chosen;
    const ScenesConfig& table = GetConfig::GetInst().scenesConfig();
    if (const SceneConfig* first = table.GetIDCfgOrFirst(1)) return *first;
    Log::error("AICarBorn: no level configuration");
    return {};
}

}  // namespace

void AICarBorn::start() {
    shadowMove = Engine::current().scenes().find("ShadowMove");
    // ChosenLevel may fall back on this table, so an empty one is loaded first.
    if (GetConfig::GetInst().scenesConfig().GetCount() == 0) GetConfig::GetInst().GetScenes();
    // The first wait does not depend on the level; later ones come from NextSpawnTime.
    createAICarTime = static_cast<float>(Engine::current().random().range(3, 5));
    sceneConfig = ChosenLevel();
    if (!DataInst<FinityWarDataMgr>::Inst().IsFinity) Init();
}

void AICarBorn::Init() {
    carRandoms.clear();
    carNames.clear();
    carValue.clear();
    if (sceneConfig.cars.size() != sceneConfig.carRandoms.size())
        Log::error("level " + std::to_string(sceneConfig.ID) + ": " + std::to_string(sceneConfig.cars.size()) +
                   " cars but " + std::to_string(sceneConfig.carRandoms.size()) + " weights");
    // Entries without a partner are dropped: with five cars and four weights the fifth car never
    // appears.
    const size_t usable = std::min(sceneConfig.cars.size(), sceneConfig.carRandoms.size());
    for (size_t i = 0; i < usable; ++i) {
        const std::string path = kCarFolder + sceneConfig.cars[i];
        if (!Engine::current().resources().hasTemplate(path)) {
            Log::error("模型预制名称错误" + sceneConfig.cars[i]);
            continue;
        }
        // The key is the size before the push, so a skipped name leaves no gap: if the second of
        // three templates is missing, the first and third get 0 and 1, matching their weights.
        carValue[static_cast<int>(carNames.size())] = path;
        carNames.push_back(sceneConfig.cars[i]);
        carRandoms.push_back(static_cast<float>(sceneConfig.carRandoms[i]));
    }
    if (carNames.empty()) Log::error("level " + std::to_string(sceneConfig.ID) + " has no enemy to spawn");
}

void AICarBorn::update(float dt) {
    // Time outside play is not counted, so an interrupted wait goes on where it stopped.
    if (DataInst<FinityWarDataMgr>::Inst().IsFinity || !RoadRun::Spawning()) return;
    times += dt;
    if (times < createAICarTime) return;
    times = 0;
    // Drawn before the spawn, so an attempt that yields no car also waits a full interval before
    // the next.
    createAICarTime = NextSpawnTime();
    CreateAICar();
}

float AICarBorn::NextSpawnTime() const {
    const std::vector<double>& range = sceneConfig.createCarTime;
    if (range.size() < 2) {
        Log::error("level " + std::to_string(sceneConfig.ID) + ": createCarTime needs two values, using 3..4");
        return Engine::current().random().range(3.0f, 4.0f);
    }
    return Engine::current().random().range(static_cast<float>(range[0]), static_cast<float>(range[1]));
}

int AICarBorn::Inder(const std::vector<float>& weights) {
    return WeightedPick::Inder(weights);
}

int AICarBorn::IntProbabilityValue() const {
    return Inder(carRandoms);
}

GameObject* AICarBorn::CreateAICar() {
    const int index = IntProbabilityValue();
    // Checked before the lookup, because carValue[index] would insert an empty path for an unknown
    // key.
    if (index < 0) return nullptr;
    GameObject* car = RoadPool::Spawn(carValue[index], transform().position());
    if (!car) return nullptr;
    car->transform().setRotation(transform().rotation());
    if (auto* enemy = car->getComponent<AICar>()) {
        // A pooled car can still carry the health it ended with. Setting it to full also restores
        // the bar's scale, after which the bar is hidden until the first hit.
        enemy->setCurBlood(enemy->maxBlood);
        enemy->speed = Engine::current().random().range(kMinCarSpeed, kMaxCarSpeed);
        if (enemy->bloodManager) enemy->bloodManager->setActive(false);
    } else if (auto* missile = car->getComponent<MissileEnemy>()) {
        missile->MissileInit();
    } else if (car->name().find("Obstacle") != std::string::npos && shadowMove) {
        car->setParent(shadowMove.get(), true);
    }
    return car;
}

}  // namespace gb

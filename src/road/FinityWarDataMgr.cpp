/*
 * Generates the endless war: a clock driven by car speed sets the difficulty, which sets how often
 * waves and missiles come and which enemies are open. Each update advances the clock, runs the
 * wave timer and, past 20 on the clock, the missile timer. A wave gives its cars separate lanes
 * and takes their names from a queue of random picks; lanes left over may get obstacles. Spawned
 * objects come from the battle pool, and leaving the war despawns all pools.
 */
#include "road/FinityWarDataMgr.h"

#include <algorithm>

#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/AICarBorn.h"
#include "road/MissileEnemy.h"
#include "road/RoadPool.h"
#include "road/RoadRun.h"
#include "road/ThreeToOneManager.h"
#include "road/WeightedPick.h"

namespace gb {

namespace {

constexpr int kMaxDifficulty = 100;
constexpr int kQueueLength = 5;
constexpr size_t kEnemyLimit = 100;
constexpr size_t kMissileLimit = 10;
constexpr float kObstacleClock = 40;
constexpr float kMissileClock = 20;
const std::vector<int> kWaveSizes{10, 10, 30, 30, 20};
const std::vector<int> kMissileCounts{10, 30, 30, 20, 10};

}  // namespace

int FinityWarDataMgr::LevelDiffcute() const {
    // The clock is cut to a whole number first: 52.9 gives 52 / 5 = 10. The cap is reached at 500.
    return std::min(static_cast<int>(finityDuringTime) / 5, kMaxDifficulty);
}

void FinityWarDataMgr::FinityWarInit() {
    finityDuringTime = 1;
    IsFinity = true;
    MonsterList.clear();
}

void FinityWarDataMgr::FinityWarExit() {
    IsFinity = false;
    Engine::current().pools().despawnAll();
}

void FinityWarDataMgr::FinityWarUpdate() {
    const float dt = Engine::current().time().deltaTime();
    // Frame time is scaled by car speed, so a faster car raises the difficulty sooner.
    finityDuringTime += dt * static_cast<float>(DataInst<UserInfo>::Inst().carSpeed);
    EnemyRateMgr(LevelDiffcute());
    if (finityDuringTime > kMissileClock) CreateMissile();
}

void FinityWarDataMgr::EnemyRateMgr(int D) {
    // Integer division makes the wait drop in steps of three points: D 10 gives 3 - 0.2 * 3 = 2.4,
    // and from 33 on it stays at 0.8.
    MaxRateTime = 3 - 0.2f * static_cast<float>(std::clamp(D, 0, 33) / 3);
    MaxEnemyNum = std::clamp(D / 2 + 5, 1, 99);
    RateTime -= Engine::current().time().deltaTime();
    if (RateTime > 0) return;
    // Loaded at the first wave and then kept; an empty result is asked for again at the next wave.
    if (EnemyGroupList.empty()) EnemyGroupList = DataInst<ThreeToOneManager>::Inst().GetEnemyTxt(kEnemyList);
    const std::vector<int> freeLanes = SpawnWave(rand(kWaveSizes, 100) + 1);
    if (finityDuringTime > kObstacleClock && --ObstacleRate <= 0) SpawnObstacles(freeLanes);
    RateTime = MaxRateTime;
}

std::vector<int> FinityWarDataMgr::SpawnWave(int enemies) {
    // A shuffle of all lanes: the first ones take the cars and the rest are returned as free, so
    // no lane serves twice. enemies must not exceed kLanes, since it indexes this list.
    const std::vector<int> lanes = WeightedPick::Distinct(kLanes, kLanes);
    Random& random = Engine::current().random();
    for (int k = 0; k < enemies; ++k)
        CreateEnumy({randSeeds[lanes[k]], 50.0f + static_cast<float>(random.range(-20, 20))}, 0, 0);
    return {lanes.begin() + enemies, lanes.end()};
}

void FinityWarDataMgr::SpawnObstacles(const std::vector<int>& freeLanes) {
    Random& random = Engine::current().random();
    // The + 1 lets every free lane get an obstacle: with two free lanes the count is 0, 1 or 2.
    const int count = random.range(0, static_cast<int>(freeLanes.size()) + 1);
    for (int k = 0; k < count; ++k) {
        GameObject* obstacle = GetMissile(random.range(0, 2) == 0 ? "Obstacle 1" : "Obstacle");
        if (!obstacle) continue;
        obstacle->transform().setPosition(
            {randSeeds[freeLanes[k]], 70.0f + 5.0f * static_cast<float>(random.range(-3, 3))});
        RoadRun::ScrollWithRoad(*obstacle);
    }
    ObstacleIndex = random.range(0, 5);
}

void FinityWarDataMgr::CreateMissile() {
    Random& random = Engine::current().random();
    // At difficulty 0 the wait is 10; at 100 it falls between 0 and 9. It is rolled on each call,
    // but only the roll of a call that spawns becomes the next wait.
    MaxMissileTime = 10 - random.range(0.01f, 0.1f) * static_cast<float>(LevelDiffcute());
    MissileTime -= Engine::current().time().deltaTime();
    if (MissileTime > 0) return;
    const int carriers = rand(kMissileCounts, 100) + 1;
    for (int lane : WeightedPick::Distinct(kLanes, carriers))
        if (GameObject* carrier = GetMissile("Missile")) carrier->transform().setPosition({randSeeds[lane], missileY});
    MissileTime = MaxMissileTime;
}

GameObject* FinityWarDataMgr::CreateEnumy(Vec2 position, int /*type*/, int /*limitCount*/) {
    if (MonsterList.empty()) GennerateMonsterList();
    if (MonsterList.empty()) return nullptr;
    const std::string name = MonsterList.front();
    // The name leaves the queue before pooling is tried, so one that fails doesn't block those
    // behind it.
    MonsterList.erase(MonsterList.begin());
    const std::string path = AICarBorn::kCarFolder + name;
    if (!DataInst<ThreeToOneManager>::Inst().AddGameObjectPool(RoadPool::Pool(), name, path, kEnemyLimit))
        return nullptr;
    GameObject* enemy = RoadPool::Spawn(path, position);
    if (!enemy) return nullptr;
    // A reused car could still carry the health it had when it was despawned.
    if (auto* car = enemy->getComponent<AICar>()) car->setCurBlood(car->maxBlood);
    return enemy;
}

GameObject* FinityWarDataMgr::GetMissile(const std::string& name) {
    const std::string path = AICarBorn::kCarFolder + name;
    if (!DataInst<ThreeToOneManager>::Inst().AddGameObjectPool(RoadPool::Pool(), name, path, kMissileLimit))
        return nullptr;
    GameObject* spawned = RoadPool::Spawn(path, Vec2{0, 0});
    if (!spawned) return nullptr;
    if (auto* carrier = spawned->getComponent<MissileEnemy>()) {
        carrier->delay = static_cast<float>(Engine::current().random().range(0, 5));
        carrier->MissileInit();
    }
    return spawned;
}

void FinityWarDataMgr::GennerateMonsterList() {
    // The list opens from the front, one more name every two points: difficulty 10 opens the first
    // 6, if there are that many. The order of the names is therefore the order in which enemies
    // become available.
    const int n = std::min(LevelDiffcute() / 2 + 1, static_cast<int>(EnemyGroupList.size()));
    const std::vector<std::string> open(EnemyGroupList.begin(), EnemyGroupList.begin() + n);
    MonsterList = DataInst<ThreeToOneManager>::Inst().ControllerRandomExtract(open, kQueueLength);
}

int FinityWarDataMgr::rand(const std::vector<int>& weights, int total) {
    return WeightedPick::rand(weights, total);
}

}  // namespace gb

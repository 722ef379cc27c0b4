#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/DataInst.h"
#include "engine/Vec2.h"

namespace gb {

class GameObject;

// The endless war's generator and difficulty curve, kept across scene loads. The endless clock runs with the
// speed factor; every 5 s of it raise the difficulty by one (up to 100), which shortens the wave period, lets
// later entries of the enemy list join and, after 20 s, brings missile carriers. Reached as
// DataInst<FinityWarDataMgr>::Inst(); the player car calls FinityWarUpdate every frame.
class FinityWarDataMgr {
public:
    static constexpr const char* kEnemyList = "AICarEnemyList";
    static constexpr int kLanes = 5;

    bool IsFinity = false;
    std::vector<std::string> EnemyGroupList;
    int MaxEnemyNum = 1;
    std::vector<std::string> MonsterList;
    float MaxRateTime = 3;
    float RateTime = 1;
    std::array<float, kLanes> randSeeds{-11, -5.5f, 0, 5.5f, 11};
    int ObstacleIndex = 0;
    int ObstacleRate = 5;
    int MaxObstacleRate = 1;
    float MaxObstacleTime = 2;
    float ObstacleTime = 2;
    float MaxMissileTime = 10;
    float MissileTime = 0;
    float missileY = 23;

    float FinityDuringTime() const { return finityDuringTime; }
    void setFinityDuringTime(float value) { finityDuringTime = value; }
    // min(whole endless seconds / 5, 100).
    int LevelDiffcute() const;

    void FinityWarInit();
    void FinityWarExit();
    void FinityWarUpdate();
    void EnemyRateMgr(int D);
    // Spawns the next queued enemy at position; null when the enemy list gives none.
    GameObject* CreateEnumy(Vec2 position, int type, int limitCount);
    void CreateMissile();
    // Spawns "AICars/" + name; null when it does not load.
    GameObject* GetMissile(const std::string& name);
    void GennerateMonsterList();
    static int rand(const std::vector<int>& weights, int total);

private:
    friend class DataInst<FinityWarDataMgr>;
    FinityWarDataMgr() = default;

    // The enemies of one wave; gives the lanes left free.
    std::vector<int> SpawnWave(int enemies);
    void SpawnObstacles(const std::vector<int>& freeLanes);

    float finityDuringTime = 1;
};

}  // namespace gb

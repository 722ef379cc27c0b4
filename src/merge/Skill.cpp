/*
 * Holds the two skill tables and applies skill levels to the player's stored state. SetALLSkill
 * raises a slot limit for skills 0 and 1 or passes the id to RaiseStat, then rewrites the skill's
 * price and level record. isSkillMax compares the stored values with the limits. Skills that raise
 * a fractional stat share one table of getters, setters, steps and limits, so they need no code of
 * their own.
 */
#include "merge/Skill.h"

#include <limits>

#include "core/ComputeStringInt.h"
#include "core/CurrentProfile.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr int kAddTable = 0;
constexpr int kAddWarCar = 1;
constexpr int kCritPercent = 6;
constexpr int kMaxCritPercent = 100;
// Infinity makes the test value >= limit false for every finite value, so unlimited skills need no
// separate branch.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// A fractional stat of UserInfo that a mode-wide skill raises, and where it stops.
struct FloatStat {
    int skillID;
    float (UserInfo::*get)() const;
    void (UserInfo::*set)(float);
    float step;
    float limit;
};

// Ids 0, 1 and 6 are absent because they change whole numbers in branches of their own. The limit
// is read by isSkillMax only; for skill 8, steps of 0.05 starting from 0 come to 0.8 after 16
// levels.
constexpr FloatStat kFloatStats[] = {
    {2, &UserInfo::addExpPersent, &UserInfo::setAddExpPersent, 0.1f, kNoLimit},
    {3, &UserInfo::addMoneyPersent, &UserInfo::setAddMoneyPersent, 0.1f, kNoLimit},
    {4, &UserInfo::addPowerPercent, &UserInfo::setAddPowerPercent, 0.01f, kNoLimit},
    {5, &UserInfo::addCrit, &UserInfo::setAddCrit, 0.1f, kNoLimit},
    {7, &UserInfo::addOfflinePersent, &UserInfo::setAddOfflinePersent, 0.1f, kNoLimit},
    {8, &UserInfo::addRecover, &UserInfo::setAddRecover, 0.05f, 0.8f},
    {9, &UserInfo::addSale, &UserInfo::setAddSale, 0.01f, 0.5f},
    {10, &UserInfo::addShootSpeed, &UserInfo::setAddShootSpeed, 0.01f, 1.0f},
};

const FloatStat* floatStat(int skillID) {
    for (const FloatStat& stat : kFloatStats)
        if (stat.skillID == skillID) return &stat;
    return nullptr;
}

}  // namespace

// The ids are what callers pass and what the settings keys are made from, and the first string of
// an entry serves as both icon name and language key, so changing either breaks those links.
Skill::Skill() {
    allSkills = {
        {0, {"AddTable", "创建一个战车工厂"}},          {1, {"AddWarCar", "增加战车出战人口"}},
        {2, {"AllAddExp", "提升所有战车获得经验值"}},   {3, {"AllAddMoney", "提升所有战车获得金币数"}},
        {4, {"AllAttactBullet", "提升所有战车战斗力"}}, {5, {"AllCrit", "提升所有战车暴击"}},
        {6, {"AllCritPersent", "提升所有战车暴击率"}},  {7, {"AllOfflineReward", "提升离线奖励数"}},
        {8, {"AllRecover", "提高所有战车回收价格"}},    {9, {"AllSale", "所有战车降价"}},
        {10, {"AllSpeedBullet", "提高所有战车射速"}},
    };
    carSkills = {
        {1, {"AddBullet", "增加一个枪"}},           {2, {"AngleBullet", "散射枪"}},
        {3, {"AttactBullet", "提高攻击力"}},        {4, {"Crit", "提高暴击"}},
        {5, {"CritPersent", "提高暴击率"}},         {6, {"CrossBullet", "子弹穿敌方车"}},
        {7, {"DoubleBullet", "连续发射两个子弹"}},  {8, {"IceBullet", "冰冻敌人"}},
        {9, {"OutBullet", "命中敌人子弹四方射出"}}, {10, {"SpeedBullet", "提高射速"}},
    };
}

std::string Skill::Info(const Entry& entry) {
    // For AllCrit the key looked up is "skillAllCrit".
    const auto key = GetLanguage::FindKey("skill" + entry[0]);
    return key ? GetLanguage::Text(*key, entry[1]) : entry[1];
}

void Skill::SetALLSkill(int skillID) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) {
        Log::error("Skill: no merge controller; skill " + std::to_string(skillID) + " not granted");
        return;
    }
    if (skillID == kAddTable) {
        // With nothing stored the count starts at initDoorCount. At the default limit of 15, a
        // stored 14 opens one more slot and becomes 15, while a stored 15 skips the block.
        const int doorCount = settings().getInt(UserInfo::DOORCOUNT, TafangUIManager::initDoorCount);
        if (doorCount < maxCarDoorCount) {
            manager->CreateDoor();
            settings().setInt(UserInfo::DOORCOUNT, doorCount + 1);
            manager->SetDoorConstraintCount(doorCount + 1);
        }
    } else if (skillID == kAddWarCar) {
        if (manager->maxWarCarCount < maxWarCar) {
            ++manager->maxWarCarCount;
            // Stored as well as counted, because isSkillMax reads the setting and not the manager.
            settings().setInt(UserInfo::WARCARCOUNT, manager->maxWarCarCount);
            manager->setWarCarCount(manager->warCarCount());  // redraws count/limit
        }
    } else {
        RaiseStat(skillID);
    }
    const auto record = manager->GetSkillDiamond(skillID);
    // A record of price 50 and level 3 is written back as "50_4"; the level is text, so
    // ComputeStringInt does the addition.
    settings().setString(UserInfo::NeedSkillDiamondKey(skillID),
                         record[0] + "_" + (ComputeStringInt(record[1]) + ComputeStringInt(1)).ToString());
}

void Skill::RaiseStat(int skillID) {
    UserInfo& info = user();
    if (skillID == kCritPercent) {
        info.setCritPercent(info.critPercent() + 1);
        return;
    }
    const FloatStat* stat = floatStat(skillID);
    if (stat) (info.*stat->set)((info.*stat->get)() + stat->step);
}

bool Skill::isSkillMax(int skillID) const {
    if (skillID == kAddTable)
        return settings().getInt(UserInfo::DOORCOUNT, TafangUIManager::initDoorCount) >= maxCarDoorCount;
    // A missing setting counts as 4 cars.
    if (skillID == kAddWarCar) return settings().getInt(UserInfo::WARCARCOUNT, 4) >= maxWarCar;
    UserInfo& info = user();
    if (skillID == kCritPercent) return info.critPercent() >= kMaxCritPercent;
    const FloatStat* stat = floatStat(skillID);
    return stat && (info.*stat->get)() >= stat->limit;
}

void Skill::SetCarSkill(int carID, int skillID) {
    settings().setInt(UserInfo::CarSkillKey(carID), skillID);
}

}  // namespace gb

/*
 * Fires a gun's volleys on a timer, with strength and barrel count derived from a stored upgrade
 * level. start reads the level once and works out power, barrels and muzzle points from it, so the
 * upgrade type, sprite holders and default interval must be set before then. update counts time
 * and hands the current barrel count to Shoot, which takes bullets from the pool, places them and
 * gives them their power. One child object serves both as the muzzle of a single-barrel gun and as
 * the movable marker for placing wider volleys.
 */
#include "road/Shooting.h"

#include <algorithm>
#include <array>

#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "road/BulletMove.h"
#include "road/HeroManager.h"

namespace gb {
namespace {

constexpr float kMuzzleSpacing = 0.4f;
// Far beyond any upgrade table (one barrel per four levels); a larger stored level is a damaged profile.
constexpr int kMaxStoredLevel = 100;

// Where the bullets of one volley leave the gun, by volley size (2 to 4).
const std::vector<float>* volleyOffsets(int count) {
    static const std::array<std::vector<float>, 3> offsets = {std::vector<float>{-0.25f, 0.25f},
                                                              std::vector<float>{-0.45f, 0, 0.45f},
                                                              std::vector<float>{-0.9f, -0.3f, 0.3f, 0.9f}};
    // The table starts at two bullets, so a volley of 3 reads index 1; other sizes have no offsets
    // and give null.
    return count >= 2 && count <= 4 ? &offsets[static_cast<size_t>(count - 2)] : nullptr;
}

}  // namespace

void Shooting::setGunPos(GameObject* gunPos) {
    mGunPos = gunPos;
}

void Shooting::setGunGround(SpriteRenderer* ground) {
    mGunGround = ground;
}

void Shooting::start() {
    HeroManager* hero = HeroManager::Inst();
    // Car ids below 1, or no hero at all, fall back to car 1 for both the settings key and the
    // power lookup.
    const int carID = hero ? std::max(hero->carID(), 1) : 1;
    mBulletTransObj = &gameObject().createChild("a");
    // Copied once, so changing the default interval after start does not alter the firing rate.
    mCreateShootTime = mDefaultCreateShootTime;
    const std::string key = UserInfo::UpgradeKey(mCurUpgradeType, carID);
    int level = Engine::current().settings().getInt(key, 0);
    // The level drives the barrel count and how many muzzle objects are created, so a wild stored
    // value is logged and clamped before use.
    if (level < 0 || level > kMaxStoredLevel) {
        Log::warning("Shooting: stored " + key + " " + std::to_string(level) + " is outside 0.." +
                     std::to_string(kMaxStoredLevel));
        level = std::clamp(level, 0, kMaxStoredLevel);
    }
    mMainGunLv = level;
    const UpgradeConfig* row = GetConfig::GetInst().upgradesConfig(mCurUpgradeType).GetLVCfg(level);
    if (!row)
        Log::error("Shooting: " + UserInfo::UpgradeName(mCurUpgradeType) + " has no level " + std::to_string(level));
    mPower = row ? static_cast<int>(row->power(carID)) : 0;
    // The config row's power stands only at level 0. From level 1 the value cycles: level 4 gives
    // 16, level 5 drops back to 10 but gains a barrel, level 7 gives 14.
    if (level >= 1) mPower = 10 + 2 * ((level - 1) % 4);
    // Integer division truncates toward zero, so level 0 yields -1 / 4 + 1 = 1 barrel; levels 1 to
    // 4 also give 1, and level 5 gives 2.
    mCurGunCount = mDefaultGunCount = (level - 1) / 4 + 1;
    CreateMuzzles();
    // Must follow CreateMuzzles, because the muzzle flashes are placed at the points it creates.
    if (mCurUpgradeType == UpgradeType::MAINGUN) DressMainGun();
    mAddMainGunCount = hero ? hero->carConfig().addMainGun : 0;
}

void Shooting::CreateMuzzles() {
    mBulletFireTranses.clear();
    if (mDefaultGunCount <= 1) {
        mBulletTransObj->transform().setLocalPosition({0, 0});
        mBulletFireTranses.emplace_back(mBulletTransObj.get());
        return;
    }
    // Centres the row on the gun: 3 barrels start at -0.4 and continue at 0 and 0.4, while 4
    // barrels start at -0.6.
    const float first = -kMuzzleSpacing * static_cast<float>(mDefaultGunCount - 1) / 2;
    for (int i = 0; i < mDefaultGunCount; ++i) {
        GameObject& muzzle = gameObject().createChild(std::to_string(i));
        muzzle.transform().setLocalPosition({first + kMuzzleSpacing * static_cast<float>(i), 0});
        mBulletFireTranses.emplace_back(&muzzle);
    }
}

void Shooting::DressMainGun() {
    Resources& resources = Engine::current().resources();
    if (SpriteRenderer* ground = mGunGround.get())
        ground->setSprite(resources.sprite(kGunsAtlas, "GunGround" + std::to_string(mDefaultGunCount)));
    GameObject* gunPos = mGunPos.get();
    if (!gunPos) return;
    if (auto* gun = gunPos->getComponent<SpriteRenderer>())
        gun->setSprite(resources.sprite(kGunsAtlas, "Gun001LV" + std::to_string(mMainGunLv)));
    // The flashes belong to the gun sprite holder but the muzzles to this object, so positions are
    // matched through world coordinates.
    for (const Handle<GameObject>& muzzle : mBulletFireTranses)
        if (muzzle)
            if (GameObject* fire = resources.instantiate(kMuzzleEffect, gunPos, false))
                fire->transform().setPosition(muzzle->transform().position());
}

int Shooting::BulletDigit() const {
    // Levels 1 to 4 give digits 1 to 4 and level 5 starts again at 1, in step with the power
    // cycle.
    return mMainGunLv <= 0 ? 0 : (mMainGunLv - 1) % 4 + 1;
}

void Shooting::update(float dt) {
    const HeroManager::GameState state = HeroManager::CurrentState();
    using State = HeroManager::GameState;
    if (state == State::PAUSE || state == State::GAMEOVER || state == State::SUCCESS || state == State::RELIFE) return;
    mTimes += dt;
    if (mTimes < mCreateShootTime) return;
    // Time past the interval is dropped, so at most one volley leaves per frame: with a 0.1 s
    // interval and 0.03 s frames, shots come every 0.12 s.
    mTimes = 0;
    Shoot(mCurGunCount);
}

void Shooting::Shoot(int gunCount) {
    GameObject* placer = mBulletTransObj.get();
    if (!placer) return;
    placer->setParent(&gameObject(), false);
    const std::string bullet = "bullet0" + std::to_string(BulletDigit());
    const std::vector<float>* offsets = volleyOffsets(gunCount);
    PoolManager& pools = Engine::current().pools();
    for (int i = 0; i < gunCount; ++i) {
        GameObject* shot = pools.spawn(HeroManager::kPool, bullet);
        // When the pool gives no bullet the volley ends here; those already placed keep flying.
        if (!shot) return;
        if (gunCount == 1) {
            shot->transform().setPosition(transform().position());
        } else if (offsets) {
            // Setting the offset on a child and reading back its world position makes the volley
            // spread follow the gun's own transform.
            placer->transform().setLocalPosition({(*offsets)[static_cast<size_t>(i)], 0});
            shot->transform().setPosition(placer->transform().position());
        }
        shot->transform().setRotation(transform().rotation());
        if (auto* move = shot->getComponent<BulletMove>()) {
            move->setIsHero(true);
            // The bonus is a percentage and the result is truncated: power 14 with a bonus of 25
            // gives 17.5, stored as 17.
            move->setPower(static_cast<int>((mAddMainGunCount * 0.01 + 1) * mPower));
        }
    }
}

}  // namespace gb

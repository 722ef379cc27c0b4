#pragma once

#include <vector>

#include "core/UpgradeType.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "road/GunArt.h"

namespace gb {

class GameObject;
class SpriteRenderer;

// One gun of the player's car: fires automatically every createShootTime seconds (not in PAUSE, GAMEOVER,
// SUCCESS and RELIFE), with damage and barrels set by the gun's upgrade level: four levels per barrel, the damage
// cycling 10, 12, 14, 16 within them, plus the car's percent bonus.
class Shooting : public Component {
public:
    static constexpr const char* kGunsAtlas = GunArt::kAtlas;
    static constexpr const char* kMuzzleEffect = "Effects/bulletFire";

    UpgradeType curUpgradeType() const { return mCurUpgradeType; }
    void setCurUpgradeType(UpgradeType type) { mCurUpgradeType = type; }
    // The gun sprite holder and the base renderer (main gun only); either may be unset.
    void setGunPos(GameObject* gunPos);
    void setGunGround(SpriteRenderer* ground);

    int power() const { return mPower; }
    int mainGunLv() const { return mMainGunLv; }
    int curGunCount() const { return mCurGunCount; }
    void setCurGunCount(int count) { mCurGunCount = count; }
    int defaultGunCount() const { return mDefaultGunCount; }
    int addMainGunCount() const { return mAddMainGunCount; }
    float createShootTime() const { return mCreateShootTime; }
    float defaultCreateShootTime() const { return mDefaultCreateShootTime; }
    void setDefaultCreateShootTime(float seconds) { mDefaultCreateShootTime = seconds; }
    // The muzzle points, left to right.
    const std::vector<Handle<GameObject>>& bulletFireTranses() const { return mBulletFireTranses; }

    // Fires gunCount bullets side by side.
    void Shoot(int gunCount);

    void start() override;
    void update(float dt) override;

private:
    void CreateMuzzles();
    void DressMainGun();
    // The template digit of this gun's bullets: 0 at level 0, then 1..4 cycling.
    int BulletDigit() const;

    UpgradeType mCurUpgradeType = UpgradeType::MAINGUN;
    Handle<GameObject> mGunPos;
    Handle<SpriteRenderer> mGunGround;
    Handle<GameObject> mBulletTransObj;
    std::vector<Handle<GameObject>> mBulletFireTranses;
    int mPower = 0;
    int mMainGunLv = 0;
    int mCurGunCount = 1;
    int mDefaultGunCount = 1;
    int mAddMainGunCount = 0;
    float mCreateShootTime = 0.1f;
    float mDefaultCreateShootTime = 0.1f;
    float mTimes = 0;
};

}  // namespace gb

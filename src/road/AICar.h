#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "road/AITYPE.h"
#include "road/HeroManager.h"

namespace gb {

class Transform;

// An enemy car of the road: drives down, may aim and fire at the player car, shows its health bar once hurt,
// and at zero health explodes, counts as destroyed and acts by its kind (drops, the boss's win, ...).
class AICar : public Component {
public:
    static constexpr const char* kEnemyBullet = "AI_bullet02";
    // The player car's contact layers as enemies meet them.
    static constexpr int kBulletLayer = HeroManager::kBulletLayer;
    static constexpr int kCarLayer = HeroManager::kLethalLayer;
    static constexpr int kKillerLayer = HeroManager::kKillerLayer;
    static constexpr int kDespawnLayer = HeroManager::kDespawnLayer;
    static constexpr float kBottom = -25;

    std::string diamondPath = "Diamond";
    std::string oilExplosionPath = "OilExplosion";
    AITYPE curEnemyType = AITYPE::ENEMY;
    Handle<Transform> shootPos;
    Handle<GameObject> bloodManager;
    Handle<Transform> lan;
    float speed = 1;
    int maxBlood = 100;
    bool isShoot = false;
    float shootTimes = 0;
    float createShootTime = 1;

    int curBlood() const { return mCurBlood; }
    void setCurBlood(int value);

    void CarUpdate(Vec2 target);
    void Shoot();

    // Full health as soon as it exists: a contact may come before its first frame.
    void awake() override;
    void update(float dt) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerStay2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

private:
    void Destroyed();
    void Drop(const std::string& templatePath);
    void Aim(Vec2 target, float dt);
    // The other car when it sits on this car's layer and this car is the higher one.
    AICar* LowerCarOnLayer(Collider2D& other) const;
    void PushUp(float by);
    void Flash(float dt);

    int mCurBlood = 0;
    float mFlashLeft = 0;
};

}  // namespace gb

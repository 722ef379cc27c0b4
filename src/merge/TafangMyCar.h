#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Door;
class GameObject;
class RectTransform;
class Text;
class TafangUIManager;
class Transform;

// A war car on the battle strip (pooled object "TafangMyCar"): keeps its place in the formation, turns towards
// its enemy and fires volleys that way.
class TafangMyCar : public Component {
public:
    static inline int bulletCount = 1;  // shared by every war car: the car initialised last sets the volley size

    // Spread of a two-bullet volley (anchored units either side) and fan of a three-bullet one (degrees).
    static constexpr float kDoubleSpread = 10;
    static constexpr float kFanAngle = 20;
    // Interval between the two shots of a pair (skill DoubleBullet).
    static constexpr float kPairInterval = 0.05f;
    // The widest turn towards an enemy (degrees either side of straight up).
    static constexpr float kMaxTurn = 60;

    Handle<RectTransform> bulletPos;
    Handle<Text> lvText;
    Handle<GameObject> boostGlow;  // the trail behind the car while the speed boost runs
    Handle<Transform> ai;
    Handle<Door> door;
    int place = 0;  // in the formation, chosen when the car is sent in
    float times = 0;
    bool isOutBullet = false, isDoubleBullet = false, isPower = false;
    std::string power;
    bool isCritCar = false, isCritPersent = false, mIsCrit = false, isCross = false, isIce = false,
         isShootSpeed = false;
    float lastSpeed = 0.5f;
    bool isMain = true;
    float createBulletTime = 0.5f;

    // Resource path of a car's bullet template: "TafangMyCar/bullet" + car id (made once per id, main thread).
    static const std::string& BulletPath(int carID);

    // Called by the garage when the car is sent into battle.
    void Init();
    void CreateBullet(int count);
    RectTransform* CreateBullet();

    void update(float dt) override;

private:
    int carID() const;
    void ApplySkill(int skill);
    void Fire(float dt);
    void Aim(float dt);
    void PickTarget(TafangUIManager& manager);
    // Turns the car by a share t of the way towards the target, keeping its badge upright.
    void TurnTowards(const Transform& target, float t);
};

}  // namespace gb

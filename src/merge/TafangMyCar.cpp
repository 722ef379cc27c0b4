/*
 * Drives one war car in battle. Init resets the car and applies its stored skill, then update runs
 * Fire and Aim on each frame that is not paused. Fire counts time up to createBulletTime and
 * launches a volley, in which each bullet gets its own power and critical roll. Aim keeps a living
 * enemy as target and eases the car towards it, and bullets leave at the car's current angle. The
 * garage slot behind door supplies the car id, and without one the car does not fire.
 */
#include "merge/TafangMyCar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "core/ComputeStringInt.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/ScaledIntPart.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "merge/Door.h"
#include "merge/TafangBullet.h"
#include "merge/TafangUIManager.h"
#include "merge/WarCarFormation.h"

namespace gb {
namespace {

constexpr int kCritChanceBonus = 50;
constexpr float kTurnRate = 4;  // share of the turn towards its enemy a car makes per second
constexpr float kDegreesPerRadian = 57.29578f;

// These numbers are read from the settings, so changing one would turn stored skills into others.
enum CarSkill {
    kNoSkill = 0,
    AddBullet = 1,
    AngleBullet = 2,
    AttactBullet = 3,
    Crit = 4,
    CritPersent = 5,
    CrossBullet = 6,
    DoubleBullet = 7,
    IceBullet = 8,
    OutBullet = 9,
    SpeedBullet = 10
};

// A car that already faces its enemy keeps its placement (and its children's) worked out.
void turnTo(Transform& transform, float degrees) {
    // Comparing bits skips the write only for an identical value, and a NaN equals itself here,
    // unlike with ==.
    if (std::bit_cast<std::uint32_t>(transform.localRotation()) != std::bit_cast<std::uint32_t>(degrees))
        transform.setLocalRotation(degrees);
}

}  // namespace

// The returned reference stays valid as the map grows, because unordered_map does not move its
// elements on a rehash.
const std::string& TafangMyCar::BulletPath(int carID) {
    static std::unordered_map<int, std::string> paths;
    auto it = paths.find(carID);
    if (it == paths.end()) it = paths.emplace(carID, "TafangMyCar/bullet" + std::to_string(carID)).first;
    return it->second;
}

int TafangMyCar::carID() const {
    return door ? door->carID() : 0;
}

// Cars are pooled, so whatever the last battle left must be reset here. ApplySkill has to come
// after the resets, which would otherwise wipe the skill's flags and bullet count.
void TafangMyCar::Init() {
    bulletCount = 1;
    const int id = carID();
    if (id == 0) Log::error("TafangMyCar: sent into battle without a garage slot; it will not fire");
    lastSpeed = createBulletTime = DataInst<UserInfo>::Inst().shootSpeed(id);
    times = 0;
    isMain = true;
    isOutBullet = isDoubleBullet = isPower = isCritCar = isCritPersent = isCross = isIce = isShootSpeed = false;
    ApplySkill(Engine::current().settings().getInt(UserInfo::CarSkillKey(id), 0));
    if (lvText) lvText->setText(std::to_string(id));
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    place = manager && door ? WarCarFormation::FreePlace(*manager, *door) : 0;
    if (RectTransform* self = rectTransform()) self->setAnchoredPosition(WarCarFormation::Place(place));
    transform().setLocalRotation(0);
    if (lvText) lvText->transform().setLocalRotation(0);
}

void TafangMyCar::ApplySkill(int skill) {
    switch (skill) {
        case AddBullet:
            bulletCount = 2;
            break;
        case AngleBullet:
            bulletCount = 3;
            break;
        case AttactBullet:
            isPower = true;
            break;
        case Crit:
            isCritCar = true;
            break;
        case CritPersent:
            isCritPersent = true;
            break;
        case CrossBullet:
            isCross = true;
            break;
        case DoubleBullet:
            isDoubleBullet = true;
            break;
        case IceBullet:
            isIce = true;
            break;
        case OutBullet:
            isOutBullet = true;
            break;
        case SpeedBullet:
            isShootSpeed = true;
            // Only lastSpeed is halved, not createBulletTime. With a shootSpeed of 0.5 the first
            // volley still comes after 0.5 s and the later ones every 0.25 s.
            lastSpeed = DataInst<UserInfo>::Inst().shootSpeed(carID()) * 0.5f;
            break;
        case kNoSkill:
            break;
        default:
            Log::warning("TafangMyCar: stored " + UserInfo::CarSkillKey(carID()) + " " + std::to_string(skill) +
                         " is not a skill; none");
            break;
    }
}

void TafangMyCar::update(float dt) {
    const UserInfo& user = DataInst<UserInfo>::Inst();
    // Set before the pause check, so the glow follows the game speed even while the car stands
    // still.
    if (boostGlow) boostGlow->setActive(user.gameSpeed > 1);
    if (user.isPause) return;
    Fire(dt);
    Aim(dt);
}

void TafangMyCar::Fire(float dt) {
    times += dt;
    if (times < createBulletTime || carID() == 0) return;
    // Time beyond the interval is dropped, so a long frame fires one volley and not several.
    times = 0;
    CreateBullet(bulletCount);
    if (isDoubleBullet) {
        // isMain starts true, so the first shot stands alone and pairs follow. With a shootSpeed
        // of 0.5, shots come at about 0.5, 1.0, 1.05, 1.55 and 1.6 s.
        createBulletTime = isMain ? DataInst<UserInfo>::Inst().shootSpeed(carID()) : kPairInterval;
        isMain = !isMain;
    } else {
        createBulletTime = lastSpeed;
    }
}

void TafangMyCar::Aim(float dt) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return;
    // A frame of 0.02 s at game speed 1 turns the car by 0.08 of the remaining angle. The cap at 1
    // stops a long frame from overshooting.
    const float t = std::min(1.0f, dt * kTurnRate * static_cast<float>(DataInst<UserInfo>::Inst().gameSpeed));
    if (!ai || !ai->gameObject().activeInHierarchy()) PickTarget(*manager);
    // Checked again because PickTarget may have found no enemy, or one that is inactive.
    if (ai && ai->gameObject().activeInHierarchy()) TurnTowards(*ai, t);
}

void TafangMyCar::PickTarget(TafangUIManager& manager) {
    // Handles of destroyed enemies are dropped first, so that they cannot be drawn.
    std::erase_if(manager.aiCars, [](const Handle<Transform>& t) { return !t; });
    if (manager.aiCars.empty()) {
        ai = nullptr;
        return;
    }
    // Cars choose among the first enemies in the list, as many as there are war cars: 3 cars and
    // 10 enemies give indices 0 to 2. The minimum of 1 keeps the range from being empty.
    const int choices = std::min(std::max(manager.warCarCount(), 1), static_cast<int>(manager.aiCars.size()));
    ai = manager.aiCars[static_cast<size_t>(Engine::current().random().range(0, choices))];
}

void TafangMyCar::TurnTowards(const Transform& target, float t) {
    const Vec2 way = target.position() - transform().position();
    // Taking x before y measures the angle from straight up, and the minus sign makes a target on
    // the right negative. An offset of (1, 1) gives -45 degrees; from 0 with t = 0.08 the car
    // turns to -3.6.
    const float aim = std::clamp(-std::atan2(way.x, way.y) * kDegreesPerRadian, -kMaxTurn, kMaxTurn);
    const float now = transform().localRotation();
    const float turned = now + (aim - now) * t;
    turnTo(transform(), turned);
    if (lvText) turnTo(lvText->transform(), -turned);
}

void TafangMyCar::CreateBullet(int count) {
    if (!bulletPos) return;
    const Vec2 muzzle = bulletPos->position();
    const int shots = std::clamp(count, 1, 3);
    for (int i = 0; i < shots; ++i) {
        RectTransform* rt = CreateBullet();
        // A bullet that cannot be made ends the rest of the volley.
        if (!rt) return;
        rt->setPosition(muzzle);
        rt->setLocalRotation(transform().localRotation());
        if (shots == 2)
            rt->setAnchoredPosition(rt->anchoredPosition() + Vec2{i == 0 ? -kDoubleSpread : kDoubleSpread, 0});
        // The fan is centred on the car's own angle: at -10 degrees the three bullets leave at 10,
        // -10 and -30.
        if (shots == 3) rt->setLocalRotation(transform().localRotation() + kFanAngle * static_cast<float>(1 - i));
    }
}

RectTransform* TafangMyCar::CreateBullet() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    GameObject* parent = manager && manager->myCarsParent ? &manager->myCarsParent->gameObject() : nullptr;
    const int id = carID();
    GameObject* spawned = Engine::current().pools().spawn("Cars", BulletPath(id), parent);
    auto* bullet = spawned ? spawned->getComponent<TafangBullet>() : nullptr;
    if (!bullet) return nullptr;
    UserInfo& user = DataInst<UserInfo>::Inst();
    power = user.Power(id);
    if (isPower) power = (ComputeStringInt(power) * ComputeStringInt(2)).ToString();
    // The roll below is 0 to 99, so the chance is in percent: 10 with the bonus makes 60, and 100
    // or more always hits critically.
    const int chance = user.critPercent() + (isCritPersent ? kCritChanceBonus : 0);
    mIsCrit = Engine::current().random().range(0, 100) < chance;
    if (mIsCrit) {
        // The skill's doubling comes before this factor. A power of 10 doubles to 20, and with
        // addCrit 0.5 and isCritCar the factor 3.5 makes it 70.
        const float factor = user.addCrit() + (isCritCar ? 1.0f : 0.0f) + 2.0f;
        power = ScaledIntPart::Of(power, factor);
    }
    // Each of these fields is written for every shot, since a pooled bullet may still carry
    // another car's values.
    bullet->isCross = isCross;
    bullet->power = power;
    bullet->isCrit = mIsCrit;
    bullet->isOut = isOutBullet;
    bullet->isIce = isIce;
    bullet->carID = id;
    SoundManager::Play(bullet->shootClip, 0.2f);
    return spawned->rectTransform();
}

}  // namespace gb

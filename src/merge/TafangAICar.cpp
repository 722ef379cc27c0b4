/*
 * Moves an enemy car, applies hits to it and settles its death. Contacts arrive in
 * onTriggerEnter2D, and bullets and oil blasts both go through setCurBlood, which redraws the bar
 * and, at zero or below, destroys the car and then pays for it. A missile calls DestroyEnermy
 * directly, so that death pays nothing. Health and damage are kept as decimal text because they
 * can outgrow the built-in number types. mIsDead makes a death count once, and it is cleared only
 * when the pool hands the car out again.
 */
#include "merge/TafangAICar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/ComputeStringFloat.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/NumberTool.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/Door.h"
#include "merge/TafangBullet.h"
#include "merge/TafangMissile.h"
#include "merge/TafangMyCar.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

// The value of a number's text as strtod reads it, without strtod's locale and white-space handling for text that
// is just the number (all a hit writes).
double textValue(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with anything after the number, or a value beyond a double's range, falls through to
    // strtod. The latter then gives infinity, which sends bloodShare to its exact division.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    return std::strtod(text.c_str(), nullptr);
}

// The blood bar's share: a float cannot show more than the values' leading digits, so values a double holds are
// divided as doubles (no big-number division on every hit); longer ones take the exact quotient. whole is
// textValue(max).
float bloodShare(const std::string& cur, const std::string& max, double whole) {
    const double part = textValue(cur);
    // "25" of "100" gives 0.25. Infinite values are kept out because their quotient would be
    // useless as a share.
    if (std::isfinite(part) && std::isfinite(whole) && whole != 0) return static_cast<float>(part / whole);
    const ComputeStringFloat fraction = ComputeStringFloat(cur) / ComputeStringFloat(max);
    return std::strtof(fraction.ToString().c_str(), nullptr);
}
constexpr float kBurstAngles[] = {45, 135, 225, 315};
constexpr float kOilBlastRotation = 60;
constexpr float kHitRotation = 90;

GameObject* parentOf(const Handle<Transform>& transform) {
    return transform ? &transform->gameObject() : nullptr;
}

}  // namespace

void TafangAICar::awake() {
    setCurBlood(maxBlood);
}

void TafangAICar::onSpawned() {
    // A pooled car keeps its fields, so without this a reused one would count as dead and ignore
    // hits.
    mIsDead = false;
}

void TafangAICar::Init() {
    setIsIce(false);
    iceTime = 1;
}

bool TafangAICar::isOil() const {
    // The kind is read from the object's name, case included, so renaming a tanker's object
    // changes how it dies.
    return gameObject().name().find("Oil") != std::string::npos;
}

void TafangAICar::setIsIce(bool value) {
    mIsIce = value;
    // Restarts the full second on each call, so repeated ice hits extend the freeze but do not add
    // up.
    iceTime = 1;
    if (iceImage) iceImage->setActive(value);
}

void TafangAICar::setCurBlood(const std::string& value) {
    mCurBlood = value;
    ShowBlood();
    // Damage may exceed the health left: 30 - 45 gives "-15", so a minus sign counts as death just
    // as "0" does. Other spellings of zero, such as "0.0", do not.
    const bool dies = value.find('-') != std::string::npos || value == "0";
    if (!dies || mIsDead) return;
    // Marks the car dead before paying, so a later call that again finds no health returns above
    // and cannot pay twice.
    DestroyEnermy(false, isOil());
    PayKill();
}

const TafangAICar::MaxBloodView& TafangAICar::maxBloodView() {
    // maxBlood is a public field with no setter to hook into, so the cached text is compared to
    // notice a change.
    if (!mMaxBloodView || mMaxBloodView->text != maxBlood)
        mMaxBloodView =
            MaxBloodView{maxBlood, textValue(maxBlood), ComputeStringInt(maxBlood) == ComputeStringInt::Zero()};
    return *mMaxBloodView;
}

void TafangAICar::ShowBlood() {
    const MaxBloodView& max = maxBloodView();
    // With a maximum of zero there is no share to compute, and the bar keeps its last fill.
    if (bloodImage && !max.zero) bloodImage->setFillAmount(bloodShare(mCurBlood, max.text, max.value));
    if (bloodStr) bloodStr->setText(NumberTool::NumFormat(mCurBlood) + "/" + NumberTool::NumFormat(maxBlood));
}

// A kill pays maxBlood × (1 + addMoneyPersent) × gameMoney coins and, after the tutorial,
// maxBlood × (1 + addExpPersent) experience; the bonus fractions count from their first level.
void TafangAICar::PayKill() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return;
    UserInfo& user = DataInst<UserInfo>::Inst();
    const ComputeStringFloat blood(maxBlood);
    // With 100 health, a bonus of 0.5 and gameMoney of 2, the kill pays 100 × 1.5 × 2 = 300 coins.
    // IntPart drops any fraction.
    const ComputeStringFloat coins = blood * (1.0f + user.addMoneyPersent()) * ComputeStringFloat(user.gameMoney);
    manager->AddCoin(ComputeStringInt(coins.IntPart()));
    FlyCoin(*manager);
    if (manager->studyIndex() < manager->endStudyIndex) return;
    const ComputeStringFloat exp = blood * (1.0f + user.addExpPersent());
    manager->setExp((ComputeStringInt(manager->exp()) + ComputeStringInt(exp.IntPart())).ToString());
}

void TafangAICar::FlyCoin(TafangUIManager& manager) {
    Transform* counter = manager.moneyText ? &manager.moneyText->transform() : nullptr;
    // The coin is placed under the counter's own parent so that it flies in the same layer as its
    // goal.
    GameObject* layer = counter ? counter->gameObject().parent() : nullptr;
    if (!layer) return;
    PoolManager& pools = Engine::current().pools();
    pools.spawn(TafangUIManager::kPool, kCoinBurstPath, layer, transform().position());
    GameObject* coin = pools.spawn(TafangUIManager::kPool, kCoinFlyPath, layer, transform().position());
    if (!coin) return;
    // The coin may be gone before the flight ends; the handle then tests false and nothing is
    // returned to the pool.
    Handle<GameObject> flying = coin;
    Tweens::position(coin->transform(), counter->position(), kCoinFlyTime).onComplete([flying] {
        if (flying) Engine::current().pools().despawn(flying.get());
    });
}

void TafangAICar::DestroyEnermy(bool isMissile, bool isOil) {
    if (mIsDead) return;
    mIsDead = true;
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    GameObject* parent = manager ? parentOf(manager->aiCarsParent) : nullptr;
    PoolManager& pools = Engine::current().pools();
    // Read before the car goes back to its pool, since the blast must appear where it died.
    const Vec2 at = transform().position();
    if (isOil) {
        if (GameObject* blast = pools.spawn(TafangUIManager::kPool, "Effects/TafangBlast_Oil", parent, at)) {
            blast->transform().setLocalRotation(kOilBlastRotation);
            // Set both ways because a pooled blast keeps the state of its last use. With the
            // collider off, the blast is only an effect and touches no other enemy.
            if (auto* collider = blast->getComponent<BoxCollider2D>()) collider->setEnabled(!isMissile);
        }
        SoundManager::Play(SoundManager::AudioClips::oilBlast, 0.5f);
        Engine::current().platform().vibrate();
    } else {
        pools.spawn(TafangUIManager::kPool, "Effects/TafangBlast", parent, at);
        SoundManager::Play(SoundManager::AudioClips::blast, 0.5f);
    }
    if (gameObject().activeSelf()) pools.despawn(&gameObject());
    // Also sweeps out handles whose object no longer exists, so the list does not grow with stale
    // entries.
    if (manager)
        std::erase_if(manager->aiCars, [this](const Handle<Transform>& t) { return !t || t.get() == &transform(); });
}

void TafangAICar::update(float dt) {
    if (DataInst<UserInfo>::Inst().isPause) return;
    if (mIsIce) {
        iceTime -= dt;
        if (iceTime <= 0) setIsIce(false);
    } else {
        transform().translate({0, -kSpeed * dt});
    }
    // Checked for frozen cars too, and repeated each frame while the car stays this low, so
    // CreateMissile has to cope with repeated calls.
    if (rectTransform() && rectTransform()->anchoredPosition().y <= kMissileHeight)
        if (TafangUIManager* manager = GameInst<TafangUIManager>::Inst()) manager->CreateMissile();
}

void TafangAICar::onTriggerEnter2D(Collider2D& other) {
    if (mIsDead) return;
    GameObject& object = other.gameObject();
    // A missile kill passes false for oil, so even a tanker ends in a plain blast. An oil blast
    // sets the health to zero instead, so the victim pays, and a tanker caught in it sets off its
    // own blast.
    if (auto* bullet = object.getComponent<TafangBullet>())
        TakeHit(*bullet);
    else if (object.layer() == TafangMissile::kLayer)
        DestroyEnermy(true, false);
    else if (object.layer() == kOilBlastLayer)
        setCurBlood("0");
}

void TafangAICar::TakeHit(TafangBullet& bullet) {
    const Vec2 hitAt = bullet.transform().position();  // before the bullet goes back to its pool
    power = bullet.power;
    // This may kill the car and return it to the pool. The steps below still run, so they rely
    // only on the bullet, the saved position and this object's fields.
    setCurBlood((ComputeStringInt(mCurBlood) - ComputeStringInt(power)).ToString());
    SoundManager::Play(SoundManager::AudioClips::ATTACTED, 0.5f);
    // Must come before the despawn, because the pieces copy their path, position and hit from this
    // bullet.
    if (bullet.isOut) BurstBullet(bullet);
    // A crossing bullet flies on to further enemies. The active check avoids returning a bullet
    // twice when it touches two cars at once.
    if (!bullet.isCross && bullet.gameObject().activeSelf()) Engine::current().pools().despawn(&bullet.gameObject());
    if (bullet.isIce) setIsIce(true);
    isCrit = bullet.isCrit;
    ShowHit(hitAt);
}

void TafangAICar::BurstBullet(const TafangBullet& bullet) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    GameObject* parent = manager ? parentOf(manager->myCarsParent) : nullptr;
    const std::string& path = TafangMyCar::BulletPath(bullet.carID);
    const Vec2 at = bullet.transform().position();
    for (float angle : kBurstAngles) {
        GameObject* spawned = Engine::current().pools().spawn(TafangUIManager::kPool, path, parent, at);
        auto* burst = spawned ? spawned->getComponent<TafangBullet>() : nullptr;
        if (!burst) continue;
        spawned->transform().setLocalRotation(angle);
        burst->CopyHit(bullet);
        // Set after CopyHit so that a piece cannot burst in its turn; otherwise one bullet would
        // become 4, then 16.
        burst->isOut = false;
    }
}

void TafangAICar::ShowHit(Vec2 at) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    GameObject* parent = manager ? parentOf(manager->myCarsParent) : nullptr;
    GameObject* effect = Engine::current().pools().spawn(TafangUIManager::kPool, "AttackedEft", parent, at);
    if (!effect) return;
    effect->transform().setLocalRotation(kHitRotation);
    GameObject* label = effect->child(0);
    auto* text = label ? label->getComponent<Text>() : nullptr;
    if (!text) return;
    // Text, colour and size are all set for both kinds of hit, since a pooled label still has the
    // look of its last use.
    text->setText(isCrit ? NumberTool::NumFormat(power) + "!" : NumberTool::NumFormat(power));
    text->setColor(isCrit ? kCritNumber : kHitNumber);
    text->setFontSize(isCrit ? kCritNumberSize : kHitNumberSize);
}

// A tap on the enemy stores it as the ai of each war car standing at a door. Doors of another type
// or without a car are skipped.
void TafangAICar::onPointerDown(const PointerEventData& /*data*/) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return;
    for (const Handle<Door>& door : manager->doors) {
        if (!door || door->curDoorType != Door::DoorType::WarCar || !door->warCar) continue;
        if (auto* car = door->warCar->getComponent<TafangMyCar>()) car->ai = &transform();
    }
}

}  // namespace gb

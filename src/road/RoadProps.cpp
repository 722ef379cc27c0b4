/*
 * Applies a collected pickup to the run and later ends the timed ones. SetProp chooses the effect
 * by type: coins and score go to the head-up display, other values to the shared UserInfo or the
 * hero. SPEEDUP, MAGNET, DOUBLE and HURTUP also pass through ShowStrip, which keeps one strip per
 * type in a handle and arms it again on a repeat. EndPowerUp takes back what those four set.
 */
#include "road/RoadProps.h"

#include <algorithm>
#include <limits>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "road/HeroManager.h"
#include "road/MatchUIManger.h"
#include "road/RoadPool.h"
#include "road/Shooting.h"
#include "road/Timestrip.h"

namespace gb {
namespace {

constexpr float kSpeedUpAlpha = 0.7f;
constexpr float kSpeedUpFade = 0.5f;

// The run's coin total lives in the display, so without one the coins are dropped.
void addCoins(int amount) {
    if (MatchUIManger* hud = MatchUIManger::inst())
        hud->setCoinCount(RoadProps::SaturatingAdd(hud->coinCount(), amount));
}

void addScore() {
    if (MatchUIManger* hud = MatchUIManger::inst()) hud->setScore(RoadProps::SaturatingAdd(hud->score(), 1));
}

// Counts from the default rather than the current number, so repeated HURTUPs do not stack: with a
// default of 2, extra 1 gives 3 each time and extra 0 returns to 2.
void setMainGunExtra(int extra) {
    HeroManager* hero = HeroManager::Inst();
    if (Shooting* gun = hero ? hero->mainGunShooting() : nullptr) gun->setCurGunCount(gun->defaultGunCount() + extra);
}

SpriteRenderer* speedUpRenderer() {
    HeroManager* hero = HeroManager::Inst();
    GameObject* effect = hero ? hero->speedUpEffectObj() : nullptr;
    return effect ? effect->getComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

// The sum is formed in long long, where two ints cannot overflow, and clamped before narrowing:
// 2147483647 + 1 stays 2147483647.
int RoadProps::SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Returns a reference so that callers can fill or clear the slot. HURTUP is served by the default
// branch, so pass only the four timed types.
Handle<GameObject>& RoadProps::StripSlot(PropType type) {
    UserInfo& info = user();
    switch (type) {
        case PropType::SPEEDUP:
            return info.speedUpStripTrans;
        case PropType::MAGNET:
            return info.magnetstrip;
        case PropType::DOUBLE:
            return info.doubleStripTrans;
        default:
            return info.hutupStrip;
    }
}

// Only empties the strip handles and does not despawn the strips; the next timed pickup of each
// type then makes a new one.
void RoadProps::ResetRunValues() {
    UserInfo& info = user();
    info.carSpeed = 1;
    info.addMoneyCount = 1;
    info.isMagnet = false;
    for (PropType type : {PropType::SPEEDUP, PropType::MAGNET, PropType::DOUBLE, PropType::HURTUP})
        StripSlot(type) = nullptr;
}

GameObject* RoadProps::CreatStrip() {
    MatchUIManger* hud = MatchUIManger::inst();
    GameObject* parent = hud ? hud->timeStripParent() : nullptr;
    if (!parent) {
        Log::error("CreatStrip: the battle display has no strip parent");
        return nullptr;
    }
    return RoadPool::Spawn(kStripTemplate, std::nullopt, parent);
}

// Callers use shownAgain to play a sound once per showing: a first magnet sets it true, while a
// second one with the strip still active leaves it false and only arms the time anew. The result
// is null when there is no strip or it lacks a Timestrip.
Timestrip* RoadProps::ShowStrip(PropType type, std::string_view sprite, float seconds, bool& shownAgain) {
    Handle<GameObject>& slot = StripSlot(type);
    shownAgain = false;
    if (!slot) {
        slot = CreatStrip();
        shownAgain = static_cast<bool>(slot);
    } else if (!slot->activeSelf()) {
        slot->setActive(true);
        shownAgain = true;
    }
    Timestrip* strip = slot ? slot->getComponent<Timestrip>() : nullptr;
    if (!strip) return nullptr;
    if (Image* picture = strip->propImage())
        picture->setSprite(Engine::current().resources().sprite(kPropsAtlas, sprite));
    strip->setCurPropType(type);
    strip->Arm(seconds);
    // Switched both ways because a pooled strip may have served another type before.
    if (Text* multiplier = strip->doubleText()) multiplier->gameObject().setActive(type == PropType::DOUBLE);
    return strip;
}

void RoadProps::StartSpeedUp() {
    bool shownAgain = false;
    ShowStrip(PropType::SPEEDUP, "SpeedUp", user().speedUpTime, shownAgain);
    SoundManager* sound = GameInst<SoundManager>::Inst();
    // A repeat during a running speed-up leaves the long sound as it is.
    if (shownAgain && sound) sound->PlayLongSound(SoundManager::AudioClips::SPEEDUP, 1);
    // Set, not multiplied, so repeated speed-ups never go beyond 2.
    user().carSpeed = 2;
    HeroManager* hero = HeroManager::Inst();
    if (!hero) return;
    if (SpriteRenderer* effect = speedUpRenderer()) {
        Tweens::killAll(effect->gameObject());  // a fade of the last speed-up must not hide this one
        effect->gameObject().setActive(true);
        // Restores the alpha that the fade in EndPowerUp lowers to 0.
        effect->setColor(Color{1, 1, 1, kSpeedUpAlpha});
    }
    hero->setIsSpeedUp(true);
    user().UpdateEventCounter(UserInfo::EventCounter::SPEEDUP, 1);
}

// Each handled type earns one point at the end; an unknown type returns early and earns none. The
// timed effects still apply when no strip could be shown.
void RoadProps::SetProp(PropType type) {
    UserInfo& info = user();
    bool shownAgain = false;
    switch (type) {
        case PropType::DOLLAR:
            SoundManager::Play(SoundManager::AudioClips::MONEY);
            // After two DOUBLE pickups the multiplier is 4, so this adds 40 coins.
            addCoins(info.addMoneyCount * 10);
            break;
        case PropType::DOLLARS:
            SoundManager::Play(SoundManager::AudioClips::MOREMONEY);
            addCoins(info.addMoneyCount * 30);
            break;
        case PropType::SPEEDUP:
            StartSpeedUp();
            break;
        case PropType::MAGNET:
            ShowStrip(type, "Magnet", info.magnetTime, shownAgain);
            if (shownAgain) SoundManager::Play(SoundManager::AudioClips::MAGNET);
            info.isMagnet = true;
            info.UpdateEventCounter(UserInfo::EventCounter::MAGNET, 1);
            break;
        case PropType::DOUBLE: {
            Timestrip* strip = ShowStrip(type, "Double", info.doubleTime, shownAgain);
            if (shownAgain) SoundManager::Play(SoundManager::AudioClips::DOUBLEMONEY);
            // Grows 1, 2, 4 and so on up to 64, then stays there; the strip's text is set
            // afterwards so that it shows the new value.
            info.addMoneyCount = std::min(info.addMoneyCount * 2, kMaxMoneyCount);
            if (Text* multiplier = strip ? strip->doubleText() : nullptr)
                multiplier->setText("X" + std::to_string(info.addMoneyCount));
            if (Animator* animator = strip ? strip->getComponent<Animator>() : nullptr)
                animator->setTrigger("EatDoble");
            break;
        }
        case PropType::LIFEUP:
            SoundManager::Play(SoundManager::AudioClips::getBlood);
            if (HeroManager* hero = HeroManager::Inst())
                hero->setCurblood(SaturatingAdd(hero->curblood(), info.treatCount));
            info.UpdateEventCounter(UserInfo::EventCounter::HEART, 1);
            break;
        case PropType::HURTUP:
            ShowStrip(type, "HurtUp", info.hurtTime, shownAgain);
            if (shownAgain) SoundManager::Play(SoundManager::AudioClips::getUpgrade);
            setMainGunExtra(1);
            info.UpdateEventCounter(UserInfo::EventCounter::HURT, 1);
            break;
        case PropType::DIAMOND:
            SoundManager::Play(SoundManager::AudioClips::DIAMOND);
            info.setMyDiamond(SaturatingAdd(info.myDiamond(), 1));
            break;
        default:
            return;
    }
    addScore();
}

// Values go back at once, but after a speed-up the hero's flag stays set until the effect has
// faded.
void RoadProps::EndPowerUp(PropType type) {
    UserInfo& info = user();
    switch (type) {
        case PropType::SPEEDUP: {
            info.carSpeed = 1;
            if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->StopLongSound();
            SpriteRenderer* effect = speedUpRenderer();
            // With no effect to fade there is no tween to clear the flag, so it is cleared here.
            if (!effect) {
                if (HeroManager* hero = HeroManager::Inst()) hero->setIsSpeedUp(false);
                break;
            }
            // The callbacks run over the next half second, in which the renderer may be destroyed,
            // so they hold a handle and test it each time.
            Handle<SpriteRenderer> target(effect);
            Tweens::floatTo(
                effect->gameObject(), [target] { return target ? target->color().a : 0.0f; }, 0.0f, kSpeedUpFade,
                [target](float a) {
                    if (target) target->setColor(target->color().withAlpha(a));
                })
                .onComplete([target] {
                    if (target) target->gameObject().setActive(false);
                    // Looked up afresh, since the hero may have gone or changed during the fade.
                    if (HeroManager* hero = HeroManager::Inst()) hero->setIsSpeedUp(false);
                });
            break;
        }
        case PropType::MAGNET:
            info.isMagnet = false;
            break;
        case PropType::DOUBLE:
            info.addMoneyCount = 1;
            break;
        case PropType::HURTUP:
            setMainGunExtra(0);
            break;
        default:
            break;
    }
}

}  // namespace gb

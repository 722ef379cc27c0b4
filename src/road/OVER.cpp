/*
 * Drives the counted revive window on top of ReviveWindow, which holds the resolve-once rule and
 * the movie revive. start() fills in the counts from the run's numbers or gives up at once when no
 * revive can be offered, and update() runs the countdown. Paying diamonds, giving up and running
 * out of time all end in the base class's Revive() or GiveUp().
 */
#include "road/OVER.h"

#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "road/RoadRun.h"
#include "road/UIManagerData.h"

namespace gb {

namespace {

constexpr int kEngineAdService = 7;
// The "/2" written in start() repeats this number, so the two must change together.
constexpr int kDiamondRevives = 2;

RunNumbers& Numbers() {
    // Stands in when there is no run, so callers can use the reference without a null check.
    static RunNumbers none;
    RunNumbers* numbers = RoadRun::Numbers();
    return numbers ? *numbers : none;
}

}  // namespace

void OVER::setIsOverTime(bool value) {
    mIsOverTime = value;
    if (!value && overTimeImage) overTimeImage->gameObject().setActive(false);
}

int OVER::DiamondPrice() const {
    // With 2 revives left the price is 2 + 1 - 2 = 1 diamond, and with 1 left it is 2.
    return kDiamondRevives + 1 - Numbers().diamondRelifeCount;
}

void OVER::start() {
    if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->StopBulletSound();
    const RunNumbers& numbers = Numbers();
    const UserConfig* config = GameInst<UserConfig>::Inst();
    if (numbers.movieRelifeCount <= 0 || (config && config->curADType() == kEngineAdService)) {
        if (movieButtonObj) movieButtonObj->setActive(false);
        if (numbers.diamondRelifeCount <= 0) {
            ClickCancel();
            return;
        }
    }
    if (numbers.diamondRelifeCount <= 0 && diamondButtonObj) diamondButtonObj->setActive(false);
    if (movieCountText) movieCountText->setText(std::to_string(numbers.movieRelifeCount) + "/1");
    if (diamondCountText) diamondCountText->setText(std::to_string(numbers.diamondRelifeCount) + "/2");
    InitData();
}

void OVER::InitData() {
    if (needCoin) needCoin->setText("X" + std::to_string(DiamondPrice()));
}

void OVER::update(float dt) {
    if (!mIsOverTime || resolved() || watching()) return;
    closeTimes -= dt;
    // The cast drops the fraction, so 4.98 shows as 4 and the whole last second shows 0.
    if (overTimeImage) overTimeImage->setText(std::to_string(std::max(0, static_cast<int>(closeTimes))));
    if (closeTimes <= 0) ClickCancel();
}

void OVER::ClickCoin() {
    if (resolved() || Numbers().diamondRelifeCount <= 0) return;
    setIsOverTime(false);
    const bool paid = DataInst<UserInfo>::Inst().SpendDiamond(DiamondPrice());
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (!paid) return;
    // Counted down only after the payment went through, and after DiamondPrice() was read, because
    // the price depends on this count.
    Numbers().diamondRelifeCount -= 1;
    ContinueSuccess();
}

void OVER::ContinueSuccess02() {
    if (!Resolve()) return;
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    Numbers().continueMatchIndex += 1;
    DataInst<UIManagerData>::Inst().PopUI("", true);
    RoadRun::HeroReLive();
}

void OVER::onDestroy() {
    // The check keeps an old window from clearing the pointer of a newer one.
    if (inst == this) inst = nullptr;
}

}  // namespace gb

/*
 * Polls whether the coin-gift video is ready and shows the button to match; a tap starts the video
 * and arms mWatching, which AdSuccess needs in order to pay.
 */
#include "road/MenuGift.h"

#include <limits>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "services/ADTYPE.h"
#include "services/AdsTest.h"
#include "services/AppLogger.h"

namespace gb {

void MenuGift::start() {
    if (GameObject* gift = giftObj.get()) gift->setActive(false);
    mIsGiftOld = false;
}

void MenuGift::update(float /*dt*/) {
    const UserConfig* config = GameInst<UserConfig>::Inst();
    // Under another ad type the button keeps its last state, which is hidden after start.
    if (!config || config->curADType() != static_cast<int>(ADTYPE::SCENE_NETWORK)) return;
    const AdsTest* ads = GameInst<AdsTest>::Inst();
    mIsGift = ads && ads->IsReady(kPlacement);
    if (mIsGift == mIsGiftOld) return;
    if (GameObject* gift = giftObj.get()) gift->setActive(mIsGift);
    mIsGiftOld = mIsGift;
}

void MenuGift::ClickGift() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    const AdsTest* ads = GameInst<AdsTest>::Inst();
    if (!ads || ads->isPlaying()) return;
    AdsTest::Watch(kPlacement);
    // Armed only if the video really started.
    mWatching = ads->isPlaying();
}

void MenuGift::AdSuccess() {
    if (!mWatching) return;
    // Cleared before paying, so a repeated success call pays nothing.
    mWatching = false;
    UserInfo& info = DataInst<UserInfo>::Inst();
    constexpr int kTop = std::numeric_limits<int>::max();
    // Compares against kTop − 200 because adding first could overflow; totals above that become
    // kTop.
    info.setMyCoin(info.myCoin() > kTop - kGiftCoins ? kTop : info.myCoin() + kGiftCoins);
    using Korvane::AppLogger;
    AppLogger::onReward("coin", kGiftCoins, AppLogger::kStage);
    AppLogger::onBalance("+coin", "gift", kGiftCoins, AppLogger::kStage);
}

}  // namespace gb

/*
 * Offers diamonds for a video and waits, hidden, for its outcome. ClickWatchAD requests the video
 * and sets mWatching, which the other two paths depend on. AdSuccess pays only while it is set,
 * and update removes the hint without payment once nothing is playing any more.
 */
#include "progression/WatchADTip.h"

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "progression/GetCoinTip.h"
#include "services/AdsTest.h"

namespace gb {

void WatchADTip::ClickWatchAD() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    AdsTest* ads = GameInst<AdsTest>::Inst();
    if (!ads || !ads->IsGetMoreDiamondAD()) {
        Log::info("WatchADTip: no video is ready");
        return;
    }
    AdsTest::WatchGetMoreDiamondAD();
    mWatching = true;
    // Hidden, not gone: the watched video still finds it.
    if (GameObject* panel = gameObject().child(0)) panel->setActive(false);
    if (Image* backdrop = getComponent<Image>()) backdrop->setEnabled(false);
}

void WatchADTip::ClickCloseWindow() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
}

void WatchADTip::update(float) {
    if (!mWatching) return;
    const AdsTest* ads = GameInst<AdsTest>::Inst();
    // A missing ads service counts as an ended video, so the hidden hint cannot wait forever.
    if (ads && ads->isPlaying()) return;
    Log::info("WatchADTip: the video ended unwatched; the hint closes without a reward");
    GameObject::destroy(&gameObject());
}

void WatchADTip::AdSuccess() {
    // Guards the balance: without a request from this hint the call changes nothing.
    if (!mWatching) {
        Log::warning("WatchADTip: a video this hint did not ask for pays nothing");
        return;
    }
    UserInfo& user = DataInst<UserInfo>::Inst();
    user.setMyDiamond(user.myDiamond() + mRewardDiamond);
    GetCoinTip::Open("GetDiamondTip", mRewardDiamond);
    GameObject::destroy(&gameObject());
}

}  // namespace gb

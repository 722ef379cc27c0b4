/*
 * Opens the reward window by name, writes the amount into its label and remembers the tip in a
 * process-wide handle, so that the next Open can destroy it before it shows another.
 */
#include "progression/GetCoinTip.h"

#include "core/DataInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace gb {
namespace {

Handle<GetCoinTip>& openTip() {
    static Handle<GetCoinTip> tip;
    return tip;
}

}  // namespace

GetCoinTip* GetCoinTip::Open(const std::string& windowName, int coinCount) {
    if (GetCoinTip* old = openTip().get()) GameObject::destroy(&old->gameObject());
    GameObject* window = DataInst<UserInfo>::Inst().OpenWindow(windowName);
    GetCoinTip* tip = window ? window->getComponent<GetCoinTip>() : nullptr;
    if (!tip) {
        Log::error("the reward tip UI/" + windowName + " is not available; " + std::to_string(coinCount) + " received");
        // A window without a GetCoinTip cannot show the amount, so it is removed rather than left
        // open.
        if (window) GameObject::destroy(window);
        return nullptr;
    }
    tip->setCoinCount(coinCount);
    openTip() = tip;
    return tip;
}

void GetCoinTip::setCoinCount(int coinCount) {
    mCoinCount = coinCount;
    if (Text* label = mGetCoinCount.get()) label->setText(std::to_string(coinCount));
}

void GetCoinTip::start() {
    // Repeats the write so that a label assigned after setCoinCount still gets the stored amount.
    setCoinCount(mCoinCount);
}

void GetCoinTip::ClickCloseWiondow() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
}

}  // namespace gb

#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "services/AdRewardTarget.h"

namespace gb {

// The menu's free-gift button (giftObj): shown while the scene network can play the coin-gift video, hidden
// otherwise. A tap plays the video; a watched video pays kGiftCoins once, a video closed early or failed pays
// nothing. Lives on an always-active menu object so that it keeps polling while the button is hidden.
class MenuGift : public Component, public AdRewardTarget {
public:
    static constexpr ADS kPlacement = ADS::GETCOIN;
    static constexpr int kGiftCoins = 200;

    void setGiftObj(GameObject* gift) { giftObj = gift; }
    bool isGift() const { return mIsGift; }

    // Plays the gift video unless one is on screen already.
    void ClickGift();
    ADS adPlacement() const override { return kPlacement; }
    void AdSuccess() override;

    void start() override;
    void update(float dt) override;

private:
    Handle<GameObject> giftObj;
    bool mIsGift = false;
    bool mIsGiftOld = false;
    bool mWatching = false;
};

}  // namespace gb

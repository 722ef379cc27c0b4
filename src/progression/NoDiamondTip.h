#pragma once

#include "core/ShortfallTip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace gb {

// The shortfall tip ("UI/NoDiamondTip"): opened by the profile when a payment in coins or diamonds falls
// short; tells how much is missing and leads to the matching store page while purchases are on.
class NoDiamondTip : public Component, public ShortfallTip {
public:
    // The open tip, or null.
    static NoDiamondTip* inst();

    int needCoin() const { return mNeedCoin; }
    void setNeedCoin(int needCoin) override { mNeedCoin = needCoin; }
    int curStoreType() const { return mCurStoreType; }
    void setCurStoreType(int curStoreType) override { mCurStoreType = curStoreType; }
    void setBuyCoinButton(Handle<GameObject> button) { mBuyCoinButton = std::move(button); }
    void setHaveCoinText(Handle<Text> label) { mHaveCoinText = std::move(label); }
    // The root of the screen the tip belongs to (main menu, else battle screen), taken by Init.
    GameObject* UIManager() const { return mUIManager.get(); }

    // Shows the shortfall, takes the screen root and hides the way to the store while purchases are off.
    void Init() override;
    // Leads to the store page of curStoreType (purchases on), then closes.
    void ClickOK();
    void DestroyWindow();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int mNeedCoin = 0;
    int mCurStoreType = DiamondStore;
    Handle<GameObject> mBuyCoinButton;
    Handle<Text> mHaveCoinText;
    Handle<GameObject> mUIManager;
};

}  // namespace gb

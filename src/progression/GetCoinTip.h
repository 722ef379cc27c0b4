#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "progression/Store.h"

namespace gb {

// The reward tip that confirms coins or diamonds received (windows "UI/GetCoinTip" and "UI/GetDiamondTip").
class GetCoinTip : public Component {
public:
    // Replaces an open reward tip with the window "UI/" + windowName showing coinCount; null when the window
    // is not available.
    static GetCoinTip* Open(const std::string& windowName, int coinCount);

    Store::StoreType curStoreType() const { return mCurStoreType; }
    void setCurStoreType(Store::StoreType type) { mCurStoreType = type; }
    int coinCount() const { return mCoinCount; }
    // Also writes the amount into the label.
    void setCoinCount(int coinCount);
    void setGetCoinCount(Handle<Text> label) { mGetCoinCount = std::move(label); }

    void start() override;
    void ClickCloseWiondow();

private:
    Store::StoreType mCurStoreType = Store::StoreType::DIAMOND;
    Handle<Text> mGetCoinCount;
    int mCoinCount = 0;
};

}  // namespace gb

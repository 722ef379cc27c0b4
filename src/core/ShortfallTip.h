#pragma once

namespace gb {

// What the profile sets on the shortfall tip window ("UI/NoDiamondTip") when a purchase falls short. The
// tip's component implements it; the profile finds it on the created window.
class ShortfallTip {
public:
    // Values of curStoreType: which store page the tip leads to.
    static constexpr int DiamondStore = 1;
    static constexpr int CoinStore = 2;

    virtual ~ShortfallTip() = default;
    virtual void setCurStoreType(int curStoreType) = 0;
    // How much is missing.
    virtual void setNeedCoin(int needCoin) = 0;
    virtual void Init() = 0;
};

}  // namespace gb

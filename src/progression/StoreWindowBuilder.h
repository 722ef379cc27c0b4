#pragma once

namespace gb {

class Resources;

// The window templates of the store family: "UI/Store" with its goods, "UI/StoreItem", the shortfall tip
// "UI/NoDiamondTip", the reward tips "UI/GetCoinTip" and "UI/GetDiamondTip", the ad hint "UI/WatchADTip" and
// the desktop checkout "UI/PurchaseOverlay".
class StoreWindowBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb

#pragma once

namespace gb {

// Opens the merge mode's windows that the controller and the garage ask for, on the scene's panel manager.
class MergePanels {
public:
    static void openLevelUp();
    static void openActiveNewCar(int newCarID);
    // The showcase of a car id made for the first time, over every other window.
    static void openNewCarShow(int newCarID);
    static void openOffline();
    static void openGiftBox();
    static void openShop();
    static void openSpeed();
    static void openGetCoin();
    static void openGetContinueCoin();
    static void openGetDiamond();
    static void openGetMoreCar();
    static void openStudy();
    static void openSetName();
    static void openRanking();

    // Whether the window is open; false for the windows not built yet.
    static bool isLevelUpOpen();
    static bool isActiveNewCarOpen();
    static bool isOfflineOpen();

    // Recolour the open shop's prices after the money or the diamonds changed; nothing while it is closed.
    static void shopMoneyChanged();
    static void shopDiamondChanged();
};

}  // namespace gb

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

namespace gb {

// The store window ("UI/Store"): diamond packages for real money (shown in the currency of the stored
// language), coins and lives for diamonds, on three tabs. The diamond tab is hidden while purchases are off.
class Store : public Component {
public:
    enum class StoreType { NONE = 0, DIAMOND = 1, COIN = 2, LIFE = 3 };
    static constexpr int kTabs = 3;

    // One kind of goods: what it gives and its prices. Diamond packages: [0] yuan, [1] dollars, [2] won;
    // coins and lives: [0] diamonds.
    struct Infos {
        int reward = 10;
        std::vector<float> needMoney;
    };

    // Tab buttons and pages in the order diamonds, coins, lives; each page holds the items.
    struct Widgets {
        std::array<Handle<Button>, kTabs> buttons;
        std::array<Handle<GameObject>, kTabs> windows;
    };

    // The open store, or null.
    static Store* inst();
    // A price in its plain decimal text: 6 -> "6", 0.99 -> "0.99".
    static std::string PriceText(float price);
    // The diamond package price of a stored language ("￥6", "$0.99", "￦1200": the full-width won
    // sign, which the game font draws, like the full-width yen); empty for another language.
    static std::string DiamondPriceText(const Infos& info, const std::string& language);

    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }
    // [0] the chosen tab, [1] the others.
    void setColors(std::array<Color, 2> colors) { mColors = colors; }
    void setDiamondInfo(std::vector<Infos> infos) { mDiamondInfo = std::move(infos); }
    void setCoinInfo(std::vector<Infos> infos) { mCoinInfo = std::move(infos); }
    void setLifeInfo(std::vector<Infos> infos) { mLifeInfo = std::move(infos); }
    StoreType curStoreType() const { return mCurStoreType; }

    // Shows a tab; the diamond tab only while purchases are on (else the coin tab).
    void SetStore(StoreType type);
    void ClickButton(int index);
    void ClickCloseWindow();
    // Slides the window out and destroys it.
    void CloseWindow();
    void OnClickStoreItemButton(StoreType type, int reward, float needMoney, int libaoId);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static int PageOf(StoreType type) { return static_cast<int>(type) - 1; }
    // One item per entry under the page of type; the label texts come from price.
    void BuildPage(StoreType type, const std::vector<Infos>& infos);
    // The picture of a tab's goods: diamonds, coins or the heart of lives.
    static const Sprite* GoodsSprite(StoreType type);
    static void ShowCurrency(GameObject& item, StoreType type);
    void BuyLives(int reward);
    void BuyCoins(int reward);

    Widgets mWidgets;
    std::array<Color, 2> mColors{Color::hex(0xFFB627), Color::hex(0x4A5568)};
    std::vector<Infos> mDiamondInfo;
    std::vector<Infos> mCoinInfo;
    std::vector<Infos> mLifeInfo;
    StoreType mCurStoreType = StoreType::NONE;
};

}  // namespace gb

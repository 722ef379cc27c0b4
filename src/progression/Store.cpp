/*
 * Runs the shop window with its diamond, coin and life tabs. start() fills each page from its
 * Infos list and opens a tab; SetStore() is the one place that switches tabs, reached by clicks,
 * by the "SetStore" message and by start(). Buying goes through OnClickStoreItemButton(): diamond
 * packages are passed to Purchaser, while coins and lives are paid in diamonds and granted here.
 * The live Store is reachable through inst() between awake() and onDestroy().
 */
#include "progression/Store.h"

#include <cstdio>
#include <cstdlib>

#include "core/DataInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Text.h"
#include "progression/GetCoinTip.h"
#include "progression/ProgressionArt.h"
#include "progression/Purchaser.h"
#include "road/InitScript.h"

namespace gb {
namespace {

// A static inside the function is created on first use, so it does not depend on the
// initialization order of other files.
Handle<Store>& storeSlot() {
    static Handle<Store> slot;
    return slot;
}

void setLabel(GameObject& item, const char* child, const std::string& text) {
    GameObject* object = item.findChild(child);
    Text* label = object ? object->getComponent<Text>() : nullptr;
    if (label) label->setText(text);
}

// A missing price reads as 0, so a short needMoney list does not lead to a read past its end.
float priceAt(const Store::Infos& info, std::size_t index) {
    return index < info.needMoney.size() ? info.needMoney[index] : 0.0f;
}

}  // namespace

Store* Store::inst() {
    return storeSlot().get();
}

// Formats with two decimals, then strips trailing zeros and a bare point: 6 goes from "6.00" to
// "6." to "6", and 4.5 from "4.50" to "4.5". The point stops the stripping, so 10 keeps its own
// zero.
std::string Store::PriceText(float price) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(price));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// For a package, needMoney holds one price per currency: index 0 yuan, 1 dollar, 2 won. Another
// language gives an empty text.
std::string Store::DiamondPriceText(const Infos& info, const std::string& language) {
    if (language == UserInfo::CHINESE) return "￥" + PriceText(priceAt(info, 0));
    if (language == UserInfo::ENGLISH) return "$" + PriceText(priceAt(info, 1));
    if (language == UserInfo::KOREA) return "￦" + PriceText(priceAt(info, 2));
    return "";
}

void Store::awake() {
    storeSlot() = this;
    registerMessage("SetStore", [this](std::string_view argument) {
        const std::string text(argument);
        // atoi gives 0 for text that is no number, and SetStore() ignores values that are not one
        // of the three tabs.
        const int type = std::atoi(text.c_str());
        SetStore(static_cast<StoreType>(type));
    });
}

void Store::onDestroy() {
    // A newer Store may have taken the slot in its awake(); clearing it without this test would
    // make inst() lose that one.
    if (storeSlot().get() == this) storeSlot().reset();
}

void Store::start() {
    BuildPage(StoreType::DIAMOND, mDiamondInfo);
    BuildPage(StoreType::COIN, mCoinInfo);
    BuildPage(StoreType::LIFE, mLifeInfo);

    // With purchases off the diamond tab's button is hidden, and the coin tab becomes the one to
    // open first.
    const bool purchases = DataInst<UserInfo>::Inst().IsBuyCoin();
    if (Button* diamondTab = mWidgets.buttons[PageOf(StoreType::DIAMOND)].get())
        diamondTab->gameObject().setActive(purchases);
    for (int i = 0; i < kTabs; ++i) {
        if (Button* tab = mWidgets.buttons[i].get())
            tab->onClick().addListener(*this, [this, i] { ClickButton(i + 1); });
    }
    // A tab chosen before start(), such as by the message, is kept, unless it is the diamond tab
    // while purchases are off.
    if (mCurStoreType == StoreType::NONE || (mCurStoreType == StoreType::DIAMOND && !purchases)) {
        mCurStoreType = StoreType::NONE;
        SetStore(purchases ? StoreType::DIAMOND : StoreType::COIN);
    }
}

// Makes one item per entry, in list order. For coins and lives the first needMoney entry is a
// price in diamonds; for packages it is the yuan price, and the label picks the currency by
// language.
void Store::BuildPage(StoreType type, const std::vector<Infos>& infos) {
    GameObject* page = mWidgets.windows[PageOf(type)].get();
    if (!page) {
        Log::error("Store: the page of tab " + std::to_string(static_cast<int>(type)) + " is missing");
        return;
    }
    const std::string language = Engine::current().settings().getString(UserInfo::LANGUAGE);
    Resources& resources = Engine::current().resources();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        GameObject* item = resources.instantiate("UI/StoreItem", page);
        // Each item comes from the same template, so one failure ends the page instead of
        // repeating for the rest.
        if (!item) return;
        const Infos& info = infos[i];
        const bool diamond = type == StoreType::DIAMOND;
        const float price = priceAt(info, 0);
        setLabel(*item, "Amount", "X" + std::to_string(info.reward));
        setLabel(*item, "Price", diamond ? DiamondPriceText(info, language) : "X" + PriceText(price));
        ShowCurrency(*item, type);
        if (Button* button = item->getComponent<Button>()) {
            // Package ids are the list position plus 1, so reordering the diamond list changes
            // which package a button buys. Coins and lives carry 0, which is not used for them.
            const int libaoId = diamond ? static_cast<int>(i) + 1 : 0;
            // Reward and price are captured by value, because info is a reference that belongs to
            // this pass of the loop.
            button->onClick().addListener(*this, [this, type, reward = info.reward, price, libaoId] {
                OnClickStoreItemButton(type, reward, price, libaoId);
            });
        }
    }
}

const Sprite* Store::GoodsSprite(StoreType type) {
    if (type == StoreType::LIFE) return ProgressionArt::LifeSprite();
    return ProgressionArt::MoneySprite(type == StoreType::DIAMOND);
}

void Store::ShowCurrency(GameObject& item, StoreType type) {
    if (GameObject* icon = item.findChild("Icon"))
        if (Image* image = icon->getComponent<Image>()) image->setSprite(GoodsSprite(type));
    // Coins and lives are paid in diamonds, shown beside the price; packages show their money price alone.
    const bool paidInDiamonds = type != StoreType::DIAMOND;
    if (GameObject* priceIcon = item.findChild("PriceIcon")) priceIcon->setActive(paidInDiamonds);
    if (GameObject* price = item.findChild("Price")) {
        RectTransform& rect = *price->rectTransform();
        // Moves the price 30 aside to make room for the diamond icon, or centres it at 0 without
        // one; the height set by the template is kept.
        rect.setAnchoredPosition({paidInDiamonds ? 30.0f : 0.0f, rect.anchoredPosition().y});
    }
}

// The diamond request is redirected before the comparison with the current tab, so asking for
// diamonds while coins are already open changes nothing. Unknown types are turned away before
// mCurStoreType is set, so the pages and the field stay in step.
void Store::SetStore(StoreType type) {
    if (type == StoreType::DIAMOND && !DataInst<UserInfo>::Inst().IsBuyCoin()) {
        Log::info("Store: purchases are off; the coin tab is shown instead of the diamond tab");
        type = StoreType::COIN;
    }
    if (type == mCurStoreType) return;
    if (type != StoreType::DIAMOND && type != StoreType::COIN && type != StoreType::LIFE) return;
    mCurStoreType = type;
    // Sets each tab and page, not just the old and new ones, so exactly one page is active
    // whatever state the template started in. Missing widgets are skipped.
    for (int i = 0; i < kTabs; ++i) {
        const bool chosen = i == PageOf(type);
        const Color color = mColors[chosen ? 0 : 1];
        if (Button* tab = mWidgets.buttons[i].get()) {
            if (Image* image = tab->getComponent<Image>()) image->setColor(color);
            if (Text* label = tab->gameObject().getComponentInChildren<Text>(true)) label->setColor(color);
        }
        if (GameObject* page = mWidgets.windows[i].get()) page->setActive(chosen);
    }
}

void Store::ClickButton(int index) {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    SetStore(static_cast<StoreType>(index));
}

void Store::ClickCloseWindow() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    CloseWindow();
}

// Silent counterpart of ClickCloseWindow(), for closing from code. Without a RectTransform there
// is nothing to hand to UserInfo, so the object is destroyed directly.
void Store::CloseWindow() {
    if (RectTransform* rect = rectTransform()) {
        UserInfo::CloseWindow(*rect);
    } else {
        GameObject::destroy(&gameObject());
    }
}

void Store::OnClickStoreItemButton(StoreType type, int reward, float needMoney, int libaoId) {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    UserInfo& user = DataInst<UserInfo>::Inst();
    if (type == StoreType::DIAMOND) {
        // Nothing is granted here for a package: the handler only passes its id to Purchaser and
        // returns.
        if (Purchaser* purchaser = Purchaser::inst()) {
            purchaser->BuyLibao(libaoId);
        } else {
            Log::error("Store: no Purchaser; package " + std::to_string(libaoId) + " cannot be bought");
        }
        return;
    }
    // Written as a negated test so that NaN, which fails each comparison, is refused along with
    // negative prices. The upper bound keeps the cast to int below in range, as an int ends at
    // 2147483647.
    if (!(needMoney >= 0) || needMoney > 1e9f) {
        Log::error("Store: price " + std::to_string(needMoney) + " is not a price; nothing bought");
        return;
    }
    // Opened before the payment and kept to the end of the method, so the spent diamonds and the
    // goods are written within one group.
    StoredWriteGroup purchase(Engine::current().settings());
    // The payment comes first; if it is refused, the method ends before any goods are granted.
    if (!user.SpendDiamond(static_cast<int>(needMoney))) return;
    if (type == StoreType::LIFE) BuyLives(reward);
    if (type == StoreType::COIN) BuyCoins(reward);
}

void Store::BuyLives(int reward) {
    // While an InitScript exists its own count is used; otherwise the stored setting is the base.
    // The new total goes through setLifes() in both cases.
    const int lifes =
        InitScript::Instance() ? InitScript::Lifes() : Engine::current().settings().getInt(UserInfo::Lifes);
    InitScript::setLifes(lifes + reward);
    DataInst<UserInfo>::Inst().UpdateEventCounter(UserInfo::EventCounter::LIFE, reward);
}

// Adds to the balance before the tip opens, so the coins are already credited when the tip
// appears.
void Store::BuyCoins(int reward) {
    UserInfo& user = DataInst<UserInfo>::Inst();
    user.setMyCoin(user.myCoin() + reward);
    GetCoinTip::Open("GetCoinTip", reward);
}

}  // namespace gb

/*
 * Checks the store window: paying with diamonds for coins and lives, buying diamond packages
 * through the purchase service, and how prices and icons are shown. Tests call
 * OnClickStoreItemButton with the goods type, the amount, the price and the package index, then
 * compare balances, stored counters and the windows that opened. For real purchases the scripted
 * service holds the payment until the test confirms, cancels or fails it.
 */
#include "progression/GetCoinTip.h"
#include "progression/NoDiamondTip.h"
#include "progression/ProgressionArt.h"
#include "progression/Store.h"
#include "progression/StoreFixture.h"
#include "road/InitScript.h"

namespace gb::test {
namespace {

using StoreType = Store::StoreType;

class StoreTest : public StoreFixture {
protected:
    // Needs the menu open. `type` is the number of a StoreType, and 1 asks for the diamond tab.
    Store& openStore(int type) {
        MainUIManager::inst()->ClickStore(type);
        driver->step(30);
        return *Store::inst();
    }
};

TEST_F(StoreTest, GoodsForDiamondsAreBoughtOnlyWithEnoughDiamonds) {
    // With 9 diamonds a price of 10 is refused and the tip reports 1 missing, but a price of 9.9
    // counts as 9 and is paid, leaving 0. Lives work the same way: 30 - 20 leaves 10 and adds 5,
    // while 3 against 20 is short by 17.
    struct Case {
        StoreType type;
        int diamonds;
        float price;
        int reward;
        int diamondsAfter;
        int coinsAfter;
        int livesAdded;
        int shortfall;  // 0: no tip
    } cases[] = {
        {StoreType::COIN, 10, 10, 100, 0, 600, 0, 0},  {StoreType::COIN, 9, 10, 100, 9, 500, 0, 1},
        {StoreType::COIN, 9, 9.9f, 100, 0, 600, 0, 0},  // a price is paid without its fraction
        {StoreType::LIFE, 30, 20, 5, 10, 500, 5, 0},   {StoreType::LIFE, 3, 20, 5, 3, 500, 0, 17},
    };
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.diamonds);
        user().setMyDiamond(c.diamonds);
        user().setMyCoin(500);
        // Each case starts from two lives, hence 2 + livesAdded below.
        InitScript::setLifes(2);
        Store& shop = openStore(static_cast<int>(c.type));
        shop.OnClickStoreItemButton(c.type, c.reward, c.price, 0);
        driver->step(30);
        EXPECT_EQ(user().myDiamond(), c.diamondsAfter);
        EXPECT_EQ(user().myCoin(), c.coinsAfter);
        EXPECT_EQ(store().getInt(UserInfo::Lifes), 2 + c.livesAdded);
        EXPECT_EQ(store().getInt(UserInfo::HAVELIFE), c.livesAdded);
        NoDiamondTip* tip = NoDiamondTip::inst();
        // The tip must exist exactly when diamonds are missing.
        ASSERT_EQ(tip != nullptr, c.shortfall > 0);
        if (tip) {
            EXPECT_EQ(tip->needCoin(), c.shortfall);
        }
        GetCoinTip* reward = engine->scenes().findObjectOfType<GetCoinTip>();
        // The reward window belongs to bought coins only; bought lives open none.
        ASSERT_EQ(reward != nullptr, c.coinsAfter > 500);
        if (reward) {
            EXPECT_EQ(reward->coinCount(), c.reward);
        }
        // Leftover windows would be found by the next case's lookups, so all that opened are
        // removed; null entries are skipped.
        for (Component* open : std::initializer_list<Component*>{tip, reward, &shop})
            if (open) GameObject::destroy(&open->gameObject());
        // This counter adds up over purchases, so it has to start from nothing in each case.
        store().deleteKey(UserInfo::HAVELIFE);
        driver->step();
    }
}

TEST_F(StoreTest, LivesBoughtWithoutAKeeperAreStored) {
    ASSERT_TRUE(driver->loadScene("Bare"));
    addConfig(3);
    // Precondition of the test: no InitScript exists to take the lives, so the store must write
    // them itself, 1 + 5 = 6.
    ASSERT_EQ(InitScript::Instance(), nullptr);
    store().setInt(UserInfo::Lifes, 1);
    user().setMyDiamond(50);
    GameObject* window = engine->resources().instantiate("UI/Store");
    driver->step();
    window->getComponent<Store>()->OnClickStoreItemButton(StoreType::LIFE, 5, 20, 0);
    EXPECT_EQ(store().getInt(UserInfo::Lifes), 6);
    EXPECT_EQ(store().getInt(UserInfo::HAVELIFE), 5);
    EXPECT_EQ(user().myDiamond(), 30);
}

TEST_F(StoreTest, DiamondPackageIsGrantedOncePerCompletedTransaction) {
    openMenu();
    user().setMyDiamond(10);
    // This local name hides the fixture's store(), which is why the settings are read through
    // this->store() below.
    Store& store = openStore(1);
    store.OnClickStoreItemButton(StoreType::DIAMOND, 500, 50, 3);
    ASSERT_EQ(service->started(), std::vector<std::string>{Purchaser::diamond500Product});
    EXPECT_EQ(user().myDiamond(), 10) << "nothing before the payment completes";

    ASSERT_TRUE(service->Confirm("tx-1"));
    EXPECT_EQ(user().myDiamond(), 510);
    EXPECT_EQ(this->store().getInt(UserInfo::DAY), kNow.day);
    // The same transaction id is reported a second time through the completion already used; the
    // balance must stay at 510.
    PurchaseResult again{PurchaseResult::Status::Purchased, Purchaser::diamond500Product, "tx-1", ""};
    service->lastCompletion()(again);
    EXPECT_EQ(user().myDiamond(), 510) << "a repeated report grants nothing";

    struct Case {
        bool cancel;
    } endings[] = {{true}, {false}};
    for (const Case& c : endings) {
        Purchaser::inst()->BuyLibao(5);
        ASSERT_TRUE(c.cancel ? service->Cancel() : service->Fail("declined"));
        // Neither a cancelled nor a failed payment changes the balance.
        EXPECT_EQ(user().myDiamond(), 510);
    }
}

TEST_F(StoreTest, PurchaseCompletionOfAnUnknownProductGrantsNothingButStoresTheDate) {
    openMenu();
    user().setMyDiamond(0);
    Purchaser::inst()->BuyCoinSuccess(9, "tx-9");
    EXPECT_EQ(user().myDiamond(), 0);
    EXPECT_EQ(store().getInt(UserInfo::YEAR), kNow.year);
    // Product 1 is sent without a transaction id, so the missing id alone has to stop the grant.
    Purchaser::inst()->BuyCoinSuccess(1, "");
    EXPECT_EQ(user().myDiamond(), 0) << "no transaction id, no grant";
}

TEST_F(StoreTest, DiamondTabIsHiddenWithPurchasesOff) {
    for (int purchaserType : {0, 3}) {
        SCOPED_TRACE(purchaserType);
        if (purchaserType != 0) {
            // The second round needs a new engine and profile. The calls stay paired, since the
            // framework runs the first SetUp and the last TearDown.
            TearDown();
            SetUp();
        }
        openMenu(purchaserType);
        Store& store = openStore(1);
        const bool on = purchaserType != 0;
        EXPECT_EQ(driver->screenPoint("Canvas/Store/Panel/Tabs/Diamond").has_value(), on);
        // Asked for the diamond tab with purchases off, the store falls back to coins.
        EXPECT_EQ(store.curStoreType(), on ? StoreType::DIAMOND : StoreType::COIN);
        // Called directly, past the hidden tab: with purchases off, even this must not start a
        // payment.
        store.OnClickStoreItemButton(StoreType::DIAMOND, 60, 6, 1);
        EXPECT_EQ(service->started().size(), on ? 1u : 0u);
    }
}

TEST_F(StoreTest, DiamondPricesFollowTheStoredLanguage) {
    // One package carries a price for each currency, and the language picks which one is shown.
    const Store::Infos package{60, {6, 0.99f, 1200}};
    struct Case {
        const char* language;
        const char* price;
    } cases[] = {{"CHINESE", "￥6"}, {"ENGLISH", "$0.99"}, {"KOREA", "￦1200"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(Store::DiamondPriceText(package, c.language), c.price) << c.language;
}

TEST_F(StoreTest, EveryItemShowsTheCurrencyOfItsGoodsAndOfItsPrice) {
    struct Case {
        StoreType type;
        const char* page;
        const Sprite* goods;
        bool priceInDiamonds;
    } cases[] = {{StoreType::DIAMOND, "Diamond", ProgressionArt::MoneySprite(true), false},
                 {StoreType::COIN, "Coin", ProgressionArt::MoneySprite(false), true},
                 {StoreType::LIFE, "Life", ProgressionArt::LifeSprite(), true}};
    openMenu();
    openStore(static_cast<int>(StoreType::DIAMOND));
    for (const Case& c : cases) {
        GameObject* page = engine->scenes().activeScene().find(std::string("Canvas/Store/Panel/Pages/") + c.page);
        // An empty page would let the loop below pass without checking anything.
        ASSERT_TRUE(page && page->childCount() > 0) << c.page;
        for (const auto& item : page->children()) {
            EXPECT_EQ(item->findChild("Icon")->getComponent<Image>()->sprite(), c.goods) << c.page;
            EXPECT_EQ(item->findChild("PriceIcon")->activeSelf(), c.priceInDiamonds) << c.page;
        }
    }
    // Without this, a null life sprite would match a null icon in the loop above.
    EXPECT_NE(ProgressionArt::LifeSprite(), nullptr);
}

}  // namespace
}  // namespace gb::test

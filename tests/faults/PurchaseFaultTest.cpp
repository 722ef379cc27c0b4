#include <functional>
#include <string>

#include "engine/RectTransform.h"
#include "engine/ScreenSpace.h"
#include "progression/GetCoinTip.h"
#include "progression/PurchaseOverlay.h"
#include "progression/Store.h"
#include "progression/StoreFixture.h"

namespace gb::test {
namespace {

constexpr const char* kOverlay = "Canvas/PurchaseOverlay";

// Diamond packages bought in the road menu's store, through the desktop checkout the game ships or a scripted
// service that reports late or twice.
class PurchaseFaultTest : public StoreFixture {
protected:
    void openStore() {
        MainUIManager::inst()->ClickStore(static_cast<int>(Store::StoreType::DIAMOND));
        driver->step(30);
        ASSERT_NE(Store::inst(), nullptr);
    }
    // Taps package i (from 0) of the diamond page.
    void tapPackage(size_t i) {
        GameObject* page = engine->scenes().find("Canvas/Store/Panel/Pages/Diamond");
        ASSERT_TRUE(page && page->child(i));
        driver->tap(ScreenSpace::worldToScreen(ScreenSpace::worldBounds(*page->child(i)->rectTransform()).center()));
    }
    GetCoinTip* rewardTip() { return engine->scenes().findObjectOfType<GetCoinTip>(); }
};

TEST_F(PurchaseFaultTest, TheDesktopCheckoutGrantsOnlyAConfirmedPaymentAndOnlyOnce) {
    Purchaser::setService(nullptr);  // the desktop checkout
    openMenu();
    user().setMyDiamond(7);
    openStore();
    struct Ending {
        const char* name;
        std::function<void(HeadlessDriver&)> end;
    };
    const Ending unpaid[] = {
        {"cancelled", [](HeadlessDriver& d) { ASSERT_TRUE(d.tapObject(std::string(kOverlay) + "/Panel/Cancel")); }},
        {"closed", [](HeadlessDriver& d) { ASSERT_TRUE(d.tapObject(std::string(kOverlay) + "/Panel/Close")); }},
        {"gone with its screen",
         [](HeadlessDriver& d) {
             GameObject::destroy(d.engine().scenes().find(kOverlay));
             d.step();
         }},
    };
    for (const Ending& e : unpaid) {
        SCOPED_TRACE(e.name);
        tapPackage(2);
        ASSERT_EQ(driver->text(std::string(kOverlay) + "/Panel/Product"), Purchaser::diamond500Product);
        e.end(*driver);
        driver->step(30);  // a closed window slides out first
        EXPECT_EQ(user().myDiamond(), 7);
        EXPECT_EQ(engine->scenes().find(kOverlay), nullptr) << "no checkout is left pending";
        EXPECT_EQ(rewardTip(), nullptr);
        EXPECT_NE(Store::inst(), nullptr);
    }
    // A later checkout still works, and a confirm tapped twice pays once.
    tapPackage(2);
    PurchaseOverlay* overlay = engine->scenes().findObjectOfType<PurchaseOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->ClickConfirm();
    overlay->ClickConfirm();
    driver->step(30);
    EXPECT_EQ(user().myDiamond(), 507);
    ASSERT_NE(rewardTip(), nullptr);
    EXPECT_EQ(rewardTip()->coinCount(), 500);
    EXPECT_EQ(engine->scenes().find(kOverlay), nullptr);
}

TEST_F(PurchaseFaultTest, ALeftMenuStillGetsItsPaymentAndARepeatedReportAfterARestartGrantsNothing) {
    openMenu();
    user().setMyDiamond(0);
    openStore();
    tapPackage(0);
    ASSERT_EQ(service->pending(), 1);
    // The player leaves the menu before the service answers.
    ASSERT_TRUE(driver->loadScene("Bare"));
    ASSERT_TRUE(service->Confirm("tx-late"));
    EXPECT_EQ(user().myDiamond(), 60);
    EXPECT_EQ(store().getInt(Purchaser::PURCHASED + std::string("tx-late")), 1);
    EXPECT_EQ(service->pending(), 0);

    // A new Purchaser (a new launch) hears the same transaction again, and a failure that names one.
    GameObject::destroy(&Purchaser::inst()->gameObject());
    driver->step();
    Purchaser::Ensure(engine->scenes());
    driver->step();
    service->lastCompletion()({PurchaseResult::Status::Purchased, Purchaser::diamond60Product, "tx-late", ""});
    service->lastCompletion()({PurchaseResult::Status::Failed, Purchaser::diamond60Product, "tx-2", "declined"});
    service->lastCompletion()({PurchaseResult::Status::Cancelled, Purchaser::diamond60Product, "tx-3", ""});
    EXPECT_EQ(user().myDiamond(), 60);
    EXPECT_FALSE(store().hasKey(Purchaser::PURCHASED + std::string("tx-2")));
}

}  // namespace
}  // namespace gb::test

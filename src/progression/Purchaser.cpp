/*
 * Takes a diamond purchase from the package button to the grant. BuyLibao turns the package number
 * into a product identifier and hands it to the service; the result comes back through a callback
 * to OnPurchaseResult, which passes only completed payments on to BuyCoinSuccess. There the
 * transaction id is checked against the settings, then diamonds, mark and date are written, and
 * the windows follow last. The service and the Purchaser sit in process-wide slots.
 */
#include "progression/Purchaser.h"

#include <array>

#include "core/DataInst.h"
#include "core/SoundManager.h"
#include "core/StoredDate.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredWriteGroup.h"
#include "progression/DesktopPurchaseService.h"
#include "progression/GetCoinTip.h"
#include "progression/NoDiamondTip.h"
#include "progression/Store.h"

namespace gb {
namespace {

// Indexed by product number - 1, in the same order as productFields; a change to one needs the
// same change in the other and in kProducts.
constexpr std::array<int, Purchaser::kProducts> kDiamonds{60, 150, 500, 2000, 6000};

std::shared_ptr<PurchaseService>& serviceSlot() {
    static std::shared_ptr<PurchaseService> service;
    return service;
}

Handle<Purchaser>& purchaserSlot() {
    static Handle<Purchaser> slot;
    return slot;
}

// Points at the static strings instead of copying them, so an identifier configured later is seen
// by both ProductNumber and ProductId.
const std::array<std::string*, Purchaser::kProducts>& productFields() {
    static const std::array<std::string*, Purchaser::kProducts> fields{
        &Purchaser::diamond60Product, &Purchaser::diamond150Product, &Purchaser::diamond500Product,
        &Purchaser::diamond2000Product, &Purchaser::diamond6000Product};
    return fields;
}

}  // namespace

std::string Purchaser::diamond60Product = "gearbrawl.diamond60";
std::string Purchaser::diamond150Product = "gearbrawl.diamond150";
std::string Purchaser::diamond500Product = "gearbrawl.diamond500";
std::string Purchaser::diamond2000Product = "gearbrawl.diamond2000";
std::string Purchaser::diamond6000Product = "gearbrawl.diamond6000";

Purchaser* Purchaser::inst() {
    // Searches the scenes while the slot is empty, for example before awake has run; without an
    // engine the answer is null.
    if (!purchaserSlot() && Engine::exists())
        purchaserSlot() = Engine::current().scenes().findObjectOfType<Purchaser>();
    return purchaserSlot().get();
}

Purchaser& Purchaser::Ensure(SceneManager& scenes) {
    if (Purchaser* purchaser = scenes.findObjectOfType<Purchaser>()) return *purchaser;
    // Created in the kept scene so that it outlives scene loads and is there when a checkout ends.
    return scenes.keptScene().createObject("Purchaser").addComponent<Purchaser>();
}

void Purchaser::setService(std::shared_ptr<PurchaseService> service) {
    serviceSlot() = std::move(service);
}

PurchaseService& Purchaser::service() {
    // The default is made on first use, so setService(nullptr) brings the desktop checkout back at
    // the next call.
    if (!serviceSlot()) serviceSlot() = std::make_shared<DesktopPurchaseService>();
    return *serviceSlot();
}

int Purchaser::DiamondsOf(int ID) {
    // ID 3 reads kDiamonds[2] = 500; 0 and 6 are outside 1..5 and give 0.
    return ID >= 1 && ID <= kProducts ? kDiamonds[ID - 1] : 0;
}

int Purchaser::ProductNumber(const std::string& productId) {
    // Without this an empty identifier would match a product whose field was configured as empty.
    if (productId.empty()) return 0;
    for (int i = 0; i < kProducts; ++i)
        if (*productFields()[i] == productId) return i + 1;
    return 0;
}

const std::string& Purchaser::ProductId(int ID) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    return ID >= 1 && ID <= kProducts ? *productFields()[ID - 1] : none;
}

void Purchaser::awake() {
    purchaserSlot() = this;
}

void Purchaser::onDestroy() {
    if (purchaserSlot().get() == this) purchaserSlot().reset();
}

void Purchaser::BuyLibao(int libaoID) {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (!DataInst<UserInfo>::Inst().IsBuyCoin()) {
        Log::warning("BuyLibao: purchases are off in this build");
        return;
    }
    const std::string& productId = ProductId(libaoID);
    if (productId.empty()) {
        Log::error("BuyLibao: package " + std::to_string(libaoID) + " has no product identifier");
        return;
    }
    // Captures no Purchaser, since the one that started the checkout may be gone when it ends; the
    // current one is looked up then.
    service().Purchase(productId, [](const PurchaseResult& result) {
        if (Purchaser* purchaser = inst()) {
            Lifecycle::guard(*purchaser, "OnPurchaseResult", [&] { purchaser->OnPurchaseResult(result); });
        } else {
            Log::error("a purchase of " + result.productId + " ended with no Purchaser to grant it");
        }
    });
}

void Purchaser::OnPurchaseResult(const PurchaseResult& result) {
    switch (result.status) {
        case PurchaseResult::Status::Purchased:
            // An unknown product becomes number 0, which grants no diamonds but still marks the
            // transaction.
            BuyCoinSuccess(ProductNumber(result.productId), result.transactionId);
            break;
        case PurchaseResult::Status::Cancelled:
            Log::info("购买取消: " + result.productId);
            break;
        case PurchaseResult::Status::Failed:
            Log::warning("购买失败: " + result.productId + " " + result.error);
            break;
    }
}

void Purchaser::BuyCoinSuccess(int ID, const std::string& transactionId) {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    StoredSettings& settings = Engine::current().settings();
    // Without an id all such payments would share the bare key "PURCHASED", and the first would
    // block the rest.
    if (transactionId.empty()) {
        Log::error("BuyCoinSuccess: product " + std::to_string(ID) + " without a transaction id; nothing granted");
        return;
    }
    // Transaction "A7" is stored under "PURCHASEDA7". The check comes before any change, so a
    // repeated report leaves diamonds and date as they are.
    const std::string grantedKey = PURCHASED + transactionId;
    if (settings.getInt(grantedKey) == 1) {
        Log::warning("BuyCoinSuccess: transaction " + transactionId + " was granted before");
        return;
    }

    const int diamonds = DiamondsOf(ID);
    // Diamonds and mark belong together: a mark without the diamonds would lose the package, and
    // diamonds without the mark would be granted again on a repeated report.
    StoredWriteGroup grant(settings);
    UserInfo& user = DataInst<UserInfo>::Inst();
    if (diamonds > 0) {
        user.setMyDiamond(user.myDiamond() + diamonds);
    } else {
        Log::warning("BuyCoinSuccess: product " + std::to_string(ID) + " grants nothing");
    }
    settings.setInt(grantedKey, 1);
    const DateTime today = StoredDate::today();
    settings.setInt(UserInfo::YEAR, today.year);
    settings.setInt(UserInfo::MONtH, today.month);
    settings.setInt(UserInfo::DAY, today.day);
    // Saved ahead of the windows below, which only show a grant already made.
    settings.save();

    if (diamonds > 0) GetCoinTip::Open("GetDiamondTip", diamonds);
    // The store is a plain window, not a stacked one: it is closed itself.
    if (Store* store = Store::inst()) store->CloseWindow();
    // A shortfall tip may still be open behind the store; Init refreshes it.
    if (NoDiamondTip* tip = NoDiamondTip::inst()) tip->Init();
}

}  // namespace gb

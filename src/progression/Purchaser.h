#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "progression/PurchaseService.h"

namespace gb {

class SceneManager;

// Grants purchased diamond packages. A package button starts a checkout of the package's product through the
// purchase service; only a completed payment reaches BuyCoinSuccess, which grants the package once per
// transaction id and stores it before it returns. One Purchaser lives across scene loads.
class Purchaser : public Component {
public:
    static constexpr int kProducts = 5;
    // The stored key that marks a transaction as granted: PURCHASED + transaction id.
    static constexpr const char* PURCHASED = "PURCHASED";

    // Product identifiers of the five packages: configuration values of the purchase service.
    static std::string diamond60Product;
    static std::string diamond150Product;
    static std::string diamond500Product;
    static std::string diamond2000Product;
    static std::string diamond6000Product;

    // The Purchaser of the loaded scenes, or null.
    static Purchaser* inst();
    // The Purchaser, created (kept across scene loads) when there is none.
    static Purchaser& Ensure(SceneManager& scenes);
    // The purchase service of the process (default: the desktop checkout).
    static void setService(std::shared_ptr<PurchaseService> service);
    static PurchaseService& service();

    // Diamonds of product number ID (1..5); 0 for any other number.
    static int DiamondsOf(int ID);
    // Product number (1..5) of a product identifier; 0 when unknown or empty.
    static int ProductNumber(const std::string& productId);
    static const std::string& ProductId(int ID);

    // Starts the checkout of package libaoID (1..5); nothing while purchases are off or for another number.
    void BuyLibao(int libaoID);
    // A payment of product ID completed: its diamonds, the reward tip, the store closed, the date stored. A
    // transaction granted before, or without an id, grants nothing.
    void BuyCoinSuccess(int ID, const std::string& transactionId);

    void awake() override;
    void onDestroy() override;

private:
    void OnPurchaseResult(const PurchaseResult& result);
};

}  // namespace gb

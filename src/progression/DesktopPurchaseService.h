#pragma once

#include "progression/PurchaseService.h"

namespace gb {

// The desktop stand-in for a store's checkout: an overlay ("UI/PurchaseOverlay") over the current screen that
// confirms or cancels the payment. A confirmed checkout gets a transaction id never used before on this profile.
class DesktopPurchaseService : public PurchaseService {
public:
    static constexpr const char* PURCHASESERIAL = "PURCHASESERIAL";

    void Purchase(const std::string& productId, Completion completion) override;
};

}  // namespace gb

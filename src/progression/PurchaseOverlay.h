#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "progression/PurchaseService.h"

namespace gb {

// The simulated checkout window: names the product and reports confirm or cancel once; closing the window by
// any other way counts as a cancel.
class PurchaseOverlay : public Component {
public:
    void setProductText(Handle<Text> label) { mProductText = std::move(label); }
    void Show(const std::string& productId, std::string transactionId, PurchaseService::Completion completion);
    void ClickConfirm();
    void ClickCancel();

    void onDestroy() override;

private:
    void Finish(PurchaseResult::Status status);

    Handle<Text> mProductText;
    std::string mProductId;
    std::string mTransactionId;
    PurchaseService::Completion mCompletion;
};

}  // namespace gb

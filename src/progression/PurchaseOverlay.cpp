/*
 * Reports the end of a simulated checkout once: both buttons and onDestroy go through Finish, and
 * the first call uses up the completion stored by Show.
 */
#include "progression/PurchaseOverlay.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"

namespace gb {

void PurchaseOverlay::Show(const std::string& productId, std::string transactionId,
                           PurchaseService::Completion completion) {
    mProductId = productId;
    mTransactionId = std::move(transactionId);
    mCompletion = std::move(completion);
    if (Text* label = mProductText.get()) label->setText(productId);
}

void PurchaseOverlay::ClickConfirm() {
    Finish(PurchaseResult::Status::Purchased);
}

void PurchaseOverlay::ClickCancel() {
    Finish(PurchaseResult::Status::Cancelled);
}

void PurchaseOverlay::onDestroy() {
    Finish(PurchaseResult::Status::Cancelled);
}

void PurchaseOverlay::Finish(PurchaseResult::Status status) {
    // Empty when the end was already reported or Show never ran.
    if (!mCompletion) return;
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    PurchaseResult result;
    result.status = status;
    result.productId = mProductId;
    if (status == PurchaseResult::Status::Purchased) result.transactionId = mTransactionId;
    // Taken out and cleared before the window is destroyed, because onDestroy calls Finish again
    // and would otherwise report a cancel after a purchase.
    const PurchaseService::Completion completion = std::move(mCompletion);
    mCompletion = nullptr;
    GameObject::destroy(&gameObject());
    completion(result);
}

}  // namespace gb

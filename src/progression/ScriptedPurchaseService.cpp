/*
 * Queues each checkout and answers them oldest first, when Confirm, Cancel or Fail builds a result
 * and hands it to Answer.
 */
#include "progression/ScriptedPurchaseService.h"

#include <utility>

namespace gb {

void ScriptedPurchaseService::Purchase(const std::string& productId, Completion completion) {
    mStarted.push_back(productId);
    // Copied before the next line moves completion away.
    mLastCompletion = completion;
    mPending.push_back({productId, std::move(completion)});
}

bool ScriptedPurchaseService::Confirm(const std::string& transactionId) {
    PurchaseResult result;
    result.status = PurchaseResult::Status::Purchased;
    result.transactionId = transactionId;
    return Answer(std::move(result));
}

bool ScriptedPurchaseService::Cancel() {
    PurchaseResult result;
    result.status = PurchaseResult::Status::Cancelled;
    return Answer(std::move(result));
}

bool ScriptedPurchaseService::Fail(const std::string& error) {
    PurchaseResult result;
    result.status = PurchaseResult::Status::Failed;
    result.error = error;
    return Answer(std::move(result));
}

bool ScriptedPurchaseService::Answer(PurchaseResult result) {
    if (mPending.empty()) return false;
    // Taken out of the queue before the completion runs, so a completion that starts another
    // Purchase can't disturb this entry or answer it twice.
    Checkout checkout = std::move(mPending.front());
    mPending.erase(mPending.begin());
    result.productId = checkout.productId;
    checkout.completion(result);
    return true;
}

}  // namespace gb

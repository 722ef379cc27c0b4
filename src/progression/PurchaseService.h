#pragma once

#include <functional>
#include <string>

namespace gb {

// What a purchase service reports about one checkout.
struct PurchaseResult {
    enum class Status { Purchased, Cancelled, Failed };
    Status status = Status::Failed;
    std::string productId;
    // Unique per completed payment; a service may report the same transaction more than once.
    std::string transactionId;
    std::string error;
};

// The store's side of an in-app purchase service: starts a checkout for a product identifier and reports its
// end once, on the main thread.
class PurchaseService {
public:
    using Completion = std::function<void(const PurchaseResult&)>;

    virtual ~PurchaseService() = default;
    virtual void Purchase(const std::string& productId, Completion completion) = 0;
};

}  // namespace gb

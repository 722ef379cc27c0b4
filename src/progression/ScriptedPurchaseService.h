#pragma once

#include <string>
#include <vector>

#include "progression/PurchaseService.h"

namespace gb {

// A purchase service driven by hand (tests, self-play): keeps the started checkouts until they are answered.
class ScriptedPurchaseService : public PurchaseService {
public:
    void Purchase(const std::string& productId, Completion completion) override;

    // Product identifiers of the checkouts started so far, in order.
    const std::vector<std::string>& started() const { return mStarted; }
    // Checkouts not yet answered.
    int pending() const { return static_cast<int>(mPending.size()); }
    // Answers the oldest open checkout; false when none is open.
    bool Confirm(const std::string& transactionId);
    bool Cancel();
    bool Fail(const std::string& error);
    // The completion of the last checkout started: a service that reports a transaction again calls it again.
    Completion lastCompletion() const { return mLastCompletion; }

private:
    struct Checkout {
        std::string productId;
        Completion completion;
    };
    bool Answer(PurchaseResult result);

    std::vector<std::string> mStarted;
    std::vector<Checkout> mPending;
    Completion mLastCompletion;
};

}  // namespace gb

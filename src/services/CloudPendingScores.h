#pragma once

#include <optional>
#include <string>

#include "services/CloudReply.h"
#include "services/CloudRow.h"

namespace gb {

class StoredSettings;

// Leaderboard saves (score, time, level of the player's own row) that failed for a reason that passes (no
// network, a time-out, the service busy or down) are kept in the stored setting CLOUDPENDING and sent again
// later by CloudTable; a newer save of the same keys replaces them and a save the service refuses for good is
// dropped with a log line. Nicknames are kept apart (CloudPendingName).
class CloudPendingScores {
public:
    static constexpr const char* CLOUDPENDING = "CLOUDPENDING";
    static constexpr float kRetrySeconds = 30;

    struct Pending {
        std::string objectId;
        CloudRow values;
    };

    // Whether a failure with that code may succeed when sent again unchanged.
    static bool passes(int errorCode);
    // After an update of a leaderboard row: keeps its score keys when it failed for a passing reason, forgets
    // the kept ones it wrote when it succeeded.
    static void settle(StoredSettings& settings, const std::string& objectId, const CloudRow& values,
                       const CloudReply& reply);
    // The kept save, or nothing (a stored value that does not read is logged and dropped).
    static std::optional<Pending> pending(StoredSettings& settings);
};

}  // namespace gb

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ChangeSignal.h"
#include "services/CloudReply.h"

namespace gb {

class StoredSettings;

// A nickname write to the player's leaderboard row that failed for a passing reason (CloudPendingScores::passes)
// is kept in the stored setting CLOUDPENDINGNAME and sent again by CloudTable. The name windows tell the player
// so; the profile takes the name only once the service accepted it. settled() is raised when a kept name was
// accepted or refused, so what shows the name follows the profile. A newer name replaces a kept one, and a name the
// service refuses for good (taken, invalid) is dropped. A first name (no row yet) is not kept: a create sent twice
// would make two rows.
class CloudPendingName {
public:
    static constexpr const char* CLOUDPENDINGNAME = "CLOUDPENDINGNAME";

    struct Pending {
        std::string objectId;
        std::string name;
    };

    // The kept name, or nothing (a stored value that does not read is logged and dropped).
    static std::optional<Pending> pending(StoredSettings& settings);
    // Whether `name` is the kept one.
    static bool holds(StoredSettings& settings, std::string_view name);
    // After a write of a row's name; `again` tells that it was the kept name sent again.
    static void settle(StoredSettings& settings, const std::string& objectId, const std::string& name,
                       const CloudReply& reply, bool again);
    // Raised with the kept name once it was accepted (and stored in the profile) or refused for good.
    static ChangeSignal<std::string>& settled();

private:
    static void keep(StoredSettings& settings, const std::string& objectId, const std::string& name);
    // Stores an accepted name in the profile keys of its row and forgets the kept one, in one write group.
    static void store(StoredSettings& settings, const std::string& objectId, const std::string& name);
    static void settleAgain(StoredSettings& settings, const std::string& objectId, const std::string& name,
                            const CloudReply& reply);
    static bool ownRow(StoredSettings& settings, const std::string& objectId);
    // The name the profile holds as accepted for that row ("" for a row the profile does not know).
    static std::string profileName(StoredSettings& settings, const std::string& objectId);
};

}  // namespace gb

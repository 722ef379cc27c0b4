/*
 * Keeps at most one unsent nickname as a small JSON entry in the settings and decides, after each
 * write of a name, whether that entry stays, is replaced or goes. A first attempt is judged in
 * settle(), a repeat in settleAgain(), and both go by the reply's error code. The entry is deleted
 * before settled() is raised, so a listener that reads the settings finds the final state.
 */
#include "services/CloudPendingName.h"

#include <nlohmann/json.hpp>

#include "core/UserInfo.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"
#include "services/CloudPendingScores.h"

namespace gb {

std::optional<CloudPendingName::Pending> CloudPendingName::pending(StoredSettings& settings) {
    if (!settings.hasKey(CLOUDPENDINGNAME)) return std::nullopt;
    // With exceptions turned off, malformed text parses to a discarded value that is not an
    // object, so it falls into the branch that drops the entry.
    const nlohmann::json stored = nlohmann::json::parse(settings.getString(CLOUDPENDINGNAME), nullptr, false);
    if (!stored.is_object() || !stored.contains("objectId") || !stored["objectId"].is_string() ||
        stored["objectId"].get<std::string>().empty() || !stored.contains("name") || !stored["name"].is_string() ||
        stored["name"].get<std::string>().empty()) {
        Log::warning("cloud: the kept nickname does not read; dropped");
        // Without the delete, the same warning would be logged on every later call.
        settings.deleteKey(CLOUDPENDINGNAME);
        return std::nullopt;
    }
    return Pending{stored["objectId"].get<std::string>(), stored["name"].get<std::string>()};
}

bool CloudPendingName::holds(StoredSettings& settings, std::string_view name) {
    const std::optional<Pending> kept = pending(settings);
    return kept && kept->name == name;
}

ChangeSignal<std::string>& CloudPendingName::settled() {
    static ChangeSignal<std::string> signal;
    return signal;
}

void CloudPendingName::keep(StoredSettings& settings, const std::string& objectId, const std::string& name) {
    settings.setString(CLOUDPENDINGNAME, nlohmann::json{{"objectId", objectId}, {"name", name}}.dump());
}

bool CloudPendingName::ownRow(StoredSettings& settings, const std::string& objectId) {
    return settings.getString(UserInfo::OBJECTID) == objectId ||
           settings.getString(UserInfo::NimboOBJECTID) == objectId;
}

// OBJECTID is compared first, so NAME wins if both id keys hold the same row.
std::string CloudPendingName::profileName(StoredSettings& settings, const std::string& objectId) {
    if (settings.getString(UserInfo::OBJECTID) == objectId) return settings.getString(UserInfo::NAME);
    if (settings.getString(UserInfo::NimboOBJECTID) == objectId) return settings.getString(UserInfo::USERNAME);
    return "";
}

void CloudPendingName::store(StoredSettings& settings, const std::string& objectId, const std::string& name) {
    StoredWriteGroup group(settings);
    // The road mode's row keeps its name under NAME; both modes show USERNAME.
    if (settings.getString(UserInfo::OBJECTID) == objectId) settings.setString(UserInfo::NAME, name);
    settings.setString(UserInfo::USERNAME, name);
    settings.deleteKey(CLOUDPENDINGNAME);
}

void CloudPendingName::settleAgain(StoredSettings& settings, const std::string& objectId, const std::string& name,
                                   const CloudReply& reply) {
    const std::optional<Pending> kept = pending(settings);
    // The entry may have been replaced or removed while the request was under way; a reply may
    // settle only the exact row and name it was sent for.
    if (!kept || kept->objectId != objectId || kept->name != name) {
        // The player chose another name while this one was under way: the service must end with the newer one.
        const std::string current = profileName(settings, objectId);
        // Example: "A" is sent again, the player meanwhile saves "B" with success, which removes
        // the entry, and then "A" is accepted too. The row may now hold "A", so "B" is kept for
        // another send. If a newer entry is still kept, that one goes out anyway and nothing is
        // added.
        if (reply.ok() && !kept && !current.empty() && current != name) {
            Log::info("cloud: an older kept nickname reached the service; the current one is sent again");
            keep(settings, objectId, current);
        }
        return;
    }
    // Checked before store(), which writes USERNAME whatever the row is; a name accepted for a
    // former row must not reach the profile.
    if (reply.ok() && !ownRow(settings, objectId)) {
        Log::warning("cloud: the kept nickname's row is no longer the player's; dropped");
        settings.deleteKey(CLOUDPENDINGNAME);
    } else if (reply.ok()) {
        Log::info("cloud: the kept nickname was accepted");
        store(settings, objectId, name);
        settled().raise(name);
    } else if (!CloudPendingScores::passes(reply.errorCode)) {
        Log::warning("cloud: the service refused the kept nickname (" + reply.error + "); not sent again");
        settings.deleteKey(CLOUDPENDINGNAME);
        // A failure that passes matches none of these branches, so the entry stays for the next
        // try.
        settled().raise(name);
    }
}

void CloudPendingName::settle(StoredSettings& settings, const std::string& objectId, const std::string& name,
                              const CloudReply& reply, bool again) {
    if (again) return settleAgain(settings, objectId, name, reply);
    // A name the player just chose replaces any kept one; on success its window stores it.
    if (!reply.ok() && CloudPendingScores::passes(reply.errorCode)) {
        Log::warning("cloud: the nickname save failed (" + reply.error + "); it is sent again later");
        keep(settings, objectId, name);
    } else if (settings.hasKey(CLOUDPENDINGNAME)) {
        // Reached on success and on a final refusal alike: in both cases an older kept name must
        // not be sent over the player's newer choice.
        settings.deleteKey(CLOUDPENDINGNAME);
    }
}

}  // namespace gb

/*
 * Keeps failed leaderboard saves as one JSON entry for one row at a time and merges the outcome of
 * each further save into it, key by key. settle() reads the entry through pending(), adds or
 * removes the keys the save carried, and writes back only when something changed.
 */
#include "services/CloudPendingScores.h"

#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/CloudError.h"
#include "services/GameScore.h"

namespace gb {
namespace {

// Other keys in an update are ignored by settle() and so are not kept.
constexpr const char* kScoreKeys[] = {GameScore::score, GameScore::useTime, GameScore::lv};

void store(StoredSettings& settings, const std::string& objectId, const nlohmann::json& values) {
    // pending() takes an entry with empty values for unreadable, so the entry is deleted instead
    // of being stored empty.
    if (values.empty())
        settings.deleteKey(CloudPendingScores::CLOUDPENDING);
    else
        settings.setString(CloudPendingScores::CLOUDPENDING,
                           nlohmann::json{{"objectId", objectId}, {"values", values}}.dump());
}

}  // namespace

bool CloudPendingScores::passes(int errorCode) {
    return errorCode == CloudError::Network || errorCode == CloudError::Timeout || errorCode == CloudError::Server ||
           errorCode == CloudError::Unavailable || errorCode == CloudError::TooManyRequests;
}

std::optional<CloudPendingScores::Pending> CloudPendingScores::pending(StoredSettings& settings) {
    if (!settings.hasKey(CLOUDPENDING)) return std::nullopt;
    const nlohmann::json stored = nlohmann::json::parse(settings.getString(CLOUDPENDING), nullptr, false);
    if (!stored.is_object() || !stored.contains("objectId") || !stored["objectId"].is_string() ||
        !stored.contains("values") || !stored["values"].is_object() || stored["values"].empty()) {
        Log::warning("cloud: the kept leaderboard save does not read; dropped");
        settings.deleteKey(CLOUDPENDING);
        return std::nullopt;
    }
    return Pending{stored["objectId"].get<std::string>(), CloudRow(stored["values"])};
}

void CloudPendingScores::settle(StoredSettings& settings, const std::string& objectId, const CloudRow& values,
                                const CloudReply& reply) {
    std::optional<Pending> kept = pending(settings);
    nlohmann::json keep = kept && kept->objectId == objectId ? kept->values.values() : nlohmann::json::object();
    if (kept && kept->objectId != objectId) Log::info("cloud: a kept save of another row is replaced");
    // An entry of another row counts as a change from the start, so it is replaced or deleted even
    // when this save succeeded.
    bool changed = kept && kept->objectId != objectId;
    for (const char* key : kScoreKeys) {
        if (!values.has(key)) continue;
        if (reply.ok() || !passes(reply.errorCode)) {
            // erase() stands left of the || so that it runs for each key; after it,
            // short-circuiting would skip the removal once changed is true. Example: with score
            // and lv kept, a successful save of score alone leaves lv.
            changed = keep.erase(key) > 0 || changed;
        } else {
            keep[key] = values.values()[key];
            changed = true;
        }
    }
    if (!reply.ok() && passes(reply.errorCode) && changed)
        Log::warning("cloud: the leaderboard save failed (" + reply.error + "); it is sent again later");
    if (!reply.ok() && !passes(reply.errorCode) && values.has(GameScore::score))
        Log::warning("cloud: the service refused the leaderboard save (" + reply.error + "); not sent again");
    if (changed) store(settings, objectId, keep);
}

}  // namespace gb

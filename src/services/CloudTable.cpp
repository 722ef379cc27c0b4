/*
 * Turns each table operation into a CloudRequest and submits it to the shared CloudService, whose
 * pump later runs the callback. Plain updates of the Gearbrawl table take a longer way: their
 * reply first settles the kept save and nickname, and only then reaches the caller. The frame
 * update pumps the service and then sends again whatever is still kept.
 */
#include "services/CloudTable.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/CloudPendingName.h"
#include "services/CloudPendingScores.h"
#include "services/GameScore.h"

namespace gb {
namespace {

// Requests for a whole table leave objectId empty, and CloudWire::target then adds no id to the
// path.
CloudRequest request(CloudRequest::Kind kind, std::string_view table, std::string_view objectId = {}) {
    CloudRequest r;
    r.kind = kind;
    r.table = table;
    r.objectId = objectId;
    return r;
}

}  // namespace

void CloudTable::send(CloudRequest request, Component* target, Callback callback) {
    CloudService::shared().submit(std::move(request), target, std::move(callback));
}

void CloudTable::findRows(std::string_view table, CloudQuery query, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Find, table);
    r.query = std::move(query);
    send(std::move(r), target, std::move(callback));
}

void CloudTable::countRows(std::string_view table, CloudQuery query, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Count, table);
    r.query = std::move(query);
    send(std::move(r), target, std::move(callback));
}

void CloudTable::getRow(std::string_view table, std::string_view objectId, Component* target, Callback callback) {
    send(request(CloudRequest::Kind::Get, table, objectId), target, std::move(callback));
}

void CloudTable::createRow(std::string_view table, const CloudRow& values, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Create, table);
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::updateRow(std::string_view table, std::string_view objectId, const CloudRow& values, Component* target,
                           Callback callback) {
    // Leaderboard saves go through the settling path. updateRowIf does not pass here, so a
    // conditional write is neither kept nor retried.
    if (table == Gearbrawl) return updateLeaderboardRow(objectId, values, false, target, std::move(callback));
    CloudRequest r = request(CloudRequest::Kind::Update, table, objectId);
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::updateLeaderboardRow(std::string_view objectId, const CloudRow& values, bool again, Component* target,
                                      Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::Update, Gearbrawl, objectId);
    r.values = values;
    // Settled whoever asked: the save is kept or forgotten even when the asking window is gone.
    const std::string id(objectId);
    // Submitted with a null target so that the service always delivers, the lambda checks the
    // asking component itself. The flag asked is needed because an empty handle alone cannot tell
    // "nobody asked, always call back" from "the asker is gone, skip the callback". The id and
    // values are captured as copies, since the caller's may be gone when the answer comes.
    send(std::move(r), nullptr,
         [id, values, again, asked = target != nullptr, target = Handle<Component>(target),
          callback](const CloudReply& reply) {
             StoredSettings& settings = Engine::current().settings();
             CloudPendingScores::settle(settings, id, values, reply);
             if (values.has(GameScore::playername))
                 CloudPendingName::settle(settings, id, values.getString(GameScore::playername), reply, again);
             if (callback && (!asked || target.get())) callback(reply);
         });
}

void CloudTable::updateRowIf(std::string_view table, std::string_view objectId, const CloudRow& conditions,
                             const CloudRow& values, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::UpdateWhere, table, objectId);
    r.conditions = conditions;
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::update(float dt) {
    // Pumping first lets an answer that is ready this frame settle its kept save before
    // retryPending looks for one to send again.
    CloudService::shared().pump();
    retryPending(dt);
}

void CloudTable::retryPending(float dt) {
    // One round of retries at a time for the whole game, whichever cloud client's frame it is.
    static float sinceTry = 0;
    // Retries of the current round still without an answer, 0 to 2: one for the save and one for
    // the nickname.
    static int sending = 0;
    sinceTry += dt;
    // A retry whose answer never came (the service was replaced meanwhile) does not block the next one.
    if (sinceTry < CloudPendingScores::kRetrySeconds ||
        (sending > 0 && sinceTry < 2 * CloudPendingScores::kRetrySeconds))
        return;
    sinceTry = 0;
    // Gives up on answers of the last round that never arrived; the count starts afresh for this
    // one.
    sending = 0;
    StoredSettings& settings = Engine::current().settings();
    // An answer from an abandoned round can still come after the reset, so the count is held at 0
    // instead of going to -1. The lambda touches only a static, so it may run after this component
    // is gone.
    const auto answered = [](const CloudReply&) { sending = std::max(0, sending - 1); };
    if (const auto kept = CloudPendingScores::pending(settings)) {
        ++sending;
        Log::info("cloud: sending the kept leaderboard save again");
        // A null target, since no screen asked for the retry and the answer must be counted in any
        // case.
        updateLeaderboardRow(kept->objectId, kept->values, false, nullptr, answered);
    }
    if (const auto name = CloudPendingName::pending(settings)) {
        ++sending;
        Log::info("cloud: sending the kept nickname again");
        updateLeaderboardRow(name->objectId, CloudRow().set(GameScore::playername, name->name), true, nullptr,
                             answered);
    }
}

}  // namespace gb

#include "services/CloudTable.h"

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/CloudPendingScores.h"

namespace gb {
namespace {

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
    CloudRequest r = request(CloudRequest::Kind::Update, table, objectId);
    r.values = values;
    if (table == Gearbrawl) {
        // Settled whoever asked: the save is kept or forgotten even when the asking window is gone.
        const std::string id(objectId);
        send(std::move(r), nullptr,
             [id, values, asked = target != nullptr, target = Handle<Component>(target),
              callback](const CloudReply& reply) {
                 CloudPendingScores::settle(Engine::current().settings(), id, values, reply);
                 if (callback && (!asked || target.get())) callback(reply);
             });
        return;
    }
    send(std::move(r), target, std::move(callback));
}

void CloudTable::updateRowIf(std::string_view table, std::string_view objectId, const CloudRow& conditions,
                             const CloudRow& values, Component* target, Callback callback) {
    CloudRequest r = request(CloudRequest::Kind::UpdateWhere, table, objectId);
    r.conditions = conditions;
    r.values = values;
    send(std::move(r), target, std::move(callback));
}

void CloudTable::update(float dt) {
    CloudService::shared().pump();
    retryPending(dt);
}

void CloudTable::retryPending(float dt) {
    // One retry at a time for the whole game, whichever cloud client's frame it is.
    static float sinceTry = 0;
    static bool sending = false;
    sinceTry += dt;
    // A retry whose answer never came (the service was replaced meanwhile) does not block the next one.
    if (sinceTry < CloudPendingScores::kRetrySeconds || (sending && sinceTry < 2 * CloudPendingScores::kRetrySeconds))
        return;
    sinceTry = 0;
    const auto kept = CloudPendingScores::pending(Engine::current().settings());
    if (!kept) return;
    sending = true;
    Log::info("cloud: sending the kept leaderboard save again");
    updateRow(Gearbrawl, kept->objectId, kept->values, nullptr, [](const CloudReply&) { sending = false; });
}

}  // namespace gb

/*
 * Links this device to its cloud row through a chain of asynchronous replies. CreateNewNimbo looks
 * the device id up and Found either takes the existing row or asks for a new one, which Created
 * receives. Each path ends in Finish or Fail, and both clear mRunning and empty mWaiting, so a
 * later call can start afresh. Finish runs the queued actions after storing a usable id; Fail
 * drops them unrun.
 */
#include "merge/TafangRegistration.h"

#include <utility>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "merge/TafangUIManager.h"
#include "services/CloudError.h"
#include "services/CloudQuery.h"
#include "services/CloudReply.h"
#include "services/CloudRow.h"
#include "services/CloudSchema.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"
#include "services/RandomHex.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

}  // namespace

std::string TafangRegistration::DeviceId() {
    StoredSettings& settings = Engine::current().settings();
    std::string id = settings.getString(UserInfo::DEVICEID);
    if (id.empty()) {
        // The new id is stored at once, so the search and a later creation use the same value and
        // the next start finds the same row.
        id = RandomHex::make(16);
        settings.setString(UserInfo::DEVICEID, id);
    }
    return id;
}

void TafangRegistration::CreateNewNimbo(TafangUIManager& owner, Action action) {
    Log::info("CreateNewNimbo");
    if (!user().NimboObjectID().empty()) return;
    // Queued before the mRunning check, so a caller that arrives during a running registration is
    // still served by its result. An empty action just starts the registration.
    if (action) mWaiting.push_back(std::move(action));
    if (mRunning) return;
    CloudTable* client = user().nimbo();
    if (!client) {
        Log::warning("CreateNewNimbo: no cloud client");
        mWaiting.clear();
        return;
    }
    mRunning = true;
    CloudQuery query;
    query.whereEqualTo(GameScore::device, DeviceId()).setLimit(1);
    // The client may be gone when the reply arrives, so the callback goes through a handle; if it
    // is, the attempt fails with an empty tip and the player sees no message.
    Handle<CloudTable> clientHandle = client;
    client->findRows(CloudTable::Gearbrawl, std::move(query), &owner,
                     [this, &owner, clientHandle](const CloudReply& reply) {
                         if (CloudTable* table = clientHandle.get())
                             Found(owner, *table, reply);
                         else
                             Fail(owner, "");
                     });
}

void TafangRegistration::Found(TafangUIManager& owner, CloudTable& client, const CloudReply& reply) {
    if (!reply.ok()) {
        Log::warning("CreateNewNimbo: find failed: " + reply.detail);
        Fail(owner, GetLanguage::Format(TextKey::queryFailed, "查询失败, 失败原因为： {0}", {reply.error}));
        return;
    }
    if (const CloudRow* row = reply.row()) {
        // The id is checked before it is stored; a bad one ends the attempt instead of creating a
        // second row for the device. The log gets at most 64 characters of it.
        if (!CloudSchema::isValidId(row->objectId())) {
            Log::warning("CreateNewNimbo: the device's row has no usable id ('" + row->objectId().substr(0, 64) +
                         "'); nothing is stored");
            Fail(owner, GetLanguage::Format(TextKey::queryFailed, "查询失败, 失败原因为： {0}",
                                            {CloudError::message(CloudError::BadReply)}));
            return;
        }
        Finish(row->objectId());
        return;
    }
    CloudRow values;
    values.set(GameScore::device, DeviceId());
    client.createRow(CloudTable::Gearbrawl, values, &owner,
                     [this, &owner](const CloudReply& created) { Created(owner, created); });
}

void TafangRegistration::Created(TafangUIManager& owner, const CloudReply& reply) {
    // A reply that is ok but carries no row also counts as a failure, since there is no id to take
    // from it.
    if (!reply.ok() || !reply.row()) {
        Log::warning("CreateNewNimbo: create failed: " + reply.detail);
        Fail(owner, GetLanguage::Format(TextKey::saveFailed, "保存失败, 失败原因为： {0}", {reply.error}));
        return;
    }
    Log::info("CreateNewNimbo: row created at " + reply.row()->createdAt());
    Finish(reply.row()->objectId());
}

void TafangRegistration::Fail(TafangUIManager& owner, const std::string& tip) {
    mRunning = false;
    mWaiting.clear();
    if (!tip.empty()) owner.SetGameTip(tip);
}

void TafangRegistration::Finish(const std::string& objectId) {
    mRunning = false;
    if (objectId.empty()) {
        Log::warning("CreateNewNimbo: the service answered a row without an id");
        mWaiting.clear();
        return;
    }
    // Stored before the actions run, so they can use the id, and a CreateNewNimbo call from inside
    // one returns at once.
    user().setNimboObjectID(objectId);
    // The list is moved to a local so the loop does not walk a member that an action could change.
    std::vector<Action> waiting = std::move(mWaiting);
    mWaiting.clear();
    for (Action& action : waiting) action();
}

}  // namespace gb

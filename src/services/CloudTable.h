#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "services/CloudQuery.h"
#include "services/CloudRow.h"
#include "services/CloudService.h"

namespace gb {

// The game's client of the cloud table service, a component on the object of the screen that uses it. Every
// call answers later, on the main thread, with a CloudReply (rows, a count, a created or updated row, or an
// error text). `target` is the component that asks: when it is gone by then the reply is dropped; null means
// the reply always runs. The component pumps the shared CloudService once a frame.
class CloudTable : public Component {
public:
    using Callback = CloudService::Callback;

    static constexpr std::string_view Gearbrawl = "Gearbrawl";
    static constexpr std::string_view Duihuanma = "Duihuanma";

    void findRows(std::string_view table, CloudQuery query, Component* target, Callback callback);
    // reply.count: the rows the query's filters match (its order, limit and keys do not count).
    void countRows(std::string_view table, CloudQuery query, Component* target, Callback callback);
    void getRow(std::string_view table, std::string_view objectId, Component* target, Callback callback);
    // Writes only the keys set in values; reply.row() holds the new objectId and createdAt.
    void createRow(std::string_view table, const CloudRow& values, Component* target, Callback callback);
    // Writes only the keys set in values; keys left unset keep their stored values. A leaderboard save that fails
    // for a passing reason is kept and sent again every kRetrySeconds of play (CloudPendingScores, and
    // CloudPendingName for its nickname).
    void updateRow(std::string_view table, std::string_view objectId, const CloudRow& values, Component* target,
                   Callback callback);
    // Writes values only when every key of conditions holds that value; reply.changed tells whether it did.
    void updateRowIf(std::string_view table, std::string_view objectId, const CloudRow& conditions,
                     const CloudRow& values, Component* target, Callback callback);

    void update(float dt) override;

private:
    void retryPending(float dt);
    // `again`: the kept nickname sent again.
    static void updateLeaderboardRow(std::string_view objectId, const CloudRow& values, bool again, Component* target,
                                     Callback callback);
    static void send(CloudRequest request, Component* target, Callback callback);
};

}  // namespace gb

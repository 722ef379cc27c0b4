#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "services/CloudReply.h"
#include "services/CloudRequest.h"
#include "services/CloudSchema.h"

namespace gb {

// The HTTP form of cloud requests and replies, shared by the client and the server:
//   GET   /tables/{table}?where.k=v&greater.k=v&order=-k&limit=n&keys=a,b[&count=1]   {"results":[row...]} /
//   {"count":n} GET   /tables/{table}/{id}                                                         row POST
//   /tables/{table}             body: row                                       201
//   {"objectId","createdAt","writeToken"} PATCH /tables/{table}/{id}[?if.k=v]  body: row; "Authorization: Bearer
//   <token>"     {"objectId","updatedAt"}
//                                        conditions that do not hold: 412
// Errors: {"code": n, "error": "what went wrong"}. Values in a query are text, typed by the key's column.
class CloudWire {
public:
    using Params = std::multimap<std::string, std::string>;

    static constexpr size_t kMaxBody = 64 * 1024;

    // Client side: the path with its query text, and the body (empty for GET).
    static std::string target(const CloudRequest& request);
    static std::string body(const CloudRequest& request);
    static const char* method(const CloudRequest& request);
    // The reply to an HTTP answer; a status or body that does not fit gives an error reply.
    static CloudReply replyFrom(const CloudRequest& request, long status, const std::string& body);

    // Server side: the query or conditions of a request's parameters; false and an error for what the schema
    // does not allow.
    static bool queryFrom(const CloudSchema::Table& table, const Params& params, CloudQuery& query, std::string& error);
    static bool conditionsFrom(const CloudSchema::Table& table, const Params& params, CloudRow& conditions,
                               std::string& error);
    // The status and body of a reply.
    static int status(const CloudRequest& request, const CloudReply& reply);
    static std::string replyBody(const CloudRequest& request, const CloudReply& reply);

    // A row of a table from JSON: keys the table does not have, or values of the wrong kind, are dropped
    // (logged). Null for anything but an object.
    static std::optional<CloudRow> rowFrom(const CloudSchema::Table& table, const nlohmann::json& json);
    static std::string percentEncoded(std::string_view text);

private:
    static std::string valueText(const nlohmann::json& value);
    static bool typedCondition(const CloudSchema::Table& table, const std::string& key, const std::string& text,
                               nlohmann::json& value, std::string& error);
};

}  // namespace gb

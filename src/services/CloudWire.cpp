/*
 * Translates cloud requests and replies to and from HTTP text, without keeping any state. On the
 * client, method, target and body form the request, and replyFrom reads the answer. On the server,
 * queryFrom and conditionsFrom read the parameters, while status and replyBody write the answer.
 * Both directions check keys and values against CloudSchema, because query values travel as bare
 * text and lose their type on the way.
 */
#include "services/CloudWire.h"

#include <charconv>

#include "engine/Log.h"
#include "services/CloudError.h"

namespace gb {
namespace {

// The prefixes keep column names apart from the fixed parameters: "where.limit" filters on a
// column called limit, while "limit" caps the rows.
constexpr std::string_view kWhere = "where.";
constexpr std::string_view kGreater = "greater.";
constexpr std::string_view kIf = "if.";

// JSON text; malformed UTF-8 in a value is replaced rather than thrown on.
std::string dumped(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, so a text shorter than the prefix compares
    // unequal and nothing throws.
    return text.substr(0, prefix.size()) == prefix;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ",") + key;
    return text;
}

}  // namespace

std::string CloudWire::percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a UTF-8 character becomes several escapes: a space (0x20) gives
    // "%20", and the two bytes C3 A9 give "%C3%A9". The unsigned type matters: a negative char
    // shifted right would index outside kHex.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

// Strings go out without JSON quotes, so the number 12 and the string "12" both become "12"; the
// receiver tells them apart by the column's type in typedCondition.
std::string CloudWire::valueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return dumped(value);
}

// A Find on Gearbrawl where a equals 5, with limit 10 and no order or keys, gives
// "/tables/Gearbrawl?where.a=5&limit=10".
std::string CloudWire::target(const CloudRequest& request) {
    std::string path = "/tables/" + percentEncoded(request.table);
    if (!request.objectId.empty()) path += "/" + percentEncoded(request.objectId);
    std::string query;
    // Encodes the value but not the name, so callers that build a name from a column key must
    // encode that key first. The first parameter gets "?", later ones "&".
    auto add = [&](std::string_view name, std::string_view value) {
        query += (query.empty() ? "?" : "&") + std::string(name) + "=" + percentEncoded(value);
    };
    if (request.kind == CloudRequest::Kind::Find || request.kind == CloudRequest::Kind::Count) {
        const CloudQuery& q = request.query;
        for (const auto& [key, value] : q.equals()) add(std::string(kWhere) + percentEncoded(key), valueText(value));
        if (q.greater())
            add(std::string(kGreater) + percentEncoded(q.greater()->first), valueText(q.greater()->second));
        if (request.kind == CloudRequest::Kind::Count) {
            // Sets a count apart from a Find, which uses the same method and path.
            add("count", "1");
        } else {
            if (!q.descending().empty()) add("order", "-" + q.descending());
            add("limit", std::to_string(q.limit()));
            if (!q.keys().empty()) add("keys", joined(q.keys()));
        }
    }
    // The conditions travel in the query text because the body already holds the new values.
    if (request.kind == CloudRequest::Kind::UpdateWhere)
        for (const auto& [key, value] : request.conditions.values().items())
            add(std::string(kIf) + percentEncoded(key), valueText(value));
    return path + query;
}

const char* CloudWire::method(const CloudRequest& request) {
    switch (request.kind) {
        case CloudRequest::Kind::Create:
            return "POST";
        case CloudRequest::Kind::Update:
        case CloudRequest::Kind::UpdateWhere:
            return "PATCH";
        // Find, Count and Get only read, so all three share GET.
        default:
            return "GET";
    }
}

std::string CloudWire::body(const CloudRequest& request) {
    const bool writes = request.kind == CloudRequest::Kind::Create || request.kind == CloudRequest::Kind::Update ||
                        request.kind == CloudRequest::Kind::UpdateWhere;
    return writes ? dumped(request.values.values()) : std::string();
}

std::optional<CloudRow> CloudWire::rowFrom(const CloudSchema::Table& table, const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    CloudRow row;
    for (const auto& [key, value] : json.items()) {
        const CloudSchema::Column* column = table.column(key);
        // A null leaves the key unset without a warning, even when the table has no such column.
        if (value.is_null()) continue;
        if (!column || !CloudSchema::fits(column->type, value)) {
            Log::warning("cloud: row of " + std::string(table.name) + " with a bad key '" + key + "' (ignored)");
            continue;
        }
        row.setValue(column->name, value);
    }
    return row;
}

CloudReply CloudWire::replyFrom(const CloudRequest& request, long status, const std::string& body) {
    const CloudSchema::Table* table = CloudSchema::table(request.table);
    // The counterpart of status(), which answers 412 when a conditional update changed nothing.
    // That is a normal outcome, so it becomes a default reply with changed left alone, not a
    // failure.
    if (status == CloudError::PreconditionFailed && request.kind == CloudRequest::Kind::UpdateWhere) return {};
    // With exceptions turned off, malformed text gives a discarded value, which the checks below
    // turn into an error reply.
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (status < 200 || status >= 300) {
        // An error answer need not be JSON, for instance a proxy's HTML page; the detail then
        // stays empty and the status alone tells what happened. Long texts are cut to 200 bytes.
        std::string detail = json.is_object() && json.contains("error") && json["error"].is_string()
                                 ? json["error"].get<std::string>().substr(0, 200)
                                 : std::string();
        return CloudReply::failure(static_cast<int>(status), request.objectId, detail);
    }
    if (!table || json.is_discarded() || !json.is_object())
        return CloudReply::failure(CloudError::BadReply, {}, "the answer is not a JSON object");
    CloudReply reply;
    switch (request.kind) {
        case CloudRequest::Kind::Count:
            if (!json.contains("count") || !json["count"].is_number_integer())
                return CloudReply::failure(CloudError::BadReply, {}, "the answer has no count");
            reply.count = json["count"].get<long long>();
            return reply;
        case CloudRequest::Kind::Find:
            if (!json.contains("results") || !json["results"].is_array())
                return CloudReply::failure(CloudError::BadReply, {}, "the answer has no results");
            // An item that is not an object is skipped, and the other rows are still delivered.
            for (const nlohmann::json& item : json["results"])
                if (auto row = rowFrom(*table, item)) reply.rows.push_back(std::move(*row));
            return reply;
        case CloudRequest::Kind::Create:
            // An answer without a token is still accepted; writeToken then keeps its default.
            if (json.contains("writeToken") && json["writeToken"].is_string())
                reply.writeToken = json["writeToken"].get<std::string>();
            break;
        case CloudRequest::Kind::Update:
        case CloudRequest::Kind::UpdateWhere:
            // A success status is enough here, since conditions that do not hold were answered
            // with 412 and handled above.
            reply.changed = true;
            break;
        case CloudRequest::Kind::Get:
            break;
    }
    // Create, Update, UpdateWhere and Get all end here, and each must bring one row with a valid
    // objectId.
    auto row = rowFrom(*table, json);
    if (!row || !CloudSchema::isValidId(row->objectId()))
        return CloudReply::failure(CloudError::BadReply, {}, "the answer has no row id");
    reply.rows.push_back(std::move(*row));
    return reply;
}

// Gives text its type back from the column that key names. value is written only on success and
// error only on failure.
bool CloudWire::typedCondition(const CloudSchema::Table& table, const std::string& key, const std::string& text,
                               nlohmann::json& value, std::string& error) {
    const CloudSchema::Column* column = table.column(key);
    if (!column) {
        error = "unknown key '" + key + "'";
        return false;
    }
    auto typed = CloudSchema::parse(column->type, text);
    if (!typed) {
        error = "bad value for '" + key + "'";
        return false;
    }
    value = std::move(*typed);
    return true;
}

bool CloudWire::queryFrom(const CloudSchema::Table& table, const Params& params, CloudQuery& query,
                          std::string& error) {
    // The multimap yields parameters sorted by name, not in the order of the URL. Reading stops at
    // the first bad one with the earlier ones already applied, so a caller must discard query when
    // this returns false.
    for (const auto& [name, text] : params) {
        nlohmann::json value;
        if (startsWith(name, kWhere)) {
            const std::string key = name.substr(kWhere.size());
            if (!typedCondition(table, key, text, value, error)) return false;
            query.whereEqualTo(key, std::move(value));
        } else if (startsWith(name, kGreater)) {
            const std::string key = name.substr(kGreater.size());
            if (!typedCondition(table, key, text, value, error)) return false;
            query.whereGreaterThan(key, std::move(value));
        } else if (name == "order") {
            // The "-" test has to come first: substr(1) on an empty text would throw.
            if (!startsWith(text, "-") || !table.column(text.substr(1))) {
                error = "order must be -key of a known key";
                return false;
            }
            query.orderByDescending(text.substr(1));
        } else if (name == "limit") {
            int limit = 0;
            auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), limit);
            // from_chars stops at the first character that is no digit, so "10x" parses as 10 but
            // is refused because end is not the end of the text. Empty and overflowing numbers
            // fail through the error code.
            if (failure != std::errc() || end != text.data() + text.size() || limit < 1 ||
                limit > CloudQuery::kMaxLimit) {
                error = "limit must be 1.." + std::to_string(CloudQuery::kMaxLimit);
                return false;
            }
            query.setLimit(limit);
        } else if (name == "keys") {
            std::vector<std::string> keys;
            // Empty parts are skipped: "a,,b" gives "a" at 0, nothing at 2 and "b" at 3, then
            // start becomes 5, past the size of 4, and the loop ends.
            for (size_t start = 0; start <= text.size();) {
                size_t comma = text.find(',', start);
                if (comma == std::string::npos) comma = text.size();
                if (comma > start) keys.push_back(text.substr(start, comma - start));
                start = comma + 1;
            }
            query.selectKeys(std::move(keys));
        } else if (name != "count") {
            // "count" is let through without effect on the query; any other name is refused, "if."
            // conditions included.
            error = "unknown parameter '" + name + "'";
            return false;
        }
    }
    return true;
}

bool CloudWire::conditionsFrom(const CloudSchema::Table& table, const Params& params, CloudRow& conditions,
                               std::string& error) {
    for (const auto& [name, text] : params) {
        // Only "if." parameters are allowed on a conditional write, so a "where." filter is
        // refused instead of being silently ignored.
        if (!startsWith(name, kIf)) {
            error = "unknown parameter '" + name + "'";
            return false;
        }
        nlohmann::json value;
        if (!typedCondition(table, name.substr(kIf.size()), text, value, error)) return false;
        conditions.setValue(name.substr(kIf.size()), std::move(value));
    }
    return true;
}

int CloudWire::status(const CloudRequest& request, const CloudReply& reply) {
    // A code outside 400..599 is not an HTTP error status and is sent as CloudError::Server; 404
    // passes through unchanged.
    if (!reply.ok()) return reply.errorCode >= 400 && reply.errorCode < 600 ? reply.errorCode : CloudError::Server;
    if (request.kind == CloudRequest::Kind::UpdateWhere && !reply.changed) return CloudError::PreconditionFailed;
    return request.kind == CloudRequest::Kind::Create ? 201 : 200;
}

std::string CloudWire::replyBody(const CloudRequest& request, const CloudReply& reply) {
    const int code = status(request, reply);
    if (code >= 400) {
        // An unmet condition reaches this branch with an ok reply that carries no error text, so
        // it gets a fixed one.
        std::string detail = reply.ok() ? "the conditions do not hold" : reply.detail;
        return dumped(nlohmann::json{{"code", code}, {"error", detail}});
    }
    switch (request.kind) {
        case CloudRequest::Kind::Count:
            return dumped(nlohmann::json{{"count", reply.count}});
        case CloudRequest::Kind::Find: {
            nlohmann::json results = nlohmann::json::array();
            for (const CloudRow& row : reply.rows) results.push_back(row.values());
            return dumped(nlohmann::json{{"results", results}});
        }
        case CloudRequest::Kind::Create: {
            nlohmann::json json = reply.row() ? reply.row()->values() : nlohmann::json::object();
            // The token is added to the answer of a Create only; the other kinds send rows as they
            // are.
            json["writeToken"] = reply.writeToken;
            return dumped(json);
        }
        default:
            return dumped(reply.row() ? reply.row()->values() : nlohmann::json::object());
    }
}

}  // namespace gb

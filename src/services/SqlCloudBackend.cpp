/*
 * Answers cloud requests by turning them into SQL against the tables that CloudSchema describes.
 * execute finds the table and hands the request to find, get, create or update, which check keys
 * and values against the schema, build the statement, run it and turn the result into a
 * CloudReply. Names are written into the SQL as quoted text, while values go through bind into a
 * Params list that must travel with its statement. The write token made by create is what update
 * later asks for, except for claims.
 */
#include "services/SqlCloudBackend.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "services/CloudError.h"
#include "services/RandomHex.h"
#include "services/ScoreBucket.h"

namespace gb {
namespace {

using Column = CloudSchema::Column;
using Condition = std::pair<std::string, nlohmann::json>;

// Adds the quotes but escapes nothing inside the name, so pass names from the table definition.
// Keys that come from a request are first looked up there.
std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::vector<Condition> conditionsOf(const CloudRow& row) {
    std::vector<Condition> list;
    for (const auto& [key, value] : row.values().items()) list.emplace_back(key, value);
    return list;
}

// UTC, "yyyy-MM-dd HH:mm:ss".
std::string utcNowText() {
    // Whole seconds at a fixed width, year first, so comparing two of these texts as strings also
    // compares their times.
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// An SQL NULL arrives as an empty optional and counts as false, as does text that does not parse
// to true.
bool isTrue(const std::optional<std::string>& text) {
    return text && CloudSchema::parse(CloudSchema::Type::Bool, *text) == nlohmann::json(true);
}

CloudReply badRequest(std::string detail) {
    return CloudReply::failure(CloudError::BadRequest, {}, std::move(detail));
}

// Why a value cannot be written to the key's column, or nothing when it can.
std::optional<CloudReply> refusedWrite(const CloudSchema::Column* column, const std::string& key,
                                       const nlohmann::json& value) {
    // The order decides which error the caller sees: an unknown or read-only key comes first, then
    // the length, then the type. An overlong string for a number column is therefore reported as
    // TooLarge. The length is counted in bytes, not characters.
    if (!column || !column->writable) return badRequest("key '" + key + "' cannot be written");
    if (value.is_string() && value.get_ref<const std::string&>().size() > CloudSchema::kMaxTextBytes)
        return CloudReply::failure(
            CloudError::TooLarge, {},
            "value of '" + key + "' is longer than " + std::to_string(CloudSchema::kMaxTextBytes) + " bytes");
    if (!CloudSchema::fits(column->type, value)) return badRequest("bad value for '" + key + "'");
    return std::nullopt;
}

}  // namespace

// The table is resolved once here, so the handlers can rely on a known one. Count shares find, and
// both update kinds share update, which looks at the kind again to decide about the token and
// about repeating.
CloudReply SqlCloudBackend::execute(const CloudRequest& request) {
    const CloudSchema::Table* table = CloudSchema::table(request.table);
    if (!table) return badRequest("unknown table '" + request.table + "'");
    switch (request.kind) {
        case CloudRequest::Kind::Find:
            return find(*table, request, false);
        case CloudRequest::Kind::Count:
            return find(*table, request, true);
        case CloudRequest::Kind::Get:
            return get(*table, request);
        case CloudRequest::Kind::Create:
            return create(*table, request);
        case CloudRequest::Kind::Update:
        case CloudRequest::Kind::UpdateWhere:
            return update(*table, request);
    }
    // Reached when kind holds a value outside the listed cases.
    return badRequest("unknown request");
}

// Returns the placeholder of the value just added. Numbers start at 1 because the size is read
// after the push.
std::string SqlCloudBackend::bind(Params& params, nlohmann::json value) const {
    params.push_back(std::move(value));
    return parameter(params.size());
}

// Each condition is added with a leading AND, so sql must already contain a WHERE with something
// after it. On false, error is set but sql and params may hold the conditions before the bad one,
// so the caller must drop both.
bool SqlCloudBackend::appendConditions(const CloudSchema::Table& table, const std::vector<Condition>& conditions,
                                       std::string_view op, std::string& sql, Params& params,
                                       std::string& error) const {
    for (const auto& [key, value] : conditions) {
        const Column* column = table.column(key);
        if (!column) {
            error = "unknown key '" + key + "'";
            return false;
        }
        if (!CloudSchema::fits(column->type, value)) {
            error = "bad value for '" + key + "'";
            return false;
        }
        sql += " AND " + quoted(column->name) + " " + std::string(op) + " " + bind(params, value);
    }
    return true;
}

// The order of this list is the order in which rowsFrom reads the values, so both must be given
// the same columns.
std::string SqlCloudBackend::columnList(const Columns& columns) {
    std::string list;
    for (const Column* column : columns) list += (list.empty() ? "" : ", ") + quoted(column->name);
    return list;
}

// Call this after the status was found not to be Ok; Ok itself would fall into the default and be
// reported as a server error.
CloudReply SqlCloudBackend::failed(const SqlResult& result) {
    switch (result.status) {
        case SqlResult::Status::UniqueViolation:
            return CloudReply::failure(CloudError::Conflict, {}, "a row already holds that value");
        case SqlResult::Status::Unavailable:
            return CloudReply::failure(CloudError::Unavailable, {}, "the database is unavailable");
        default:
            return CloudReply::failure(CloudError::Server, {}, "the database failed");
    }
}

// Pairs values with columns by position. A NULL or a value that does not parse leaves its key out
// of the row, but the row itself is still added, so the reply has as many rows as the result.
CloudReply SqlCloudBackend::rowsFrom(const Columns& columns, const SqlResult& result) const {
    CloudReply reply;
    for (const auto& values : result.rows) {
        CloudRow row;
        for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
            if (!values[i]) continue;
            if (auto value = CloudSchema::parse(columns[i]->type, *values[i]))
                row.setValue(columns[i]->name, std::move(*value));
        }
        reply.rows.push_back(std::move(row));
    }
    return reply;
}

// Builds one filter for both uses. A listing adds order and limit to it; a count leaves them out,
// so the query's limit does not cap the number.
CloudReply SqlCloudBackend::find(const CloudSchema::Table& table, const CloudRequest& request, bool countOnly) {
    if (table.operatorLists && !request.asOperator)
        return CloudReply::failure(CloudError::Forbidden, {}, "rows of this table are listed by the operator only");
    const CloudQuery& query = request.query;
    Columns columns;
    if (query.keys().empty()) {
        for (const Column& column : table.columns) columns.push_back(&column);
    } else {
        // The row id is selected even when the query does not name it. The search below compares
        // column pointers, so a key named twice, or the id named again, is selected once.
        columns.push_back(table.column(CloudSchema::kObjectId));
        for (const std::string& key : query.keys()) {
            const Column* column = table.column(key);
            if (!column) return badRequest("unknown key '" + key + "'");
            if (std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
        }
    }
    // WHERE TRUE gives the conditions something to attach their AND to, and stays valid when there
    // are none.
    std::string sql = countOnly ? "SELECT count(*) FROM " + quoted(table.name) + " WHERE TRUE"
                                : "SELECT " + columnList(columns) + " FROM " + quoted(table.name) + " WHERE TRUE";
    Params params;
    std::string error;
    if (!appendConditions(table, query.equals(), "=", sql, params, error)) return badRequest(error);
    if (query.greater() && !appendConditions(table, {*query.greater()}, ">", sql, params, error))
        return badRequest(error);
    if (!countOnly) {
        if (!query.descending().empty()) {
            const Column* order = table.column(query.descending());
            if (!order) return badRequest("unknown key '" + query.descending() + "'");
            // Rows without a value come after those with one, and the id settles ties, so equal
            // values keep the same order from one call to the next.
            sql += " ORDER BY " + quoted(order->name) + " DESC NULLS LAST, " + quoted(CloudSchema::kObjectId);
        } else {
            sql += " ORDER BY " + quoted(CloudSchema::kObjectId);
        }
        sql += " LIMIT " + std::to_string(query.limit());
    }
    if (countOnly) {
        Params rankParams;
        // The plain count was built first, so bad keys and values have already been refused. When
        // a rank statement applies, text and parameters are replaced together, since its
        // placeholders refer to its own list.
        if (auto rank = rankStatement(table, query, rankParams)) {
            sql = std::move(*rank);
            params = std::move(rankParams);
        }
    }
    SqlResult result = run(sql, params, true);
    if (result.status != SqlResult::Status::Ok) return failed(result);
    if (!countOnly) return rowsFrom(columns, result);
    CloudReply reply;
    // With no row or a NULL, count keeps its default.
    if (!result.rows.empty() && !result.rows[0].empty() && result.rows[0][0])
        reply.count = std::stoll(*result.rows[0][0]);
    return reply;
}

std::optional<std::string> SqlCloudBackend::rankStatement(const CloudSchema::Table& table, const CloudQuery& query,
                                                          Params& params) const {
    // The shortcut fits one shape of query: the table has a bucket table, the "greater" condition
    // is a text on the rank column, and there is at most one equality, on a board key. For other
    // shapes nothing is returned and find keeps its plain count.
    if (table.bucketTable.empty() || !query.greater() || query.greater()->first != table.rankKey ||
        !query.greater()->second.is_string() || query.equals().size() > 1)
        return std::nullopt;
    nlohmann::json boardKey, boardValue;
    if (!query.equals().empty()) {
        const auto& [key, value] = query.equals().front();
        if (std::find(table.boardKeys.begin(), table.boardKeys.end(), key) == table.boardKeys.end() ||
            !value.is_string())
            return std::nullopt;
        boardKey = key;
        boardValue = value;
    }
    const std::string& above = query.greater()->second.get_ref<const std::string&>();
    // For a score of "01234567" the bucket is "01234": the first part sums the row counts of
    // buckets above "01234", and the second counts rows above "01234567" and below "01235".
    const std::string bucket = ScoreBucket::of(above);
    const std::string rankColumn = quoted(table.rankKey);
    // sum over no rows is NULL, which would make the whole addition NULL, so coalesce turns it
    // into 0. The two bind calls may be evaluated in either order, which is fine because each
    // returns the placeholder of its own value.
    std::string sql = "SELECT (SELECT coalesce(sum(\"rows\"), 0) FROM " + quoted(table.bucketTable) +
                      " WHERE \"board\" = " +
                      bind(params, ScoreBucket::board(boardKey.is_null() ? "" : boardKey.get<std::string>(),
                                                      boardValue.is_null() ? "" : boardValue.get<std::string>())) +
                      " AND \"bucket\" > " + bind(params, bucket) + ")";
    // A shorter score needs no second part. For "123" the bucket is "123" itself, and a higher
    // score such as "1234" lies in the higher bucket "1234", which the sum has counted.
    if (ScoreBucket::filled(above)) {
        std::string inside =
            "SELECT count(*) FROM " + quoted(table.name) + " WHERE " + rankColumn + " > " + bind(params, above);
        // Without an end there is no text above the bucket's own, so the lower bound is enough.
        if (auto end = ScoreBucket::end(bucket)) inside += " AND " + rankColumn + " < " + bind(params, *end);
        // The sum was taken for one board, so the rows counted inside the bucket must be limited
        // to the same board.
        if (!boardKey.is_null())
            inside +=
                " AND " + quoted(boardKey.get_ref<const std::string&>().c_str()) + " = " + bind(params, boardValue);
        sql += " + (" + inside + ")";
    }
    return sql;
}

CloudReply SqlCloudBackend::get(const CloudSchema::Table& table, const CloudRequest& request) {
    // A malformed id is refused before the database is asked, so it gives BadRequest, while a
    // well-formed id without a row gives NotFound.
    if (!CloudSchema::isValidId(request.objectId)) return badRequest("bad row id");
    Columns columns;
    for (const Column& column : table.columns) columns.push_back(&column);
    Params params;
    std::string sql = "SELECT " + columnList(columns) + " FROM " + quoted(table.name) + " WHERE " +
                      quoted(CloudSchema::kObjectId) + " = " + bind(params, request.objectId);
    SqlResult result = run(sql, params, true);
    if (result.status != SqlResult::Status::Ok) return failed(result);
    if (result.rows.empty()) return CloudReply::failure(CloudError::NotFound, request.objectId, "no such row");
    return rowsFrom(columns, result);
}

// Makes the id, the token and the time here, so the reply is put together without reading the row
// back. The caller gets the token itself, while the row holds what storedToken makes of it.
CloudReply SqlCloudBackend::create(const CloudSchema::Table& table, const CloudRequest& request) {
    if (!table.clientCreates && !request.asOperator)
        return CloudReply::failure(CloudError::Forbidden, {}, "rows of this table are made by the operator");
    const std::string id = RandomHex::make(kIdBytes);
    const std::string token = RandomHex::make(kTokenBytes);
    const std::string created = utcNowText();
    Params params;
    // names and values grow side by side: the nth name belongs to the nth value, so an addition to
    // one needs its partner in the other. The creation time fills both time columns.
    std::string names = quoted(CloudSchema::kObjectId) + ", " + quoted(CloudSchema::kCreatedAt) + ", " +
                        quoted(CloudSchema::kUpdatedAt) + ", \"writeToken\"";
    std::string values = bind(params, id);
    values += ", " + bind(params, created);
    values += ", " + bind(params, created);
    values += ", " + storedToken(bind(params, token));
    for (const auto& [key, value] : request.values.values().items()) {
        const Column* column = table.column(key);
        // A refusal returns before the statement runs, so one bad value means that no row is made.
        if (auto refused = refusedWrite(column, key, value)) return *refused;
        names += ", " + quoted(column->name);
        values += ", " + bind(params, value);
    }
    // Passed as not repeatable, because a first run whose answer was lost may already have
    // inserted the row.
    SqlResult result =
        run("INSERT INTO " + quoted(table.name) + " (" + names + ") VALUES (" + values + ")", params, false);
    if (result.status != SqlResult::Status::Ok) return failed(result);
    CloudReply reply;
    reply.rows.emplace_back(nlohmann::json{{CloudSchema::kObjectId, id}, {CloudSchema::kCreatedAt, created}});
    reply.writeToken = token;
    return reply;
}

// Changes one row if its id, its token where needed, and the request's conditions match. These
// tests stand in the WHERE of the UPDATE itself, so there is no gap between checking and writing
// in which another client could change the row.
CloudReply SqlCloudBackend::update(const CloudSchema::Table& table, const CloudRequest& request) {
    const bool conditional = request.kind == CloudRequest::Kind::UpdateWhere;
    // A plain update needs the token in every case. A conditional one can do without it when the
    // table accepts its values and conditions as a claim.
    const bool needToken = !conditional || !table.isClaim(request.values.values(), request.conditions.values());
    if (!CloudSchema::isValidId(request.objectId)) return badRequest("bad row id");
    if (needToken && request.writeToken.empty())
        return CloudReply::failure(CloudError::Unauthorized, {}, "the write token is missing");
    const std::string updated = utcNowText();
    Params params;
    // The update time opens the SET list, so the list is not empty even without values, and the
    // columns that follow can start with a comma.
    std::string sql =
        "UPDATE " + quoted(table.name) + " SET " + quoted(CloudSchema::kUpdatedAt) + " = " + bind(params, updated);
    for (const auto& [key, value] : request.values.values().items()) {
        const Column* column = table.column(key);
        if (auto refused = refusedWrite(column, key, value)) return *refused;
        sql += ", " + quoted(column->name) + " = " + bind(params, value);
    }
    sql += " WHERE " + quoted(CloudSchema::kObjectId) + " = " + bind(params, request.objectId);
    if (needToken) sql += " AND \"writeToken\" = " + storedToken(bind(params, request.writeToken));
    std::string error;
    if (!appendConditions(table, conditionsOf(request.conditions), "=", sql, params, error)) return badRequest(error);
    // A conditional update run twice could find its own first write and report that the conditions failed.
    SqlResult result = run(sql, params, !conditional);
    if (result.status != SqlResult::Status::Ok) return failed(result);
    // Zero changed rows does not tell which test failed, so a second query finds out.
    if (result.changed == 0) return explainUnchanged(table, request, needToken);
    CloudReply reply;
    reply.changed = true;
    reply.rows.emplace_back(
        nlohmann::json{{CloudSchema::kObjectId, request.objectId}, {CloudSchema::kUpdatedAt, updated}});
    return reply;
}

// Tells apart why an update matched nothing: no row gives NotFound, a wrong token Unauthorized,
// and otherwise the conditions failed, which is an ordinary reply without an error. It reads the
// row after the update, so it describes the row as it is by then.
CloudReply SqlCloudBackend::explainUnchanged(const CloudSchema::Table& table, const CloudRequest& request,
                                             bool needToken) {
    Params params;
    // The id is bound first but stands last in the statement, so placeholders must refer to their
    // values by number and not by their position in the text.
    const std::string id = bind(params, request.objectId);
    // Without a token to check, the query selects TRUE, so a row that exists passes the test
    // below.
    const std::string tokenMatches =
        needToken ? "\"writeToken\" = " + storedToken(bind(params, request.writeToken)) : "TRUE";
    SqlResult result = run("SELECT " + tokenMatches + " FROM " + quoted(table.name) + " WHERE " +
                               quoted(CloudSchema::kObjectId) + " = " + id,
                           params, true);
    if (result.status != SqlResult::Status::Ok) return failed(result);
    if (result.rows.empty()) return CloudReply::failure(CloudError::NotFound, request.objectId, "no such row");
    // A stored token that is NULL compares as NULL, which isTrue treats as no match.
    if (!isTrue(result.rows[0].empty() ? std::nullopt : result.rows[0][0]))
        return CloudReply::failure(CloudError::Unauthorized, {}, "the write token does not match");
    return {};  // the conditions did not hold: nothing changed
}

}  // namespace gb

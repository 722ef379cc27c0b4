#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/CloudBackend.h"
#include "services/CloudSchema.h"

namespace gb {

// The cloud tables kept in an SQL database (the embedded SQLite store, the server's PostgreSQL). Checks every
// request against the schema (identifiers come from the schema only; every value is a parameter), applies the
// access rules (creates of operator-only tables need the admin key; updates need the row's write token, except
// a claim: the conditional update that turns a claim key from false to true) and builds the statements; the
// database layer runs them.
class SqlCloudBackend : public CloudBackend {
public:
    CloudReply execute(const CloudRequest& request) override;

    // The tokens are random; the database keeps only what storedToken makes of them.
    static constexpr size_t kTokenBytes = 16;
    static constexpr size_t kIdBytes = 10;

protected:
    struct SqlResult {
        enum class Status { Ok, UniqueViolation, Failed, Unavailable };
        Status status = Status::Ok;
        long long changed = 0;                                      // rows written by an INSERT or UPDATE
        std::vector<std::vector<std::optional<std::string>>> rows;  // result columns as text, null as nullopt
    };
    using Params = std::vector<nlohmann::json>;  // strings, integers, booleans or null

    // Runs one statement. repeatable: running it twice has the effect of running it once (a read, an update to
    // given values), so it may be sent again when the connection broke. Implementations log their own failures.
    virtual SqlResult run(const std::string& sql, const Params& params, bool repeatable) = 0;
    // The text of positional parameter n (from 1).
    virtual std::string parameter(size_t n) const = 0;
    // The expression the stored token is compared with, given the parameter that holds the client's token.
    virtual std::string storedToken(const std::string& tokenParameter) const = 0;

private:
    using Columns = std::vector<const CloudSchema::Column*>;

    CloudReply find(const CloudSchema::Table& table, const CloudRequest& request, bool countOnly);
    // For a count of the rows of a board above a score (an own rank): the statement that counts them through the
    // table's score buckets (ScoreBucket), or nothing for any other count.
    std::optional<std::string> rankStatement(const CloudSchema::Table& table, const CloudQuery& query,
                                             Params& params) const;
    CloudReply get(const CloudSchema::Table& table, const CloudRequest& request);
    CloudReply create(const CloudSchema::Table& table, const CloudRequest& request);
    CloudReply update(const CloudSchema::Table& table, const CloudRequest& request);
    // After an update that changed nothing: why (no such row, wrong token, or the conditions did not hold).
    CloudReply explainUnchanged(const CloudSchema::Table& table, const CloudRequest& request, bool needToken);

    // Appends "column = parameter" (or another operator) for each key, refusing unknown keys and bad values.
    bool appendConditions(const CloudSchema::Table& table,
                          const std::vector<std::pair<std::string, nlohmann::json>>& conditions, std::string_view op,
                          std::string& sql, Params& params, std::string& error) const;
    std::string bind(Params& params, nlohmann::json value) const;
    CloudReply rowsFrom(const Columns& columns, const SqlResult& result) const;
    static std::string columnList(const Columns& columns);
    static CloudReply failed(const SqlResult& result);
};

}  // namespace gb

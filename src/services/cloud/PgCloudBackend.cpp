/*
 * Runs SQL statements on PostgreSQL through a pool of libpq connections that grows on demand.
 * run() borrows a connection from acquire(), lets runOn() execute the statement on it, and then
 * either pools it again with release() or closes it with discard(). Between those calls the
 * connection belongs to one caller alone, so mMutex guards just the idle list and network work is
 * done outside the lock. Outcome tells whether the connection is still usable, while
 * SqlResult::Status tells the caller how the statement went.
 */
#include "PgCloudBackend.h"

#include <libpq-fe.h>
#include <poll.h>

#include <memory>

#include "engine/Log.h"

namespace gb {
namespace {

struct ResultCloser {
    void operator()(PGresult* result) const { PQclear(result); }
};

// The text libpq sends for a value. JSON null becomes SQL NULL, and a string is taken as it is
// because dump() would put quotes around it. Numbers, arrays and objects go as their JSON text, so
// 42 is sent as "42".
std::optional<std::string> parameterText(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(value.get<bool>() ? "true" : "false");
    return value.dump();
}

}  // namespace

PgCloudBackend::PgCloudBackend(std::string dsn) : mDsn(std::move(dsn)) {}

PgCloudBackend::~PgCloudBackend() {
    // Closes the idle connections only, so no run() may still hold one when the backend is
    // destroyed.
    for (PGconn* connection : mIdle) PQfinish(connection);
}

// Builds SQL that the server evaluates, so "$2" gives encode(sha256(convert_to($2, 'UTF8')),
// 'hex'). sha256 takes bytes, and convert_to supplies them in a fixed encoding, whatever the
// database uses.
std::string PgCloudBackend::storedToken(const std::string& tokenParameter) const {
    return "encode(sha256(convert_to(" + tokenParameter + ", 'UTF8')), 'hex')";
}

// The connection must already be out of mIdle, and the pointer is dead afterwards. No lock is
// needed because the counters are atomic.
void PgCloudBackend::discard(PGconn* connection) {
    PQfinish(connection);
    --mOpen;
    ++mDropped;
}

// Returns a connection the caller must give to release() or discard(), or null when none can be
// made. With five dead idle connections it discards all five before connecting anew. Nothing here
// caps how many are open.
PGconn* PgCloudBackend::acquire() {
    for (;;) {
        PGconn* connection = nullptr;
        {
            std::lock_guard lock(mMutex);
            if (mIdle.empty()) break;
            connection = mIdle.back();
            mIdle.pop_back();
        }
        // An idle connection has nothing to read: anything there (a restart's goodbye, the closed socket) means
        // the server ended it.
        pollfd socket{PQsocket(connection), POLLIN, 0};
        // PQstatus alone reflects only what libpq noticed in its last call. With a zero timeout
        // poll returns at once, and it reports a hangup or error even though only POLLIN was asked
        // for, so 0 means the socket is quiet.
        if (PQstatus(connection) == CONNECTION_OK && poll(&socket, 1, 0) == 0) return connection;
        Log::warning("database: a pooled connection is broken; making a new one");
        discard(connection);
    }
    PGconn* connection = PQconnectdb(mDsn.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        Log::error(std::string("database: cannot connect: ") + PQerrorMessage(connection));
        // A failed attempt still allocates a connection object, and the error message lives in it,
        // so it is freed after logging. It was never counted in mOpen, hence no discard().
        PQfinish(connection);
        ++mConnectFailures;
        return nullptr;
    }
    ++mOpen;
    return connection;
}

void PgCloudBackend::release(PGconn* connection) {
    if (PQstatus(connection) != CONNECTION_OK) {
        discard(connection);
        return;
    }
    std::lock_guard lock(mMutex);
    mIdle.push_back(connection);
}

// Sends no query: a pooled connection that passes the check is enough. A newly made one stays in
// the pool for the next statement.
bool PgCloudBackend::reachable() {
    PGconn* connection = acquire();
    if (!connection) return false;
    release(connection);
    return true;
}

std::string PgCloudBackend::metrics() {
    size_t idle = 0;
    {
        std::lock_guard lock(mMutex);
        idle = mIdle.size();
    }
    // Each head ends with the metric's name, so the loop below only adds the value, as in
    // "gearbrawl_cloud_db_connections 5".
    const std::pair<const char*, std::string> gauges[] = {
        {"# HELP gearbrawl_cloud_db_connections Open database connections.\n"
         "# TYPE gearbrawl_cloud_db_connections gauge\ngearbrawl_cloud_db_connections",
         std::to_string(mOpen.load())},
        {"# HELP gearbrawl_cloud_db_connections_idle Pooled connections waiting for a request.\n"
         "# TYPE gearbrawl_cloud_db_connections_idle gauge\ngearbrawl_cloud_db_connections_idle",
         std::to_string(idle)},
        {"# HELP gearbrawl_cloud_db_connect_failures_total Connections that could not be made.\n"
         "# TYPE gearbrawl_cloud_db_connect_failures_total counter\ngearbrawl_cloud_db_connect_failures_total",
         std::to_string(mConnectFailures.load())},
        {"# HELP gearbrawl_cloud_db_dropped_total Broken connections closed.\n"
         "# TYPE gearbrawl_cloud_db_dropped_total counter\ngearbrawl_cloud_db_dropped_total",
         std::to_string(mDropped.load())},
        {"# HELP gearbrawl_cloud_db_retries_total Statements sent again after their connection broke.\n"
         "# TYPE gearbrawl_cloud_db_retries_total counter\ngearbrawl_cloud_db_retries_total",
         std::to_string(mRetries.load())},
    };
    std::string text;
    for (const auto& [head, value] : gauges) text += std::string(head) + " " + value + "\n";
    return text;
}

PgCloudBackend::SqlResult PgCloudBackend::run(const std::string& sql, const Params& params, bool repeatable) {
    SqlResult result;
    for (int attempt = 0; attempt < 2; ++attempt) {
        PGconn* connection = acquire();
        if (!connection) {
            result.status = SqlResult::Status::Unavailable;
            return result;
        }
        // runOn() appends rows, so each attempt starts from an empty result.
        result = SqlResult();
        const Outcome outcome = runOn(connection, sql, params, result);
        if (outcome == Outcome::Broken)
            discard(connection);
        else
            release(connection);
        // Done includes SQL errors, which would only fail again. A statement that is not
        // repeatable stops here too when the connection broke, since the server may have carried
        // it out before the answer was lost.
        if (outcome == Outcome::Done || !repeatable) return result;
        if (attempt == 0) {
            ++mRetries;
            Log::warning("database: the connection broke during a statement; sending it again on a new one");
        }
    }
    return result;
}

PgCloudBackend::Outcome PgCloudBackend::runOn(PGconn* connection, const std::string& sql, const Params& params,
                                              SqlResult& result) {
    std::vector<std::optional<std::string>> texts;
    texts.reserve(params.size());
    for (const nlohmann::json& value : params) texts.push_back(parameterText(value));
    std::vector<const char*> values;
    // These pointers lead into texts, so texts must be completely filled first and must outlive
    // the call.
    for (const auto& text : texts) values.push_back(text ? text->c_str() : nullptr);

    // The null type list lets the server infer the parameter types; the final 0 asks for results
    // as text.
    std::unique_ptr<PGresult, ResultCloser> answer(PQexecParams(
        connection, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(answer.get());
    if (status == PGRES_TUPLES_OK) {
        for (int r = 0; r < PQntuples(answer.get()); ++r) {
            auto& row = result.rows.emplace_back();
            for (int c = 0; c < PQnfields(answer.get()); ++c) {
                // PQgetvalue gives an empty string for NULL as well, so only this test keeps the
                // two apart.
                if (PQgetisnull(answer.get(), r, c))
                    row.emplace_back(std::nullopt);
                else
                    row.emplace_back(std::string(PQgetvalue(answer.get(), r, c), PQgetlength(answer.get(), r, c)));
            }
        }
        return Outcome::Done;
    }
    if (status == PGRES_COMMAND_OK) {
        const char* changed = PQcmdTuples(answer.get());
        // The count arrives as text, "3" for an UPDATE of three rows, and is empty for commands
        // that count none, on which stoll would throw.
        result.changed = changed && *changed ? std::stoll(changed) : 0;
        return Outcome::Done;
    }
    const char* state = PQresultErrorField(answer.get(), PG_DIAG_SQLSTATE);
    // A duplicate key is an answer for the caller to handle, so it is not logged and the
    // connection stays in use.
    if (state && std::string_view(state) == "23505") {
        result.status = SqlResult::Status::UniqueViolation;
        return Outcome::Done;
    }
    // Class 08 (connection exception) and 57P0x (the server shutting down or starting) break the connection.
    const std::string_view code = state ? state : "";
    // An error raised by libpq itself carries no SQLSTATE, leaving PQstatus to decide. Otherwise
    // the prefix does: 57P01 matches "57P0".
    const bool broken =
        PQstatus(connection) != CONNECTION_OK || code.substr(0, 2) == "08" || code.substr(0, 4) == "57P0";
    result.status = broken ? SqlResult::Status::Unavailable : SqlResult::Status::Failed;
    Log::error(std::string("database: ") + PQresultErrorMessage(answer.get()));
    return broken ? Outcome::Broken : Outcome::Done;
}

}  // namespace gb

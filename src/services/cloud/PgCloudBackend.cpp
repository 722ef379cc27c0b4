#include "PgCloudBackend.h"

#include <libpq-fe.h>

#include <memory>

#include "engine/Log.h"

namespace gb {
namespace {

struct ResultCloser {
    void operator()(PGresult* result) const { PQclear(result); }
};

std::optional<std::string> parameterText(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(value.get<bool>() ? "true" : "false");
    return value.dump();
}

}  // namespace

PgCloudBackend::PgCloudBackend(std::string dsn) : mDsn(std::move(dsn)) {}

PgCloudBackend::~PgCloudBackend() {
    for (PGconn* connection : mIdle) PQfinish(connection);
}

std::string PgCloudBackend::storedToken(const std::string& tokenParameter) const {
    return "encode(sha256(convert_to(" + tokenParameter + ", 'UTF8')), 'hex')";
}

std::optional<std::string> PgCloudBackend::rankCount(const std::string& boardKey, const std::string& boardValue,
                                                     const std::string& above) const {
    return "SELECT gearbrawl_count_above(" + boardKey + "::text, " + boardValue + "::text, " + above + "::text)";
}

PGconn* PgCloudBackend::acquire() {
    {
        std::lock_guard lock(mMutex);
        if (!mIdle.empty()) {
            PGconn* connection = mIdle.back();
            mIdle.pop_back();
            return connection;
        }
    }
    PGconn* connection = PQconnectdb(mDsn.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        Log::error(std::string("database: cannot connect: ") + PQerrorMessage(connection));
        PQfinish(connection);
        return nullptr;
    }
    return connection;
}

void PgCloudBackend::release(PGconn* connection) {
    if (PQstatus(connection) != CONNECTION_OK) {
        PQfinish(connection);
        return;
    }
    std::lock_guard lock(mMutex);
    mIdle.push_back(connection);
}

bool PgCloudBackend::reachable() {
    PGconn* connection = acquire();
    if (!connection) return false;
    release(connection);
    return true;
}

PgCloudBackend::SqlResult PgCloudBackend::run(const std::string& sql, const Params& params) {
    SqlResult result;
    PGconn* connection = acquire();
    if (!connection) {
        result.status = SqlResult::Status::Unavailable;
        return result;
    }
    std::vector<std::optional<std::string>> texts;
    texts.reserve(params.size());
    for (const nlohmann::json& value : params) texts.push_back(parameterText(value));
    std::vector<const char*> values;
    for (const auto& text : texts) values.push_back(text ? text->c_str() : nullptr);

    std::unique_ptr<PGresult, ResultCloser> answer(PQexecParams(
        connection, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(answer.get());
    if (status == PGRES_TUPLES_OK) {
        for (int r = 0; r < PQntuples(answer.get()); ++r) {
            auto& row = result.rows.emplace_back();
            for (int c = 0; c < PQnfields(answer.get()); ++c) {
                if (PQgetisnull(answer.get(), r, c))
                    row.emplace_back(std::nullopt);
                else
                    row.emplace_back(std::string(PQgetvalue(answer.get(), r, c), PQgetlength(answer.get(), r, c)));
            }
        }
    } else if (status == PGRES_COMMAND_OK) {
        const char* changed = PQcmdTuples(answer.get());
        result.changed = changed && *changed ? std::stoll(changed) : 0;
    } else {
        const char* state = PQresultErrorField(answer.get(), PG_DIAG_SQLSTATE);
        if (state && std::string_view(state) == "23505") {
            result.status = SqlResult::Status::UniqueViolation;
        } else {
            result.status =
                PQstatus(connection) == CONNECTION_OK ? SqlResult::Status::Failed : SqlResult::Status::Unavailable;
            Log::error(std::string("database: ") + PQresultErrorMessage(answer.get()));
        }
    }
    release(connection);
    return result;
}

}  // namespace gb

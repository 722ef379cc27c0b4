#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "services/SqlCloudBackend.h"

struct pg_conn;

namespace gb {

// The cloud tables in PostgreSQL (resources/cloud/schema.sql), through libpq with every value a parameter.
// Keeps a pool of connections, one per concurrent request. A pooled connection is checked before it is used
// (after a database restart every pooled one is dead) and a broken one dropped for a new one; a repeatable
// statement whose connection broke under it is sent once more on a new connection.
// Write tokens are stored as their SHA-256.
class PgCloudBackend : public SqlCloudBackend {
public:
    explicit PgCloudBackend(std::string dsn);
    ~PgCloudBackend() override;
    PgCloudBackend(const PgCloudBackend&) = delete;
    PgCloudBackend& operator=(const PgCloudBackend&) = delete;

    // Whether a connection can be made now (logged when not).
    bool reachable();
    // The pool's lines for /metrics (Prometheus text).
    std::string metrics();

protected:
    SqlResult run(const std::string& sql, const Params& params, bool repeatable) override;
    std::string parameter(size_t n) const override { return std::to_string(n).insert(0, 1, '$'); }
    std::string storedToken(const std::string& tokenParameter) const override;

private:
    enum class Outcome { Done, Broken };
    Outcome runOn(pg_conn* connection, const std::string& sql, const Params& params, SqlResult& result);
    pg_conn* acquire();
    void release(pg_conn* connection);
    void discard(pg_conn* connection);

    std::string mDsn;
    std::mutex mMutex;
    std::vector<pg_conn*> mIdle;
    std::atomic<long long> mOpen{0};             // connections made and not yet closed
    std::atomic<long long> mConnectFailures{0};  // connections that could not be made
    std::atomic<long long> mDropped{0};          // broken connections closed
    std::atomic<long long> mRetries{0};          // statements sent again on a new connection
};

}  // namespace gb

#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "services/SqlCloudBackend.h"

struct pg_conn;

namespace gb {

// The cloud tables in PostgreSQL (resources/cloud/schema.sql), through libpq with every value a parameter.
// Keeps a pool of connections, one per concurrent request; a broken connection is dropped and a new one made.
// Write tokens are stored as their SHA-256; own ranks are counted through the schema's score buckets.
class PgCloudBackend : public SqlCloudBackend {
public:
    explicit PgCloudBackend(std::string dsn);
    ~PgCloudBackend() override;
    PgCloudBackend(const PgCloudBackend&) = delete;
    PgCloudBackend& operator=(const PgCloudBackend&) = delete;

    // Whether a connection can be made now (logged when not).
    bool reachable();

protected:
    SqlResult run(const std::string& sql, const Params& params) override;
    std::string parameter(size_t n) const override { return "$" + std::to_string(n); }
    std::string storedToken(const std::string& tokenParameter) const override;
    // gearbrawl_count_above of the schema: score buckets per board.
    std::optional<std::string> rankCount(const std::string& boardKey, const std::string& boardValue,
                                         const std::string& above) const override;

private:
    pg_conn* acquire();
    void release(pg_conn* connection);

    std::string mDsn;
    std::mutex mMutex;
    std::vector<pg_conn*> mIdle;
};

}  // namespace gb

#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "services/SqlCloudBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gb {

// The cloud tables in a local SQLite database, with the server's rules. Built from the server's schema file up
// to its "-- PostgreSQL only below" line (the byte-order collation and "NULLS LAST" are SQLite's own behaviour
// and are dropped); own ranks are counted directly.
// Write tokens are kept as they are: the file never leaves the device. Calls are serialised.
class EmbeddedCloudBackend : public SqlCloudBackend {
public:
    // An empty path keeps the tables in memory. A file that cannot be opened or set up is logged and the
    // tables live in memory for this run. operatorAccess: creates of operator-only tables are allowed
    // (a device with the admin key set).
    static std::unique_ptr<EmbeddedCloudBackend> open(const std::filesystem::path& path, const std::string& schemaSql,
                                                      bool operatorAccess);
    ~EmbeddedCloudBackend() override;

    CloudReply execute(const CloudRequest& request) override;

    // Runs SQL without parameters (seeding a database); false on failure (logged).
    bool exec(const std::string& sql);

protected:
    SqlResult run(const std::string& sql, const Params& params, bool repeatable) override;
    std::string parameter(size_t n) const override { return "?" + std::to_string(n); }
    std::string storedToken(const std::string& tokenParameter) const override { return tokenParameter; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    EmbeddedCloudBackend(sqlite3* db, bool operatorAccess);
    static sqlite3* openDatabase(const std::filesystem::path& path, const std::string& schemaSql);
    sqlite3_stmt* prepared(const std::string& sql);

    std::mutex mMutex;
    std::unique_ptr<sqlite3, Closer> mDb;
    bool mOperatorAccess;
    std::unordered_map<std::string, Statement> mStatements;
};

}  // namespace gb

/*
 * Brings a database to the current schema over a single connection of its own. apply() first reads
 * schema.sql and collects the migration files, so a missing schema or a badly named file fails
 * before the database is touched. Everything after that happens between one BEGIN and one COMMIT,
 * each step going through run(), which logs its own failure. The SQL files must therefore not end
 * the transaction themselves, or the lock and the rollback would be lost.
 */
#include "PgSchema.h"

#include <libpq-fe.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/Log.h"

namespace gb {
namespace {

// Held until the transaction ends, so COMMIT and ROLLBACK both release it without an explicit
// unlock.
constexpr const char* kLock = "SELECT pg_advisory_xact_lock(727172)";  // any number shared by the instances

struct Closer {
    void operator()(PGconn* connection) const { PQfinish(connection); }
    void operator()(PGresult* result) const { PQclear(result); }
};

bool read(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file);
    if (!in) return false;
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Runs SQL text (several statements); the first result's single value, or false with the error logged.
bool run(PGconn* connection, const std::string& sql, const std::string& what, std::string* value = nullptr) {
    // PQexec stops at the first statement that fails and returns the last result it got, so one
    // status check covers the whole text.
    std::unique_ptr<PGresult, Closer> result(PQexec(connection, sql.c_str()));
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Log::error("database: " + what + " failed: " + PQresultErrorMessage(result.get()));
        return false;
    }
    if (value && PQntuples(result.get()) > 0 && !PQgetisnull(result.get(), 0, 0))
        *value = PQgetvalue(result.get(), 0, 0);
    return true;
}

// The migrations by number; false when a file name does not start with one.
bool migrations(const std::filesystem::path& dir, std::map<int, std::filesystem::path>& found) {
    std::error_code error;
    // With the error code given, a missing directory does not throw but yields an empty range,
    // which means no migrations.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".sql") continue;
        const size_t digits = name.find_first_not_of("0123456789");
        // Digits must come first and be followed by a dash: "012-add.sql" has its first non-digit
        // at 3 and becomes number 12. The map then orders by number, so 10 follows 9 whatever the
        // zero padding.
        if (digits == 0 || digits == std::string::npos || name[digits] != '-') {
            Log::error("database: migration " + name + " is not named NNN-what.sql");
            return false;
        }
        found[std::stoi(name.substr(0, digits))] = entry.path();
    }
    return true;
}

}  // namespace

int PgSchema::apply(const std::string& dsn, const std::filesystem::path& schemaDir) {
    std::string schema;
    std::map<int, std::filesystem::path> steps;
    if (!read(schemaDir / "schema.sql", schema)) {
        Log::error("database: no schema at " + (schemaDir / "schema.sql").string());
        return -1;
    }
    if (!migrations(schemaDir / "migrations", steps)) return -1;
    std::unique_ptr<PGconn, Closer> connection(PQconnectdb(dsn.c_str()));
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        Log::error(std::string("database: cannot connect to apply the schema: ") + PQerrorMessage(connection.get()));
        return -1;
    }
    PGconn* db = connection.get();
    std::string stored;
    // The order matters: the lock comes before the version is read, so an instance that waited
    // sees what the one before it committed. The raised message level silences the notices that IF
    // NOT EXISTS gives for existing tables.
    if (!run(db, "SET client_min_messages = warning; BEGIN", "starting the schema") ||
        !run(db, kLock, "locking the schema") ||
        !run(db, R"(CREATE TABLE IF NOT EXISTS "GearbrawlSchemaVersion" ("version" integer NOT NULL))",
             "the version table") ||
        !run(db, R"(SELECT coalesce(max("version"), 0) FROM "GearbrawlSchemaVersion")", "reading the version",
             &stored) ||
        !run(db, schema, "schema.sql")) {
        run(db, "ROLLBACK", "rolling back");
        return -1;
    }
    int version = std::stoi(stored.empty() ? "0" : stored);
    const int before = version;
    // With version 3 stored, files 1 to 3 are skipped and 4 and 5 run, each adding its own row;
    // the highest row is the version. A new database starts at 0 and runs all of them after
    // schema.sql, so they must also work on freshly created tables.
    for (const auto& [number, file] : steps) {
        if (number <= version) continue;
        std::string sql;
        if (!read(file, sql) || !run(db, sql, file.filename().string()) ||
            !run(db, R"(INSERT INTO "GearbrawlSchemaVersion" VALUES ()" + std::to_string(number) + ")",
                 "storing the version")) {
            run(db, "ROLLBACK", "rolling back");
            return -1;
        }
        version = number;
    }
    if (!run(db, "COMMIT", "committing the schema")) return -1;
    Log::info("database: schema at version " + std::to_string(version) + " (" + std::to_string(version - before) +
              " migrations applied)");
    return version;
}

}  // namespace gb

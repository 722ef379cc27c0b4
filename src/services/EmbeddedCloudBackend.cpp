/*
 * Runs the cloud's SQL against a local SQLite connection. open prepares the database in a fixed
 * order (journal settings, adapted schema, score buckets) and falls back to memory when the file
 * fails. Each request then passes through execute, which holds the mutex while the base class
 * works; run takes its statement from a cache keyed by SQL text, binds the values and collects the
 * rows as text. The bucket counts are kept by triggers inside the database, so writes made here
 * need no extra step for them.
 */
#include "services/EmbeddedCloudBackend.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace gb {
namespace {

// The server's schema in SQLite: up to the PostgreSQL-only part, without the clauses that are SQLite's own
// behaviour (byte-order text comparison, nulls last in descending order).
std::string adapted(std::string sql) {
    // Without the marker line the whole script is kept.
    const size_t serverOnly = sql.find("-- PostgreSQL only below");
    if (serverOnly != std::string::npos) sql.erase(serverOnly);
    // The search resumes where the text was cut out, so every occurrence goes: "DESC NULLS LAST"
    // becomes "DESC".
    for (const std::string& drop : {std::string(" COLLATE \"C\""), std::string(" NULLS LAST")})
        for (size_t at = sql.find(drop); at != std::string::npos; at = sql.find(drop, at)) sql.erase(at, drop.size());
    return sql;
}

// The rows per score bucket and board (ScoreBucket), kept by row triggers; version 1 of the store. A store made
// before it gets the table filled from its rows.
constexpr const char* kScoreBuckets = R"(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS "GearbrawlScoreBuckets" (
    "board" text NOT NULL, "bucket" text NOT NULL, "rows" integer NOT NULL, PRIMARY KEY ("board", "bucket"));
DELETE FROM "GearbrawlScoreBuckets";
INSERT INTO "GearbrawlScoreBuckets"
SELECT b, substr("score", 1, 5), count(*) FROM (
    SELECT '' AS b, "score" FROM "Gearbrawl" WHERE "score" IS NOT NULL
    UNION ALL SELECT 'p:' || "province", "score" FROM "Gearbrawl" WHERE "score" IS NOT NULL AND "province" IS NOT NULL
    UNION ALL SELECT 'c:' || "city", "score" FROM "Gearbrawl" WHERE "score" IS NOT NULL AND "city" IS NOT NULL)
GROUP BY 1, 2;
CREATE TRIGGER IF NOT EXISTS "Gearbrawl_buckets_insert" AFTER INSERT ON "Gearbrawl" WHEN NEW."score" IS NOT NULL BEGIN
    INSERT INTO "GearbrawlScoreBuckets" SELECT b, substr(NEW."score", 1, 5), 1 FROM (
        SELECT '' AS b UNION ALL SELECT 'p:' || NEW."province" UNION ALL SELECT 'c:' || NEW."city") WHERE b IS NOT NULL
    ON CONFLICT ("board", "bucket") DO UPDATE SET "rows" = "rows" + 1;
END;
CREATE TRIGGER IF NOT EXISTS "Gearbrawl_buckets_delete" AFTER DELETE ON "Gearbrawl" WHEN OLD."score" IS NOT NULL BEGIN
    UPDATE "GearbrawlScoreBuckets" SET "rows" = "rows" - 1 WHERE "bucket" = substr(OLD."score", 1, 5)
        AND "board" IN ('', 'p:' || OLD."province", 'c:' || OLD."city");
END;
CREATE TRIGGER IF NOT EXISTS "Gearbrawl_buckets_update" AFTER UPDATE OF "score", "province", "city" ON "Gearbrawl" BEGIN
    UPDATE "GearbrawlScoreBuckets" SET "rows" = "rows" - 1 WHERE OLD."score" IS NOT NULL
        AND "bucket" = substr(OLD."score", 1, 5) AND "board" IN ('', 'p:' || OLD."province", 'c:' || OLD."city");
    INSERT INTO "GearbrawlScoreBuckets" SELECT b, substr(NEW."score", 1, 5), 1 FROM (
        SELECT '' AS b UNION ALL SELECT 'p:' || NEW."province" UNION ALL SELECT 'c:' || NEW."city")
        WHERE b IS NOT NULL AND NEW."score" IS NOT NULL
    ON CONFLICT ("board", "bucket") DO UPDATE SET "rows" = "rows" + 1;
END;
PRAGMA user_version = 1;
COMMIT;
)";

// The store's own version number: 0 in a new database, -1 when it cannot be read. Both are below 1
// and make openDatabase run the bucket script.
int userVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

// Execution stops at the first failing statement, and what ran before it stays in effect unless
// the script opened a transaction. The message is allocated by SQLite and has to go back through
// sqlite3_free.
bool runScript(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::error("cloud store: " + std::string(error ? error : "failed"));
    sqlite3_free(error);
    return false;
}

}  // namespace

void EmbeddedCloudBackend::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void EmbeddedCloudBackend::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

EmbeddedCloudBackend::EmbeddedCloudBackend(sqlite3* db, bool operatorAccess)
    : mDb(db), mOperatorAccess(operatorAccess) {}

// The statements are finalised while the connection is still open; sqlite3_close_v2 would
// otherwise put off the real close until the last of them is gone.
EmbeddedCloudBackend::~EmbeddedCloudBackend() {
    mStatements.clear();
}

sqlite3* EmbeddedCloudBackend::openDatabase(const std::filesystem::path& path, const std::string& schemaSql) {
    std::error_code ignored;
    // The error is ignored here because a missing directory makes the open below fail, and that is
    // logged.
    if (!path.empty() && path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    sqlite3* db = nullptr;
    const std::string name = path.empty() ? ":memory:" : path.string();
    // SQLite usually hands out a connection even when opening fails; it carries the error text and
    // must still be closed.
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::error("cloud store: cannot open " + name + ": " + sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Waits up to 2000 ms for a lock held by another connection. Set before the scripts, since
    // they already need locks.
    sqlite3_busy_timeout(db, 2000);
    // Each step runs only if the one before succeeded, and the buckets need the "Gearbrawl" table
    // from the schema. The schema runs at every open, so its statements must accept a store that
    // already has the tables. If the bucket script fails halfway, closing the connection rolls its
    // transaction back.
    if (!runScript(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") || !runScript(db, adapted(schemaSql)) ||
        (userVersion(db) < 1 && !runScript(db, kScoreBuckets))) {
        Log::error("cloud store: cannot set up " + name);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

std::unique_ptr<EmbeddedCloudBackend> EmbeddedCloudBackend::open(const std::filesystem::path& path,
                                                                 const std::string& schemaSql, bool operatorAccess) {
    sqlite3* db = openDatabase(path, schemaSql);
    // An empty path already meant memory, so a second try would only repeat the first.
    if (!db && !path.empty()) {
        Log::error("cloud store: the tables live in memory for this run");
        db = openDatabase({}, schemaSql);
    }
    if (!db) return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<EmbeddedCloudBackend>(new EmbeddedCloudBackend(db, operatorAccess));
}

CloudReply EmbeddedCloudBackend::execute(const CloudRequest& request) {
    // Held for the whole request, so the statement cache and the change count belong to one caller
    // at a time. run and prepared take no lock themselves: the mutex is not recursive, and locking
    // it again there would deadlock.
    std::lock_guard lock(mMutex);
    if (!mOperatorAccess) return SqlCloudBackend::execute(request);
    // The request is const, so the operator flag is raised on a copy; without operator access the
    // request's own flag passes unchanged.
    CloudRequest asOperator = request;
    asOperator.asOperator = true;
    return SqlCloudBackend::execute(asOperator);
}

bool EmbeddedCloudBackend::exec(const std::string& sql) {
    std::lock_guard lock(mMutex);
    return runScript(mDb.get(), sql);
}

// Compiles a SQL text once and keeps the statement until the backend goes. The pointer stays owned
// by the cache, so callers must not finalise it; null means the text did not compile.
sqlite3_stmt* EmbeddedCloudBackend::prepared(const std::string& sql) {
    auto it = mStatements.find(sql);
    if (it != mStatements.end()) {
        // Both calls are needed: binding is refused on a statement that is still being stepped,
        // and a reset alone keeps the old values.
        sqlite3_reset(it->second.get());
        sqlite3_clear_bindings(it->second.get());
        return it->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(mDb.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        Log::error("cloud store: " + std::string(sqlite3_errmsg(mDb.get())));
        return nullptr;
    }
    return mStatements.emplace(sql, Statement(statement)).first->second.get();
}

EmbeddedCloudBackend::SqlResult EmbeddedCloudBackend::run(const std::string& sql, const Params& params, bool) {
    SqlResult result;
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) {
        result.status = SqlResult::Status::Failed;
        return result;
    }
    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite counts parameters from 1, so params[0] goes to ?1.
        const int at = static_cast<int>(i + 1);
        const nlohmann::json& value = params[i];
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on the
            // life of params.
            sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else if (value.is_boolean()) {
            sqlite3_bind_int(statement, at, value.get<bool>() ? 1 : 0);
        } else if (value.is_number_integer()) {
            sqlite3_bind_int64(statement, at, value.get<sqlite3_int64>());
        } else {
            sqlite3_bind_null(statement, at);
        }
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = result.rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            // The text is fetched before its byte count, so that the count is that of the UTF-8
            // form. Numbers arrive as text too (7 as "7"), and a null pointer stands for SQL NULL,
            // unlike an empty string.
            const unsigned char* text = sqlite3_column_text(statement, c);
            if (text)
                row.emplace_back(std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, c)));
            else
                row.emplace_back(std::nullopt);
        }
    }
    if (step != SQLITE_DONE) {
        // The extended code is needed because the plain one is the same for every kind of
        // constraint. A duplicate key gets its own status and is not logged; other errors are.
        const int code = sqlite3_extended_errcode(mDb.get());
        result.status = code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY
                            ? SqlResult::Status::UniqueViolation
                            : SqlResult::Status::Failed;
        if (result.status == SqlResult::Status::Failed)
            Log::error("cloud store: " + std::string(sqlite3_errmsg(mDb.get())));
        result.rows.clear();
    }
    // Counts only rows the statement changed itself, not those the bucket triggers touched. A
    // SELECT leaves the earlier count standing, so the number has meaning only after a write.
    result.changed = sqlite3_changes(mDb.get());
    // Ends the statement now; left open, it could hold its read snapshot until its next use.
    sqlite3_reset(statement);
    return result;
}

}  // namespace gb

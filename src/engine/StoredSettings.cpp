/*
 * Keeps typed settings in memory and mirrors them to an SQLite file. Opening checks the file and
 * loads its rows into mValues, and from then on the getters read memory alone. Each setter updates
 * mValues first, then queues the key and type in mPending; writePending stores the queue at once
 * or, inside a group, when the outermost group ends. A file judged unusable is moved aside and
 * replaced by a fresh one, and if no file can be opened the store lives in memory for the run.
 */
#include "engine/StoredSettings.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/Log.h"
#include "engine/SystemClock.h"

namespace gb {

struct StoredSettings::OpenFailure {
    std::string reason;
    // Whether the file itself is bad (moved aside) rather than out of reach for now (left alone).
    bool corrupt = false;

    void set(sqlite3* db, int code) {
        reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // Extended codes carry the primary code in the low byte: SQLITE_READONLY_DIRECTORY is
        // 1544, and 1544 & 0xff is 8, SQLITE_READONLY. Codes such as SQLITE_BUSY or SQLITE_IOERR
        // are not listed below and so leave the file in place.
        int primary = code & 0xff;
        corrupt = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN ||
                  primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_ERROR;
    }
    void setCorrupt(std::string text) {
        reason = std::move(text);
        corrupt = true;
    }
};

namespace {

// Must match the user_version set below; it is text because queryFirst returns text.
constexpr const char* kSchemaVersion = "1";
// The table and the version are committed together, so an interrupted run cannot leave one without
// the other. The primary key pairs key with type, so one key can hold an int, a float and a string
// at the same time.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE settings(key TEXT NOT NULL, type INTEGER NOT NULL, value, PRIMARY KEY(key, type)) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Keys can be very long; log lines show their start.
std::string shownKey(std::string_view key) {
    constexpr std::size_t kShown = 64;
    return "\"" + std::string(key.substr(0, kShown)) + (key.size() > kShown ? "...\"" : "\"");
}

std::string stamp(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.native() + std::string(suffix));
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
// step; run clears the bindings afterwards.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The column as text with every byte kept.
std::string columnText(sqlite3_stmt* row, int column) {
    // The text must be fetched before the byte count, because fetching may convert the value and
    // change its length. The explicit length keeps bytes after an embedded zero.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

}  // namespace

// sqlite3_close_v2 waits for statements not yet finalized, so connection and statements may be
// released in either order.
void StoredSettings::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void StoredSettings::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoredSettings::StoredSettings(Database db, std::filesystem::path path) : mDb(std::move(db)), mPath(std::move(path)) {}

StoredSettings::~StoredSettings() = default;

std::unique_ptr<StoredSettings> StoredSettings::openFile(const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) Log::warning("Stored settings: cannot create the folder of " + path.string() + ": " + error.message());

    OpenFailure failure;
    if (auto settings = tryOpen(path, failure)) return settings;
    if (failure.corrupt) {
        Log::error("Stored settings " + path.string() + " are unusable (" + failure.reason +
                   "); moving them aside and starting a fresh profile");
        moveAside(path);
        if (auto settings = tryOpen(path, failure)) return settings;
    }
    Log::error("Stored settings " + path.string() + " cannot be opened (" + failure.reason +
               "); settings are kept in memory only for this run");
    return inMemory();
}

std::unique_ptr<StoredSettings> StoredSettings::inMemory() {
    OpenFailure failure;
    auto settings = tryOpen({}, failure);
    if (!settings) Log::error("Stored settings: cannot create an in-memory store: " + failure.reason);
    return settings;
}

std::filesystem::path StoredSettings::defaultPath() {
    const std::filesystem::path file = std::filesystem::path("gearbrawl") / "profile.db";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative data home.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) return dataHome / file;
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, as joining it would give a path relative to the working
    // folder.
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / file;
    Log::warning("Stored settings: neither XDG_DATA_HOME nor HOME is set; using profile.db in the working folder");
    return "profile.db";
}

std::unique_ptr<StoredSettings> StoredSettings::tryOpen(const std::filesystem::path& path, OpenFailure& failure) {
    sqlite3* raw = nullptr;
    const std::string name = path.empty() ? std::string(":memory:") : path.string();
    int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the code is checked, because SQLite usually hands out a connection
    // even when the open fails, and it must still be closed.
    Database db(raw);
    if (code != SQLITE_OK) {
        failure.set(raw, code);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    // Another connection holding a lock gets up to 2000 ms to release it before a statement fails
    // as busy.
    sqlite3_busy_timeout(raw, 2000);
    // SQLite may fall back to read-only access without reporting an error, so this has to be asked
    // for.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        failure.setCorrupt("the file is read-only");
        return nullptr;
    }

    // Everything that reads the file comes before anything that writes it, so a bad file is moved aside unchanged.
    auto settings = std::unique_ptr<StoredSettings>(new StoredSettings(std::move(db), path));
    auto check = settings->queryFirst("PRAGMA integrity_check", failure);
    if (!check) return nullptr;
    if (*check != "ok") {
        failure.setCorrupt("integrity check failed: " + *check);
        return nullptr;
    }
    auto version = settings->schemaVersion(failure);
    if (!version) return nullptr;
    if (!path.empty()) {
        auto mode = settings->queryFirst("PRAGMA journal_mode=WAL", failure);
        if (!mode) return nullptr;
        if (*mode != "wal") {
            failure.setCorrupt("cannot use write-ahead logging, journal mode is " + *mode);
            return nullptr;
        }
        if (!settings->queryFirst("PRAGMA synchronous=NORMAL", failure)) return nullptr;
    }
    // An empty version means a fresh file. The order matters: the statements can be prepared only
    // once the table exists.
    if ((version->empty() && !settings->createSchema(failure)) || !settings->prepareStatements(failure) ||
        !settings->loadValues(failure))
        return nullptr;
    return settings;
}

std::optional<std::string> StoredSettings::queryFirst(const char* sql, OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(mDb.get(), sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code == SQLITE_OK) code = sqlite3_step(raw);
    if (code == SQLITE_DONE) return std::string();
    if (code != SQLITE_ROW) {
        failure.set(mDb.get(), code);
        return std::nullopt;
    }
    return columnText(raw, 0);
}

// Tells a store made earlier from a blank file and from a foreign database. 0 is SQLite's default
// version, so the object count decides: version 0 with no objects is blank, version 0 with 3
// objects is refused.
std::optional<std::string> StoredSettings::schemaVersion(OpenFailure& failure) {
    auto version = queryFirst("PRAGMA user_version", failure);
    auto objects = queryFirst("SELECT count(*) FROM sqlite_master", failure);
    if (!version || !objects) return std::nullopt;
    if (*version == kSchemaVersion) return version;
    if (*version == "0" && *objects == "0") return std::string();
    failure.setCorrupt("unknown schema (version " + *version + ", " + *objects + " schema objects)");
    return std::nullopt;
}

bool StoredSettings::createSchema(OpenFailure& failure) {
    int code = sqlite3_exec(mDb.get(), kCreateSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) failure.set(mDb.get(), code);
    return code == SQLITE_OK;
}

// Stops at the first failure. SQLite compiles against the actual table, so a missing column or key
// constraint shows up here as an error.
bool StoredSettings::prepareStatements(OpenFailure& failure) {
    auto prepare = [&](const char* sql, Statement& target) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v3(mDb.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        target.reset(raw);
        if (code != SQLITE_OK) failure.setCorrupt(std::string("wrong schema: ") + sqlite3_errmsg(mDb.get()));
        return code == SQLITE_OK;
    };
    return prepare(
               "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key, type) DO UPDATE SET value = excluded.value",
               mUpsert) &&
           prepare("DELETE FROM settings WHERE key = ?1 AND type = ?2", mDeleteValue) &&
           prepare("DELETE FROM settings", mDeleteAll);
}

bool StoredSettings::loadValues(OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(mDb.get(), "SELECT key, type, value FROM settings", -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        failure.setCorrupt(std::string("wrong schema: ") + sqlite3_errmsg(mDb.get()));
        return false;
    }
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string key = columnText(raw, 0);
        // A bad row does not fail the open; it is skipped and stays in the database until
        // overwritten or deleted.
        if (!loadValue(key, sqlite3_column_int(raw, 1), raw))
            Log::warning("Stored settings: ignoring the stored value of key " + shownKey(key) + " with type " +
                         std::to_string(sqlite3_column_int(raw, 1)) + ": not a value of that type");
    }
    if (code != SQLITE_DONE) {
        failure.set(mDb.get(), code);
        return false;
    }
    return true;
}

// SQLite can hold any storage class in the value column, so the type column and the actual storage
// must agree. mValues is touched only after the check, so a refused row leaves no empty entry
// behind.
bool StoredSettings::loadValue(const std::string& key, int type, sqlite3_stmt* row) {
    int storage = sqlite3_column_type(row, 2);
    if (type == static_cast<int>(Type::Int) && storage == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // 3000000000 is above the usual int maximum of 2147483647 and is refused instead of being
        // cut down.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
        mValues[key].intValue = static_cast<int>(value);
        return true;
    }
    if (type == static_cast<int>(Type::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        mValues[key].floatValue = static_cast<float>(sqlite3_column_double(row, 2));
        return true;
    }
    if (type == static_cast<int>(Type::String) && storage == SQLITE_TEXT) {
        mValues[key].stringValue = columnText(row, 2);
        return true;
    }
    return false;
}

void StoredSettings::moveAside(const std::filesystem::path& path) {
    std::filesystem::path target = withSuffix(path, ".corrupt-" + stamp(SystemClock().now()));
    std::error_code error;
    // Two moves within one second would share a name; the second gets -2, the next -3.
    for (int attempt = 2; std::filesystem::exists(target, error); ++attempt)
        target = withSuffix(path, ".corrupt-" + stamp(SystemClock().now()) + "-" + std::to_string(attempt));
    // The write-ahead log and its index belong to the bad file; a fresh file must not replay them.
    for (std::string_view part : {"", "-wal", "-shm"}) {
        std::filesystem::path from = withSuffix(path, part);
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, withSuffix(target, part), error);
        if (error) Log::error("Stored settings: cannot move " + from.string() + " aside: " + error.message());
    }
    Log::error("Stored settings: the unusable store was kept as " + target.string());
}

const StoredSettings::Values* StoredSettings::find(const std::string& key) const {
    auto it = mValues.find(key);
    return it != mValues.end() ? &it->second : nullptr;
}

int StoredSettings::getInt(const std::string& key, int def) const {
    const Values* values = find(key);
    return values != nullptr ? values->intValue.value_or(def) : def;
}

float StoredSettings::getFloat(const std::string& key, float def) const {
    const Values* values = find(key);
    return values != nullptr ? values->floatValue.value_or(def) : def;
}

std::string StoredSettings::getString(const std::string& key, const std::string& def) const {
    const Values* values = find(key);
    return values != nullptr && values->stringValue ? *values->stringValue : def;
}

bool StoredSettings::hasKey(const std::string& key) const {
    const Values* values = find(key);
    return values != nullptr && (values->intValue || values->floatValue || values->stringValue);
}

bool StoredSettings::hasKey(const std::string& key, Type type) const {
    const Values* values = find(key);
    if (values == nullptr) return false;
    switch (type) {
        case Type::Int:
            return values->intValue.has_value();
        case Type::Float:
            return values->floatValue.has_value();
        case Type::String:
            return values->stringValue.has_value();
    }
    return false;
}

void StoredSettings::setInt(const std::string& key, int value) {
    mValues[key].intValue = value;
    changed(key, Type::Int);
}

void StoredSettings::setFloat(const std::string& key, float value) {
    // SQLite turns a bound NaN into NULL, which loadValue would not take back as a float.
    if (std::isnan(value)) {
        Log::warning("Stored settings: refusing to store NaN under key " + shownKey(key));
        return;
    }
    mValues[key].floatValue = value;
    changed(key, Type::Float);
}

void StoredSettings::setString(const std::string& key, std::string_view value) {
    mValues[key].stringValue = std::string(value);
    changed(key, Type::String);
}

void StoredSettings::deleteKey(const std::string& key) {
    mValues.erase(key);
    // Queued directly so that the call to changed below flushes all three types together. With the
    // key gone from mValues, writeValue turns each into a delete.
    for (Type type : {Type::Int, Type::Float}) mPending.emplace(key, type);
    changed(key, Type::String);
}

void StoredSettings::deleteAll() {
    mValues.clear();
    // Changes queued earlier are void now; later ones in the same group are written after the
    // delete.
    mPending.clear();
    mDeleteAllPending = true;
    if (mGroupDepth == 0) writePending();
}

// Values written so far are already committed; this copies the log into the main file as far as it
// can without waiting for other connections. Changes queued in an open group are not included.
void StoredSettings::save() {
    if (mPath.empty()) return;
    int code = sqlite3_wal_checkpoint_v2(mDb.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK)
        Log::warning(std::string("Stored settings: checkpoint failed: ") + sqlite3_errmsg(mDb.get()));
}

// Groups nest: begin, begin, set, end, end writes once, at the second end.
void StoredSettings::beginGroup() {
    ++mGroupDepth;
}

void StoredSettings::endGroup() {
    if (mGroupDepth == 0) {
        Log::warning("Stored settings: a write group was ended that was never begun");
        return;
    }
    if (--mGroupDepth == 0) writePending();
}

void StoredSettings::changed(const std::string& key, Type type) {
    mPending.emplace(key, type);
    if (mGroupDepth == 0) writePending();
}

bool StoredSettings::writePending() {
    if (mPending.empty() && !mDeleteAllPending) return true;
    // One value needs no explicit transaction: its statement commits alone.
    const bool several = mDeleteAllPending || mPending.size() > 1;
    // IMMEDIATE takes the write lock now, not at the first write. If that fails the queue is kept,
    // and the next flush tries it again.
    if (several && !exec("BEGIN IMMEDIATE")) return false;
    bool ok = !mDeleteAllPending || run(mDeleteAll.get(), "delete all keys", "");
    for (auto it = mPending.begin(); ok && it != mPending.end(); ++it) ok = writeValue(it->first, it->second);
    if (several) ok = ok && exec("COMMIT");
    if (!ok) {
        // SQLite rolls back by itself after some errors, such as a full disk; a second ROLLBACK
        // would then just fail.
        if (several && !sqlite3_get_autocommit(mDb.get())) exec("ROLLBACK");
        Log::error("Stored settings: " + std::to_string(mPending.size()) +
                   " changed values are not stored (they hold for this run only)");
        mPending.clear();
        mDeleteAllPending = false;
        return false;
    }
    mPending.clear();
    mDeleteAllPending = false;
    return true;
}

// Stores what mValues holds now, not what it held when the change was queued: setting 1, 2 and 3
// in one group stores 3. If no value of the type is left, the row is deleted.
bool StoredSettings::writeValue(const std::string& key, Type type) {
    const Values* values = find(key);
    sqlite3_stmt* statement = mUpsert.get();
    if (values != nullptr && type == Type::Int && values->intValue)
        sqlite3_bind_int(statement, 3, *values->intValue);
    else if (values != nullptr && type == Type::Float && values->floatValue)
        sqlite3_bind_double(statement, 3, *values->floatValue);
    else if (values != nullptr && type == Type::String && values->stringValue)
        bindText(statement, 3, *values->stringValue);
    else
        statement = mDeleteValue.get();
    bindText(statement, 1, key);
    // The numbers of Type are stored in the file, so renumbering them would make old rows load as
    // the wrong type.
    sqlite3_bind_int(statement, 2, static_cast<int>(type));
    return run(statement, statement == mUpsert.get() ? "write key" : "delete key", key);
}

bool StoredSettings::run(sqlite3_stmt* statement, const char* action, std::string_view key) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE)
        Log::error(std::string("Stored settings: cannot ") + action + (key.empty() ? "" : " " + shownKey(key)) + ": " +
                   sqlite3_errmsg(mDb.get()));
    // The error message is read before this, as a reset can change it. Resetting makes the
    // statement reusable, and clearing drops the pointers into the caller's text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

bool StoredSettings::exec(const char* sql) {
    int code = sqlite3_exec(mDb.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Log::error(std::string("Stored settings: ") + sql + " failed: " + sqlite3_errmsg(mDb.get()));
    return code == SQLITE_OK;
}

}  // namespace gb

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace gb {

// The player profile's persistent key-value store. A key holds at most one value of each type: an int, a float
// and a text under the same key coexist and never overwrite each other; a read of a type never written under
// that key returns the default. Every set and delete is its own committed write to an SQLite file in WAL mode,
// so a process killed right after a set loses nothing; between beginGroup() and the matching endGroup() (see
// StoredWriteGroup) the writes are held and committed together, so a kill leaves all of them or none. All
// values are also mirrored in memory, so reads touch no file; one instance owns its file (a second writer on
// the same file is not seen). Main thread only.
class StoredSettings {
public:
    enum class Type { Int = 0, Float = 1, String = 2 };

    // Opens or creates the store at `path`, creating its folder. A file that is not a database, fails the
    // integrity check or holds another schema is renamed to "<path>.corrupt-<timestamp>" (logged as an error)
    // and a fresh store starts. When even that fails, the store lives in memory for this run (logged). Never null.
    static std::unique_ptr<StoredSettings> openFile(const std::filesystem::path& path);
    static std::unique_ptr<StoredSettings> inMemory();
    // "$XDG_DATA_HOME/gearbrawl/profile.db", else "$HOME/.local/share/gearbrawl/profile.db", else "profile.db".
    static std::filesystem::path defaultPath();

    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    int getInt(const std::string& key, int def = 0) const;
    void setInt(const std::string& key, int value);
    float getFloat(const std::string& key, float def = 0) const;
    // NaN is refused (logged) and leaves the stored value as it was.
    void setFloat(const std::string& key, float value);
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setString(const std::string& key, std::string_view value);

    bool hasKey(const std::string& key) const;
    bool hasKey(const std::string& key, Type type) const;
    // Removes every type's value of the key.
    void deleteKey(const std::string& key);
    void deleteAll();
    // Writes are already durable; this folds the write-ahead log into the file. Safe to call at any time.
    void save();

    // Groups nest; the outermost endGroup() commits every write made since the outermost beginGroup() in one
    // transaction. Reads see grouped writes at once.
    void beginGroup();
    void endGroup();
    bool inGroup() const { return mGroupDepth > 0; }

    // Where the store lives; empty when in memory.
    const std::filesystem::path& path() const { return mPath; }

private:
    struct Values {
        std::optional<int> intValue;
        std::optional<float> floatValue;
        std::optional<std::string> stringValue;
    };
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    struct OpenFailure;

    StoredSettings(Database db, std::filesystem::path path);
    // Opens, checks and loads the database (in memory when `path` is empty); null on failure.
    static std::unique_ptr<StoredSettings> tryOpen(const std::filesystem::path& path, OpenFailure& failure);
    static void moveAside(const std::filesystem::path& path);

    // The first column of the first row as text (empty when there is no row); nullopt on failure.
    std::optional<std::string> queryFirst(const char* sql, OpenFailure& failure);
    // The stored schema version, empty for a new empty file; nullopt (and a failure) for a foreign schema.
    std::optional<std::string> schemaVersion(OpenFailure& failure);
    bool createSchema(OpenFailure& failure);
    bool prepareStatements(OpenFailure& failure);
    bool loadValues(OpenFailure& failure);
    // Takes one row's value into memory; false when the value does not fit its type.
    bool loadValue(const std::string& key, int type, sqlite3_stmt* row);
    const Values* find(const std::string& key) const;
    // Marks a key's value of one type as changed in memory and writes it unless a group is open.
    void changed(const std::string& key, Type type);
    // Writes every changed value in one transaction; on failure nothing of it is stored and all stay pending.
    bool writePending();
    // Stores the memory value of one key and type, or removes the row when memory has none.
    bool writeValue(const std::string& key, Type type);
    // Steps a prepared statement, logs a failure naming `action` and `key`, and makes it ready for reuse.
    bool run(sqlite3_stmt* statement, const char* action, std::string_view key);
    bool exec(const char* sql);

    Database mDb;
    std::filesystem::path mPath;
    Statement mUpsert;
    Statement mDeleteValue;
    Statement mDeleteAll;
    std::unordered_map<std::string, Values> mValues;
    // Values changed in memory and not yet committed, and whether every row is to go first.
    std::set<std::pair<std::string, Type>> mPending;
    bool mDeleteAllPending = false;
    int mGroupDepth = 0;
};

}  // namespace gb

/*
 * Exercises StoredSettings on a real SQLite file in a folder made for the test, or in memory where
 * no file is needed. The file tests mostly write through one object, let it be destroyed or kill
 * the process that holds it, then open the same path again and check what was kept. Raw SQLite
 * calls play another program, either to see which rows are committed or to spoil the file. Where
 * logging matters, a LogCapture is made before the calls that should log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "LogCapture.h"
#include "engine/StoredSettings.h"
#include "engine/StoredWriteGroup.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using Type = StoredSettings::Type;

// Gives each test an empty folder and a profile path inside it; the file itself doesn't exist
// until a test opens or writes it. The members are public so that the lambdas in the spoil cases
// can use them.
class StoredSettingsTest : public ::testing::Test {
public:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep runs that go on side by side out of each other's
        // folders. The removal below clears what a crashed run with the same id may have left.
        mDir = fs::temp_directory_path() / ("gb-settings-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        mPath = mDir / "profile.db";
    }
    void TearDown() override { fs::remove_all(mDir); }

    // Each call makes a new object on the same path, owned by the caller. A temporary one, as in
    // open()->setInt, is destroyed at the end of its statement.
    std::unique_ptr<StoredSettings> open() { return StoredSettings::openFile(mPath); }

    // The files beside the profile whose names start with "profile.db.corrupt-".
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(mDir)) {
            std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (name.rfind("profile.db.corrupt-", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    // Replaces the whole content. The stream is a temporary, so the file is flushed and closed
    // before the function returns.
    void writeFile(const fs::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Gives the bytes unchanged, NULs and line ends included, or an empty string when the file
    // can't be opened.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs SQL on the profile file directly, as another program would.
    void execRaw(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(mPath.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        // The message is copied before it is freed, and the assert comes last because a failing
        // ASSERT returns at once and would skip the free and the close.
        std::string text = message != nullptr ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(code, SQLITE_OK) << text;
    }

    fs::path mDir;
    fs::path mPath;
};

// Cycles the alphabet over 1 << 20 = 1,048,576 bytes, so that a piece put back at the wrong offset
// shows, which one repeated letter would hide.
std::string megabyteText() {
    std::string text(1 << 20, 'x');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST_F(StoredSettingsTest, ValuesSurviveReopenExactly) {
    struct IntCase {
        const char* key;
        int value;
    };
    struct FloatCase {
        const char* key;
        float value;
    };
    struct StringCase {
        std::string key;
        std::string value;
    };
    const IntCase ints[] = {{"MYCOIN", 500}, {"MIN", INT_MIN}, {"MAX", INT_MAX}, {"ZERO", 0}};
    // These are compared for equality below, without a tolerance, so storing may not round a value
    // nor lose infinity.
    const FloatCase floats[] = {{"SOUND", 0.1f}, {"NEG", -2.5e-30f}, {"BIG", FLT_MAX}, {"INF", INFINITY}};
    // The length 6 keeps the NUL inside DOORDATA; without it the string would end after 1_0. The
    // quotes in another key and its value would break any SQL made by pasting text together.
    const StringCase strings[] = {
        {"EMPTY", ""},
        {"LANGUAGE", "CHINESE"},
        {"NAME", "玩家一号"},
        {"DOORDATA", std::string("1_0\0_2", 6)},
        {"", "empty key"},
        {"Quote'\"; DROP TABLE settings; --", "x'); DELETE FROM settings; --"},
        {std::string(100000, 'k'), megabyteText()},
    };
    {
        auto settings = open();
        for (const auto& c : ints) settings->setInt(c.key, c.value);
        for (const auto& c : floats) settings->setFloat(c.key, c.value);
        for (const auto& c : strings) settings->setString(c.key, c.value);
    }
    auto settings = open();
    // The defaults 7 and "?" are none of the stored values, so a lost row can't pass for a kept
    // one.
    for (const auto& c : ints) EXPECT_EQ(settings->getInt(c.key, 7), c.value) << c.key;
    for (const auto& c : floats) EXPECT_EQ(settings->getFloat(c.key, 7), c.value) << c.key;
    // The key is cut for the message, since one of them is 100,000 characters long.
    for (const auto& c : strings) EXPECT_EQ(settings->getString(c.key, "?"), c.value) << c.key.substr(0, 40);
}

TEST_F(StoredSettingsTest, AbsentValuesGiveTheDefault) {
    auto settings = StoredSettings::inMemory();
    EXPECT_EQ(settings->getInt("MYCOIN"), 0);
    EXPECT_EQ(settings->getInt("MYCOIN", 500), 500);
    EXPECT_EQ(settings->getFloat("SOUND"), 0.0f);
    EXPECT_EQ(settings->getFloat("SOUND", 1.0f), 1.0f);
    EXPECT_EQ(settings->getString("SCORE"), "");
    EXPECT_EQ(settings->getString("SCORE", "0"), "0");
    settings->setInt("CAR", 3);
    EXPECT_EQ(settings->getInt("car", -1), -1) << "keys are case-sensitive";
}

// One key can hold an int, a float and a string side by side. Writing one must leave the others
// alone, both at once and after a reopen.
TEST_F(StoredSettingsTest, TypesUnderOneKeyCoexist) {
    {
        auto settings = open();
        settings->setInt("MYCOIN", 500);
        settings->setString("MYCOIN", "123456789012345678901234567890");
        EXPECT_EQ(settings->getInt("MYCOIN", -1), 500);
        EXPECT_EQ(settings->getFloat("MYCOIN", -1), -1) << "a type never written reads its default";
        settings->setFloat("MYCOIN", 0.5f);
        settings->setInt("MYCOIN", 480);
        settings->setString("MYDIAMOND", "0");
        // Only text was written under this key, so the int read gives its default of 10 and
        // doesn't turn "0" into a number.
        EXPECT_EQ(settings->getInt("MYDIAMOND", 10), 10);
    }
    auto settings = open();
    EXPECT_EQ(settings->getInt("MYCOIN", -1), 480);
    EXPECT_EQ(settings->getString("MYCOIN"), "123456789012345678901234567890");
    EXPECT_EQ(settings->getFloat("MYCOIN", -1), 0.5f);
    EXPECT_EQ(settings->getString("MYDIAMOND", "?"), "0");
    EXPECT_EQ(settings->getInt("MYDIAMOND", 10), 10);
}

TEST_F(StoredSettingsTest, HasKeyByAnyTypeAndByType) {
    auto settings = StoredSettings::inMemory();
    settings->setString("EXP", "0");
    EXPECT_TRUE(settings->hasKey("EXP"));
    EXPECT_TRUE(settings->hasKey("EXP", Type::String));
    EXPECT_FALSE(settings->hasKey("EXP", Type::Int));
    EXPECT_FALSE(settings->hasKey("EXP", Type::Float));
    EXPECT_FALSE(settings->hasKey("EXPLV"));
    settings->setFloat("EXP", 1.0f);
    EXPECT_TRUE(settings->hasKey("EXP", Type::Float));
}

TEST_F(StoredSettingsTest, DeletesPersist) {
    {
        auto settings = open();
        settings->setInt("MYCOIN", 1);
        settings->setString("MYCOIN", "2");
        settings->setFloat("MYCOIN", 3);
        settings->setInt("CAR", 4);
        settings->deleteKey("MYCOIN");
        EXPECT_FALSE(settings->hasKey("MYCOIN"));
        // Deleting a key that was never set must do nothing.
        settings->deleteKey("NEVER");
    }
    {
        auto settings = open();
        EXPECT_FALSE(settings->hasKey("MYCOIN"));
        EXPECT_EQ(settings->getInt("CAR"), 4);
        settings->setString("NAME", "a");
        settings->deleteAll();
        EXPECT_FALSE(settings->hasKey("CAR"));
        // Written after the wipe, so it must outlast the reopen while everything before it is
        // gone.
        settings->setInt("Lauched", 1);
    }
    auto settings = open();
    EXPECT_FALSE(settings->hasKey("CAR"));
    EXPECT_FALSE(settings->hasKey("NAME"));
    EXPECT_EQ(settings->getInt("Lauched"), 1);
}

// What another program reading the file sees of one int: nullopt when the row is absent.
std::optional<int> storedInt(const fs::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    // A second, read-only connection sees only committed rows and can't create the file. When the
    // open fails the result is nullopt, just as for an absent row.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1 AND type = 0", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
        sqlite3_finalize(row);
    }
    // SQLite usually hands out a handle even when the open fails, so the close is needed on both
    // paths; with null it does nothing.
    sqlite3_close(db);
    return value;
}

// Compares two views of the same keys: the settings object, which must show grouped writes at
// once, and storedInt, which must show the old rows until the outermost group has ended.
TEST_F(StoredSettingsTest, GroupedWritesReachTheFileTogetherAtTheOutermostEnd) {
    auto settings = open();
    settings->setInt("MONEY", 1);
    settings->setInt("GARAGE", 1);
    settings->setInt("GONE", 1);
    {
        StoredWriteGroup outer(*settings);
        settings->setInt("MONEY", 2);
        {
            StoredWriteGroup inner(*settings);
            settings->setInt("GARAGE", 2);
            settings->deleteKey("GONE");
        }
        // The inner group has ended by now, so this holds because groups nest and the outer one is
        // still open.
        EXPECT_TRUE(settings->inGroup());
        EXPECT_EQ(settings->getInt("GARAGE"), 2) << "reads see grouped writes at once";
        EXPECT_FALSE(settings->hasKey("GONE"));
        EXPECT_EQ(storedInt(mPath, "MONEY"), 1) << "nothing is committed before the outermost end";
        EXPECT_EQ(storedInt(mPath, "GARAGE"), 1) << "an inner group does not commit";
        EXPECT_EQ(storedInt(mPath, "GONE"), 1);
    }
    EXPECT_FALSE(settings->inGroup());
    EXPECT_EQ(storedInt(mPath, "MONEY"), 2);
    EXPECT_EQ(storedInt(mPath, "GARAGE"), 2);
    EXPECT_EQ(storedInt(mPath, "GONE"), std::nullopt);

    {
        StoredWriteGroup wipe(*settings);
        settings->deleteAll();
        settings->setInt("Lauched", 1);
        // The wipe may not commit by itself: the file still has the 2 from before the group, and
        // moves to the new state only when the group ends.
        EXPECT_EQ(storedInt(mPath, "MONEY"), 2);
    }
    EXPECT_EQ(storedInt(mPath, "MONEY"), std::nullopt);
    EXPECT_EQ(open()->getInt("Lauched"), 1);
}

// All 50 keys must agree after the kill: 1 if the process died before the group ended, 2 if it
// died after. A mix of both would mean that part of a group had reached the file.
TEST_F(StoredSettingsTest, AKillInsideAGroupLeavesTheOldValuesAndAfterItTheNew) {
    struct Case {
        const char* name;
        bool killInsideGroup;
        int expected;
    };
    const Case cases[] = {{"killed inside the group", true, 1}, {"killed after the group", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        // The database is opened in the child, after the fork, because an SQLite connection may
        // not be carried across one.
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Log::setEchoToStderr(false);
            auto settings = StoredSettings::openFile(mPath);
            for (int i = 0; i < 50; ++i) settings->setInt("KEY" + std::to_string(i), 1);
            {
                StoredWriteGroup group(*settings);
                for (int i = 0; i < 50; ++i) settings->setInt("KEY" + std::to_string(i), 2);
                // SIGKILL can't be caught and runs no destructors, so the group is never ended and
                // its writes must not count.
                if (c.killInsideGroup) raise(SIGKILL);
            }
            // The group has ended here but settings is still open, so the new values must last
            // without an orderly close.
            raise(SIGKILL);
            // A fallback that keeps the child from ever running on into the parent's checks below.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Shows that the child was ended by a signal; had it left through _exit, the checks below
        // would prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status));

        auto settings = open();
        for (int i = 0; i < 50; ++i) ASSERT_EQ(settings->getInt("KEY" + std::to_string(i)), c.expected) << i;
    }
}

TEST_F(StoredSettingsTest, EndingAGroupNeverBegunIsLoggedAndHarmless) {
    // Made before the open, so the count of one below also shows that opening a new profile gives
    // no warning.
    test::LogCapture log;
    auto settings = open();
    settings->endGroup();
    settings->setInt("A", 1);
    EXPECT_EQ(storedInt(mPath, "A"), 1) << "a stray end opens no group";
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(StoredSettingsTest, SaveIsSafeAtAnyTime) {
    auto memory = StoredSettings::inMemory();
    memory->save();
    memory->setInt("A", 1);
    memory->save();
    EXPECT_EQ(memory->getInt("A"), 1);
    {
        auto settings = open();
        settings->save();
        settings->setInt("A", 2);
        settings->save();
        // Set after the last save and still expected below: keeping a value doesn't depend on
        // calling save.
        settings->setInt("A", 3);
    }
    EXPECT_EQ(open()->getInt("A"), 3);
}

TEST_F(StoredSettingsTest, NanIsRefusedAndTheOldValueKept) {
    test::LogCapture log;
    auto settings = StoredSettings::inMemory();
    settings->setFloat("SOUND", 0.75f);
    // SQLite turns a NaN into NULL when it is bound, so it could not be read back as a float. The
    // write is dropped with one warning and the earlier value stays.
    settings->setFloat("SOUND", NAN);
    EXPECT_EQ(settings->getFloat("SOUND"), 0.75f);
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(StoredSettingsTest, WritesSurviveAWriterKilledRightAfterSetting) {
    constexpr int kWrites = 300;
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::setEchoToStderr(false);
        auto settings = StoredSettings::openFile(mPath);
        for (int i = 0; i < kWrites; ++i) {
            // COUNT is overwritten in each turn, so only the last value, 299, may remain, while
            // each TEXT key must keep its own row.
            settings->setInt("COUNT", i);
            settings->setString("TEXT" + std::to_string(i), std::to_string(i));
        }
        settings->setFloat("LAST", 0.25f);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    test::LogCapture log;
    auto settings = open();
    EXPECT_EQ(settings->path(), mPath);
    EXPECT_EQ(settings->getInt("COUNT", -1), kWrites - 1);
    for (int i = 0; i < kWrites; ++i) EXPECT_EQ(settings->getString("TEXT" + std::to_string(i)), std::to_string(i));
    EXPECT_EQ(settings->getFloat("LAST"), 0.25f);
    // A killed writer is an ordinary event, not damage: the open logs no error and moves no file
    // aside.
    EXPECT_TRUE(log.errors().empty());
    EXPECT_TRUE(movedAside().empty());
}

// Each case takes the same path: empty the folder, spoil the file, remember its bytes, open it,
// then check that a fresh profile works at the old path and that the single file moved aside still
// has those bytes.
TEST_F(StoredSettingsTest, UnusableFilesAreMovedAsideAndAFreshProfileStarts) {
    std::string garbage(64 * 1024, '\0');
    // The fixed seed gives the same garbage in each run.
    std::mt19937 bytes(5);
    for (char& c : garbage) c = static_cast<char>(bytes());

    struct Case {
        const char* name;
        std::function<void(StoredSettingsTest&)> spoil;
    };
    const Case cases[] = {
        {"random bytes", [&](StoredSettingsTest& t) { t.writeFile(t.mPath, garbage); }},
        {"short text", [](StoredSettingsTest& t) { t.writeFile(t.mPath, "this is not a database\n"); }},
        {"foreign database", [](StoredSettingsTest& t) { t.execRaw("CREATE TABLE scores(name TEXT, points INT);"); }},
        {"newer schema version",
         [](StoredSettingsTest& t) {
             // The temporary settings object is gone before the raw SQL runs, so the two
             // connections don't meet.
             t.open()->setInt("A", 1);
             t.execRaw("PRAGMA user_version = 7;");
         }},
        {"settings table missing",
         [](StoredSettingsTest& t) {
             t.open()->setInt("A", 1);
             t.execRaw("DROP TABLE settings;");
         }},
        {"damaged pages",
         [](StoredSettingsTest& t) {
             {
                 // The inner block destroys this object before the file is read and rewritten, so
                 // it can't write over the damage afterwards.
                 auto settings = t.open();
                 for (int i = 0; i < 2000; ++i) settings->setString("KEY" + std::to_string(i), std::string(100, 'v'));
             }
             std::string file = readFile(t.mPath);
             // 2000 values of 100 characters need at least 200,000 bytes. A file under 40,000
             // would mean that the rows aren't in it and that the loop below has little to damage.
             ASSERT_GT(file.size(), 40000u);
             // The first 8192 bytes, with SQLite's header, stay whole, so the file still looks
             // like a database at its start. After that one byte in 97 is overwritten: file[8192]
             // gets the low byte of 253952, which is 0, and file[8289] that of 256959, which is
             // 191.
             for (std::size_t i = 8192; i < file.size(); i += 97) file[i] = static_cast<char>(i * 31);
             t.writeFile(t.mPath, file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        c.spoil(*this);
        // Read after the spoil and before the open, so it is what the file moved aside has to
        // match.
        std::string original = readFile(mPath);

        test::LogCapture log;
        {
            auto settings = open();
            EXPECT_EQ(settings->path(), mPath);
            // Some of the spoils wrote A or KEY1 first; nothing of the old content may turn up in
            // the fresh profile.
            EXPECT_FALSE(settings->hasKey("A"));
            EXPECT_FALSE(settings->hasKey("KEY1"));
            settings->setInt("FRESH", 1);
        }
        EXPECT_FALSE(log.errors().empty());
        EXPECT_NE(log.errors().front().find(mPath.string()), std::string::npos) << log.errors().front();
        std::vector<fs::path> aside = movedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readFile(aside.front()) == original) << "the bad file is kept as it was";
        EXPECT_EQ(open()->getInt("FRESH"), 1) << "the fresh profile persists";
    }
}

TEST_F(StoredSettingsTest, ValuesOfTheWrongStoredTypeAreIgnoredOnLoad) {
    // Creates the file and its table, so that the raw INSERT has somewhere to put its rows.
    open()->setInt("GOOD", 5);
    // The rows are wrong in four ways: text stored as an int, 5,000,000,000 where an int ends at
    // 2,147,483,647, a blob stored as a string, and a type number that is none of the known ones.
    // That makes the four warnings counted below.
    execRaw(
        "INSERT INTO settings(key, type, value) VALUES('TEXTINT', 0, 'abc'), ('HUGE', 0, 5000000000), "
        "('BLOBTEXT', 2, x'00ff'), ('ODDTYPE', 9, 1);");
    test::LogCapture log;
    auto settings = open();
    EXPECT_EQ(settings->getInt("GOOD"), 5);
    EXPECT_EQ(settings->getInt("TEXTINT", -1), -1);
    EXPECT_EQ(settings->getInt("HUGE", -1), -1);
    EXPECT_EQ(settings->getString("BLOBTEXT", "d"), "d");
    EXPECT_FALSE(settings->hasKey("ODDTYPE"));
    EXPECT_EQ(log.warnings().size(), 4u);
    // Single bad rows are skipped; they don't make the whole file unusable as in the test above.
    EXPECT_TRUE(movedAside().empty());
}

TEST_F(StoredSettingsTest, CreatesMissingFolders) {
    // Neither a nor b exists yet, so the first open has to make both.
    fs::path nested = mDir / "a" / "b" / "profile.db";
    StoredSettings::openFile(nested)->setInt("A", 1);
    EXPECT_EQ(StoredSettings::openFile(nested)->getInt("A"), 1);
}

TEST_F(StoredSettingsTest, UnreachablePathFallsBackToMemory) {
    // A plain file stands where a folder is needed, so profile.db can't be made under it, whatever
    // rights the test runs with.
    writeFile(mDir / "file", "x");
    test::LogCapture log;
    auto settings = StoredSettings::openFile(mDir / "file" / "profile.db");
    // An empty path is how a caller can tell that the settings live in memory only.
    EXPECT_TRUE(settings->path().empty());
    settings->setInt("A", 1);
    EXPECT_EQ(settings->getInt("A"), 1);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_EQ(readFile(mDir / "file"), "x");
}

// Sets or clears an environment variable for the scope, restoring the old value after.
class ScopedEnv {
public:
    // A null value means unset. The old value is copied before the change, as the pointer from
    // getenv may not stay valid after setenv.
    ScopedEnv(const char* name, const char* value) : mName(name) {
        const char* old = std::getenv(name);
        if (old != nullptr) mOld = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (mOld)
            setenv(mName, mOld->c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as the string literals used
    // below do.
    const char* mName;
    // Empty when the variable wasn't set before; the destructor then unsets it, which differs from
    // leaving it set to an empty string.
    std::optional<std::string> mOld;
};

TEST(StoredSettingsPathTest, DefaultPathFollowsTheDataFolderRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path: unset, empty and relative values all
    // lead to .local/share under HOME. With neither variable set, the bare file name is left,
    // relative to the working directory.
    const Case cases[] = {
        {"/data", "/home/p", "/data/gearbrawl/profile.db"},
        {nullptr, "/home/p", "/home/p/.local/share/gearbrawl/profile.db"},
        {"", "/home/p", "/home/p/.local/share/gearbrawl/profile.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/gearbrawl/profile.db"},
        {nullptr, nullptr, "profile.db"},
    };
    test::LogCapture log;
    for (const Case& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(StoredSettings::defaultPath(), fs::path(c.expected)) << c.expected;
    }
}

}  // namespace
}  // namespace gb

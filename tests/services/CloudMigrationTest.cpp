// The schema at start: migrations above the stored version run once, in number order, in one transaction with
// the version they store; a failing or misnamed one changes nothing.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PgSchema.h"
#include "engine/Resources.h"
#include "services/CloudFixture.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

// Works on a copy of the shipped schema directory, so the test can add and remove migration files
// without touching the originals. The database is the one the private server uses.
class CloudMigrationTest : public CloudFixture {
protected:
    void SetUp() override {
        open(CloudKind::Server);
        // open() may have skipped or failed the test. Returning here leaves dsn and schemaDir
        // empty, which TearDown takes to mean there is nothing to remove.
        if (IsSkipped() || HasFatalFailure()) return;
        std::ifstream config(server.dir / "cloud.conf");
        for (std::string line; std::getline(config, line);)
            if (line.rfind("dsn = ", 0) == 0) dsn = line.substr(6);
        ASSERT_FALSE(dsn.empty());
        schemaDir = fs::temp_directory_path() / ("gb_migrations_" + std::to_string(::getpid()) + "_" + tag());
        fs::create_directories(schemaDir);
        fs::copy(Resources::defaultRoot() / "cloud", schemaDir, fs::copy_options::recursive);
        table = "migrated_" + tag();
    }
    void TearDown() override {
        if (!dsn.empty()) value("DROP TABLE IF EXISTS \"" + table + "\"");
        if (!schemaDir.empty()) fs::remove_all(schemaDir);
        CloudFixture::TearDown();
    }
    void migration(const std::string& name, const std::string& sql) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // apply() reads it.
        std::ofstream(schemaDir / "migrations" / name) << sql;
    }
    // The single value of a query ("" for none or an error).
    std::string value(const std::string& sql) {
        // Each query opens its own connection and so sees only what was committed. The result is
        // declared after the connection and therefore released before it. A statement without
        // rows, such as the DROP in TearDown, gives "".
        std::unique_ptr<PGconn, decltype(&PQfinish)> db(PQconnectdb(dsn.c_str()), &PQfinish);
        std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(db.get(), sql.c_str()), &PQclear);
        return PQresultStatus(result.get()) == PGRES_TUPLES_OK && PQntuples(result.get()) > 0
                   ? PQgetvalue(result.get(), 0, 0)
                   : "";
    }
    std::string rows() { return value("SELECT count(*) FROM \"" + table + "\""); }

    std::string dsn;
    fs::path schemaDir;
    std::string table;
};

TEST_F(CloudMigrationTest, AMigrationRunsOnceAndAFailingOneChangesNothing) {
    const int shipped = PgSchema::apply(dsn, schemaDir);
    ASSERT_GE(shipped, 1) << "the shipped migrations are applied at start";
    // Numbered from what apply() returned, so the test holds however many migrations are shipped.
    const std::string next = std::to_string(shipped + 1), after = std::to_string(shipped + 2);

    // Running this file twice could not go unnoticed: the CREATE TABLE would fail on the existing
    // table.
    migration(next + "-make.sql",
              "CREATE TABLE \"" + table + "\" (\"x\" integer); INSERT INTO \"" + table + "\" VALUES (1);");
    EXPECT_EQ(PgSchema::apply(dsn, schemaDir), shipped + 1);
    EXPECT_EQ(PgSchema::apply(dsn, schemaDir), shipped + 1) << "a second start applies nothing";
    EXPECT_EQ(rows(), "1");

    struct Case {
        const char* what;
        std::string file;
        std::string sql;
    };
    // In the first case the INSERT succeeds before the missing function fails, so a count still at
    // 1 shows that the earlier statement was undone as well. The second file has valid SQL and
    // must be refused for its name alone.
    const Case cases[] = {
        {"a step that fails", after + "-fails.sql",
         "INSERT INTO \"" + table + "\" VALUES (2); SELECT no_such_function();"},
        {"a file not named NNN-what.sql", "later.sql", "INSERT INTO \"" + table + "\" VALUES (3);"},
    };
    const size_t logged = log.errors().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        migration(c.file, c.sql);
        EXPECT_EQ(PgSchema::apply(dsn, schemaDir), -1);
        EXPECT_EQ(rows(), "1") << "rolled back whole";
        // The stored version must also stay where the last good migration left it.
        EXPECT_EQ(value("SELECT max(\"version\") FROM \"GearbrawlSchemaVersion\""), next);
        // Removed so that the next case is refused because of its own file and not this one.
        fs::remove(schemaDir / "migrations" / c.file);
    }
    EXPECT_EQ(log.errors().size(), logged + 2) << "each refusal is logged";
}

}  // namespace
}  // namespace gb::test

/*
 * Fills a simulated disk under the embedded store and counts the errors logged. A run of failing
 * writes may log one error, and a successful write in between ends the run, so that the next
 * failure is logged again. The store is opened and written to once while there is room, so the
 * later failures come from the writes and not from opening it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/FullDiskVfs.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "services/CloudRequest.h"
#include "services/CloudSettings.h"
#include "services/EmbeddedCloudBackend.h"
#include "services/GameScore.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

TEST(CloudStoreFullDiskTest, AFullDiskIsLoggedOnceNotOncePerWrite) {
    const fs::path dir = fs::temp_directory_path() / ("gb-cloud-full-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Set up before the store is opened and, being declared first, destroyed after it.
    test::FullDiskVfs disk;
    auto store = EmbeddedCloudBackend::open(dir / "cloud.db", CloudSettings::schemaSql(Resources::defaultRoot()), false);
    ASSERT_NE(store, nullptr);
    CloudRequest create;
    create.kind = CloudRequest::Kind::Create;
    create.table = "Gearbrawl";
    create.values.set(GameScore::lv, 1);
    ASSERT_TRUE(store->execute(create).ok());

    // Capturing starts after the setup, so the counts below belong to the failing writes alone.
    test::LogCapture log;
    disk.setFull(true);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(store->execute(create).ok());
    EXPECT_EQ(log.errors().size(), 1u);

    disk.setFull(false);
    EXPECT_TRUE(store->execute(create).ok());
    disk.setFull(true);
    EXPECT_FALSE(store->execute(create).ok());
    EXPECT_EQ(log.errors().size(), 2u) << "a new run of failures after a success is told again";
    // Closes the database before its files are deleted.
    store.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gb

/*
 * Checks that a lock on a folder admits one holder at a time, tells a refused caller which process
 * holds it, and becomes free when the holder lets go or is killed. A forked child plays the killed
 * holder and reports over a pipe once it has tried the lock.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/ProfileLock.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using Result = ProfileLock::Result;

class ProfileLockTest : public ::testing::Test {
public:
    // Process id and test name keep parallel runs apart. The folder is removed and not recreated,
    // so acquire also has to cope with a missing one.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = fs::temp_directory_path() / ("gb-lock-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }

    Result acquire(std::unique_ptr<ProfileLock>& lock, std::string& detail) {
        return ProfileLock::acquire(mDir, lock, detail);
    }

    fs::path mDir;
};

TEST_F(ProfileLockTest, OneHolderAtATimeUntilItLetsGo) {
    std::unique_ptr<ProfileLock> first;
    std::unique_ptr<ProfileLock> second;
    std::string detail;
    ASSERT_EQ(acquire(first, detail), Result::Held);
    EXPECT_EQ(acquire(second, detail), Result::InUse);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(detail, "process " + std::to_string(getpid()));
    first.reset();
    EXPECT_EQ(acquire(second, detail), Result::Held);
}

TEST_F(ProfileLockTest, AKilledHolderReleasesTheProfile) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child leaves through _exit, so it doesn't run the fixture's TearDown or the remaining
    // tests.
    if (child == 0) {
        std::unique_ptr<ProfileLock> lock;
        std::string detail;
        const char held = ProfileLock::acquire(mDir, lock, detail) == Result::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried the lock; otherwise this process could take it first.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    std::unique_ptr<ProfileLock> lock;
    std::string detail;
    EXPECT_EQ(acquire(lock, detail), Result::InUse);
    EXPECT_EQ(detail, "process " + std::to_string(child));

    kill(child, SIGKILL);
    // Waits until the child is really gone, since kill only sends the signal.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(acquire(lock, detail), Result::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(ProfileLockTest, AFolderThatCannotHoldALockSaysWhy) {
    fs::create_directories(mDir);
    // A regular file used as the folder, so no lock file can be created inside it.
    std::ofstream(mDir / "file") << "x";
    std::unique_ptr<ProfileLock> lock;
    std::string detail;
    EXPECT_EQ(ProfileLock::acquire(mDir / "file", lock, detail), Result::Unavailable);
    EXPECT_EQ(lock, nullptr);
    EXPECT_NE(detail.find("gearbrawl.lock"), std::string::npos) << detail;
}

}  // namespace
}  // namespace gb

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/ComputeStringInt.h"
#include "core/UserInfo.h"
#include "engine/LogCapture.h"
#include "engine/StoredSettings.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 12;
constexpr const char* kSelfPlayMinutes = "12";  // first start, merge play, road runs, level-ups and skills

// The progress a profile holds, read the way the game reads it.
struct Progress {
    bool launched = false;
    int study = 0;
    int level = 0;
    int highestCar = 0;
    std::string money;
    std::string doors;
    int runs = 0;

    static Progress read(const StoredSettings& s) {
        Progress p;
        p.launched = s.getInt(UserInfo::Lauched) == 1;
        p.study = s.getInt(UserInfo::STUDY);
        p.level = s.getInt(UserInfo::EXPLV);
        p.highestCar = s.getInt(UserInfo::ACTIVECARID);
        p.money = s.getString(UserInfo::MYCOIN, "0");
        p.doors = s.getString(UserInfo::DOORDATA);
        p.runs = s.getInt(UserInfo::EventCounterKeys(UserInfo::EventCounter::MATCH).total);
        return p;
    }
};

// Starts the real game on the profile folder, playing by itself, and kills it after `delay`. False when the
// game had ended by itself before.
bool playAndKill(const fs::path& folder, std::chrono::milliseconds delay) {
    pid_t child = fork();
    if (child == 0) {
        // The game's own narration and log lines stay out of the test's output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string data = folder.string();
        execl(GB_GAME_BINARY, GB_GAME_BINARY, "--headless", "--data", data.c_str(), "--autoplay", kSelfPlayMinutes,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

TEST(GameKillTest, TheRealGameKilledAtRandomMomentsKeepsItsProgress) {
    const fs::path folder = fs::temp_directory_path() / ("gb-gamekill-" + std::to_string(getpid()));
    fs::remove_all(folder);
    std::mt19937 random(19);
    std::uniform_int_distribution<int> delay(150, 2500);
    Progress last;
    int killed = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        if (playAndKill(folder, std::chrono::milliseconds(delay(random)))) ++killed;

        LogCapture log(LogLevel::Warning);
        auto settings = StoredSettings::openFile(folder / "profile.db");
        EXPECT_EQ(settings->problem(), StoredSettings::Problem::None) << settings->problemReason();
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();

        const Progress now = Progress::read(*settings);
        // Every progress key in range, and nothing stored before a kill is lost by it.
        EXPECT_EQ(ComputeStringInt(now.money).ToString(), now.money) << "money " << now.money.substr(0, 80);
        EXPECT_GE(now.level, last.level);
        EXPECT_GE(now.highestCar, last.highestCar);
        EXPECT_GE(now.study, last.study);
        EXPECT_GE(now.runs, last.runs);
        EXPECT_TRUE(now.launched || !last.launched);
        if (!last.doors.empty()) {
            EXPECT_FALSE(now.doors.empty()) << "the garage was lost";
        }
        last = now;
    }
    std::cout << "[ profile ] the game was killed " << killed << " times; reached level " << last.level << ", car "
              << last.highestCar << ", " << last.runs << " road runs\n";
    EXPECT_GT(killed, kKills / 2) << "most rounds were killed in play";
    EXPECT_TRUE(last.launched);
    EXPECT_GT(last.level, 1) << "the kills came late enough for play to make progress";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace gb::test

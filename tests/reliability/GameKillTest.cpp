#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/ComputeStringInt.h"
#include "core/UserInfo.h"
#include "engine/LogCapture.h"
#include "engine/StoredSettings.h"
#include "merge/TafangSave.h"

namespace gb::test {
namespace {

namespace fs = std::filesystem;

constexpr int kKillsInPlay = 12;
constexpr int kKillsInSave = 12;
constexpr const char* kSelfPlayMinutes = "12";  // first start, merge play, road runs, level-ups and skills
constexpr const char* kCalibrationMinutes = "3";
constexpr const char* kSaveLine = "TafangSave: writing save ";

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

// The merge save as stored, key by key.
TafangSave::Values storedSave(const StoredSettings& s) {
    return {s.getString(UserInfo::MYCOIN), s.getString(UserInfo::MYDIAMOND), s.getString(UserInfo::EXP),
            s.getInt(UserInfo::EXPLV, 1),  s.getString(UserInfo::DOORDATA),  s.getInt(UserInfo::FLYBOXCOUNT)};
}

// Every save the game logged it was writing, by digest, with the lowest level it was written at.
std::map<std::string, int> loggedSaves(const fs::path& logFile) {
    static const std::regex line(std::string(kSaveLine) + "([0-9a-f]{16}) at level (-?[0-9]+)");
    std::map<std::string, int> saves;
    std::ifstream in(logFile);
    std::smatch match;
    for (std::string text; std::getline(in, text);) {
        if (!std::regex_search(text, match, line)) continue;
        const int level = std::stoi(match[2]);
        auto [it, added] = saves.emplace(match[1], level);
        if (!added) it->second = std::min(it->second, level);
    }
    return saves;
}

// Starts the real game on the profile folder, playing by itself for `minutes`.
pid_t startGame(const fs::path& folder, const char* minutes = kSelfPlayMinutes) {
    pid_t child = fork();
    if (child == 0) {
        // The game's own narration and log lines stay out of the test's output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string data = folder.string();
        execl(GB_GAME_BINARY, GB_GAME_BINARY, "--headless", "--data", data.c_str(), "--autoplay", minutes,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// How long the game takes here to start from a fresh profile and play its first minutes. The kill moments are
// drawn in multiples of it, so that a slower build (the sanitizers) or a loaded machine still leaves play the
// time to make progress between kills.
std::chrono::milliseconds firstMinutesTime(const fs::path& folder) {
    fs::remove_all(folder);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = startGame(folder, kCalibrationMinutes);
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(folder);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
}

bool killUnlessEnded(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return false;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

// Kills the game after `delay`. False when the game had ended by itself before.
bool playAndKill(const fs::path& folder, std::chrono::milliseconds delay) {
    const pid_t child = startGame(folder);
    const auto until = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return killUnlessEnded(child);
}

// Kills the game the moment its log says it is writing a merge save, so the kill falls inside the save's
// writes; or after `limit`. The log is read in a tight loop: a sleep would let the save finish first. True when
// the kill came at a save.
bool playAndKillInSave(const fs::path& folder, std::chrono::milliseconds limit) {
    const fs::path logFile = folder / "gearbrawl.log";
    std::error_code error;
    const auto offset = static_cast<off_t>(fs::exists(logFile) ? fs::file_size(logFile, error) : 0);
    const pid_t child = startGame(folder);
    const auto until = std::chrono::steady_clock::now() + limit;
    int logFd = -1;
    std::string fresh;
    bool atSave = false;
    while (!atSave && std::chrono::steady_clock::now() < until) {
        if (logFd < 0) logFd = open(logFile.c_str(), O_RDONLY | O_CLOEXEC);
        char chunk[4096];
        const ssize_t n = logFd < 0 ? 0 : pread(logFd, chunk, sizeof chunk, offset + static_cast<off_t>(fresh.size()));
        if (n > 0) {
            fresh.append(chunk, static_cast<std::size_t>(n));
            atSave = fresh.find(kSaveLine) != std::string::npos;
        } else {
            std::this_thread::yield();
        }
    }
    const bool killed = killUnlessEnded(child);
    if (logFd >= 0) close(logFd);
    return killed && atSave;
}

TEST(GameKillTest, TheRealGameKilledAtRandomMomentsAndInItsSavesKeepsItsProgressWhole) {
    const fs::path folder = fs::temp_directory_path() / ("gb-gamekill-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string neverSaved = TafangSave::Digest(storedSave(*StoredSettings::inMemory()));
    const std::chrono::milliseconds firstMinutes = firstMinutesTime(folder.string() + "-calibration");
    ASSERT_GT(firstMinutes.count(), 0);
    std::mt19937 random(19);
    // About 150 ms to 2.5 s in an optimised build on an idle machine.
    std::uniform_int_distribution<long> delay(firstMinutes.count() / 5, firstMinutes.count() * 3);
    const std::chrono::milliseconds saveWait = std::max(std::chrono::milliseconds(4000), firstMinutes * 5);
    Progress last;
    int killed = 0;
    int killedInSave = 0;
    int savesMatched = 0;
    for (int round = 0; round < kKillsInPlay + kKillsInSave; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        // Every other kill waits for a save to start; the others come at random moments of play.
        if (round % 2 == 1)
            killedInSave += playAndKillInSave(folder, saveWait);
        else
            killed += playAndKill(folder, std::chrono::milliseconds(delay(random)));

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

        // The stored merge save is one whole save the game made: money, diamonds, experience, garage and boxes
        // from the same save, at its level or a later one.
        const TafangSave::Values save = storedSave(*settings);
        const std::string digest = TafangSave::Digest(save);
        if (digest == neverSaved) continue;
        const auto saves = loggedSaves(folder / "gearbrawl.log");
        const auto made = saves.find(digest);
        ++savesMatched;
        ASSERT_NE(made, saves.end()) << "a torn merge save: money " << save.money.substr(0, 80) << ", diamonds "
                                     << save.diamond << ", exp " << save.exp << ", boxes " << save.flyBoxes
                                     << ", garage " << save.doors.substr(0, 120) << " were never saved together ("
                                     << saves.size() << " saves logged)";
        EXPECT_GE(save.level, made->second);
    }
    std::cout << "[ profile ] the game was killed " << killed << " times in play and " << killedInSave
              << " times in a save; " << savesMatched << " stored saves matched one made whole; reached level "
              << last.level << ", car " << last.highestCar << ", " << last.runs << " road runs\n";
    EXPECT_GT(killed, kKillsInPlay / 2) << "most rounds were killed in play";
    EXPECT_GT(killedInSave, kKillsInSave / 2) << "most rounds waiting for a save were killed in it";
    EXPECT_TRUE(last.launched);
    EXPECT_GT(last.level, 1) << "the kills came late enough for play to make progress";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace gb::test

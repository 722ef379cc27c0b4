#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GameSounds.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "merge/DoorData.h"
#include "merge/MergeMode.h"
#include "merge/TafangUIManager.h"

namespace gb::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kSaveCount = "CrashTestSaves";
constexpr int kKills = 50;
// Bounds that hold on a loaded two-core machine under the sanitizers, far above what a run needs.
constexpr auto kTestBudget = std::chrono::seconds(50);  // the whole test
constexpr auto kStartLimit = std::chrono::seconds(15);  // a child's start-up to its first stored save
constexpr auto kReportLimit = std::chrono::seconds(5);  // between two reports of a playing child
constexpr auto kReapLimit = std::chrono::seconds(10);   // a killed child's exit
constexpr unsigned kChildLifetimeSeconds = 90;          // a child nobody kills ends itself
constexpr int kMaxFurtherReports = 8;                   // reports awaited after the first stored save
constexpr int kMaxKillDelayMicros = 3000;               // then up to this long before the kill

// What the merge mode stores on a save: the money text, the slot layout and the number of saves so far.
struct Checkpoint {
    std::string money;
    std::string doors;
    int saves = -1;
};

// The child's line protocol: "P money doors saves" before a save, "C money doors saves" once it is stored,
// "E text" for an error it logged.
std::string line(char kind, const Checkpoint& c) {
    return std::string(1, kind) + " " + c.money + " " + c.doors + " " + std::to_string(c.saves) + "\n";
}

void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ::_exit(3);
        done += static_cast<size_t>(n);
    }
}

// Plays the merge scene on the profile at `path` until killed: buys cars, adds coins, steps frames and saves
// through the pause event, reporting each save on `fd`. Dies with the parent; never returns.
[[noreturn]] void playUntilKilled(const std::filesystem::path& path, int fd, std::uint32_t seed, pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(4);  // the parent died before the line above
    ::alarm(kChildLifetimeSeconds);
    Log::setEchoToStderr(false);
    Log::addSink([fd](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) writeAll(fd, "E " + std::string(text.substr(0, text.find('\n'))) + "\n");
    });
    DataInst<UserInfo>::Reset();
    GetConfig::ResetInst();
    EngineOptions options;
    options.settings = StoredSettings::openFile(path);
    options.clock = std::make_unique<ManualClock>(DateTime{2024, 5, 1, 12, 0, 0});
    options.seed = seed;
    Engine engine(std::move(options));
    MergeMode::registerContent(engine);
    HeadlessDriver driver(engine);
    engine.settings().setInt(UserInfo::STUDY, 6);
    if (!driver.loadScene("Tafang")) ::_exit(2);
    TafangUIManager& manager = *GameInst<TafangUIManager>::Inst();
    std::mt19937 random(seed);
    int saves = engine.settings().getInt(kSaveCount);
    // The layout a save writes: the one of the last frame that had every slot alive.
    std::string doors = DoorData::Build(manager.doors);
    for (;;) {
        if (random() % 2 == 0) driver.tapObject("Canvas/BottomBar/CreatCar");
        if (random() % 4 == 0) manager.AddCoin(ComputeStringInt(static_cast<int>(random() % 5000)));
        for (int frames = static_cast<int>(random() % 4) + 1; frames > 0; --frames) {
            driver.step();
            if (DoorData::AllAlive(manager.doors)) doors = DoorData::Build(manager.doors);
        }
        writeAll(fd, line('P', {manager.money(), doors, saves + 1}));
        engine.setApplicationPaused(true);
        engine.settings().setInt(kSaveCount, ++saves);
        const Checkpoint stored{engine.settings().getString(UserInfo::MYCOIN),
                                engine.settings().getString(UserInfo::DOORDATA), saves};
        writeAll(fd, line('C', stored));
        engine.setApplicationPaused(false);
    }
}

// Makes the game's sounds once in this process, so that every forked child starts without synthesising them.
void synthesiseSounds() {
    Engine engine;
    GameSounds::registerAll(engine.resources());
    for (const std::string& name : GameSounds::effectNames()) engine.resources().audioClip("Sounds/" + name);
    for (const std::string& path : GameSounds::musicTracks()) engine.resources().audioClip(path);
}

// What a child reported so far.
struct Reports {
    Checkpoint stored;   // the last save it finished
    Checkpoint pending;  // the last save it began
    int stores = 0;      // saves finished by this child
    int lines = 0;
    std::vector<std::string> errors;
    std::string buffer;
    bool closed = false;

    void take(const std::string& text) {
        ++lines;
        std::istringstream in(text);
        char kind = 0;
        in >> kind;
        if (kind == 'E') {
            errors.push_back(text.substr(2));
            return;
        }
        Checkpoint c;
        in >> c.money >> c.doors >> c.saves;
        if (kind == 'C') {
            stored = c;
            ++stores;
        } else {
            pending = c;
        }
    }
    bool saving() const { return pending.saves > stored.saves; }
};

// Reads reports until `enough` holds, the pipe closes or `deadline` passes; true when `enough` held.
template <class Enough>
bool readUntil(int fd, Reports& reports, Clock::time_point deadline, Enough enough) {
    while (!enough()) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (reports.closed || left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reports.closed = true;
            return enough();
        }
        reports.buffer.append(chunk, static_cast<size_t>(n));
        for (size_t end; (end = reports.buffer.find('\n')) != std::string::npos; reports.buffer.erase(0, end + 1))
            reports.take(reports.buffer.substr(0, end));
    }
    return true;
}

// Kills the child and waits for it, at most until `deadline`; its status, or nothing when it did not end.
std::optional<int> killAndReap(pid_t child, Clock::time_point deadline) {
    ::kill(child, SIGKILL);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return status;
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(milliseconds(2));
    }
}

// A profile folder of its own, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gb-profile-crash-XXXXXX").string();
        if (::mkdtemp(pattern.data())) mPath = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
    }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// The value found is the one stored last, or the one of a save the kill interrupted.
template <class T>
bool storedOrPending(const T& found, const T& stored, const T& pending, bool saving) {
    return found == stored || (saving && found == pending);
}

TEST(ProfileCrashTest, KilledAtRandomMomentsTheProfileKeepsEveryStoredValue) {
    const auto testDeadline = Clock::now() + kTestBudget;
    const TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::filesystem::path path = dir.path() / "profile.db";
    synthesiseSounds();
    std::mt19937 random(20240501);
    Checkpoint stored;  // the last save some child finished
    int survived = 0, saves = 0, midSave = 0;
    Clock::duration startUp{};  // from each fork to the child's first stored save
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_LT(Clock::now(), testDeadline) << "out of time after " << kill << " kills";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            playUntilKilled(path, fds[1], static_cast<std::uint32_t>(kill), parent);
        }
        ::close(fds[1]);

        // Kill only once the child plays: after its first stored save and a random number of further reports.
        Reports reports;
        reports.stored = stored;
        const auto start = Clock::now();
        const bool playing =
            readUntil(fds[0], reports, std::min(start + kStartLimit, testDeadline), [&] { return reports.stores > 0; });
        startUp += Clock::now() - start;
        bool progressed = playing;
        for (int further = static_cast<int>(random() % (kMaxFurtherReports + 1)); progressed && further > 0;
             --further) {
            const int seen = reports.lines;
            progressed = readUntil(fds[0], reports, std::min(Clock::now() + kReportLimit, testDeadline),
                                   [&] { return reports.lines > seen; });
        }
        if (progressed) std::this_thread::sleep_for(std::chrono::microseconds(random() % kMaxKillDelayMicros));
        const std::optional<int> status = killAndReap(child, Clock::now() + kReapLimit);
        readUntil(fds[0], reports, Clock::now() + kReapLimit, [] { return false; });  // the rest, up to EOF
        ::close(fds[0]);
        ASSERT_TRUE(status.has_value()) << "the killed child did not end";
        ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << "the child ended by itself, " << *status;
        ASSERT_TRUE(playing) << "the child stored no save within its start-up limit";
        ASSERT_TRUE(progressed) << "the child stopped reporting";
        EXPECT_TRUE(reports.errors.empty()) << reports.errors.front();
        stored = reports.stored;
        saves += reports.stores;
        midSave += reports.saving() ? 1 : 0;

        LogCapture log;
        const std::unique_ptr<StoredSettings> reopened = StoredSettings::openFile(path);
        const Checkpoint found{reopened->getString(UserInfo::MYCOIN), reopened->getString(UserInfo::DOORDATA),
                               reopened->getInt(kSaveCount, -1)};
        const Checkpoint& pending = reports.pending;
        const bool saving = reports.saving();
        // Each value is the last stored one or, for a save the kill cut short, its new one; the counter is
        // written last, so a new counter means the whole save is there.
        const bool intact =
            !reopened->path().empty() && log.errors().empty() &&
            storedOrPending(found.money, stored.money, pending.money, saving) &&
            storedOrPending(found.doors, stored.doors, pending.doors, saving) &&
            storedOrPending(found.saves, stored.saves, pending.saves, saving) &&
            (found.saves != pending.saves || (found.money == pending.money && found.doors == pending.doors));
        EXPECT_TRUE(intact) << "found " << line('F', found) << "stored " << line('C', stored) << "pending "
                            << line('P', pending) << (log.errors().empty() ? "" : "error: " + log.errors().front());
        survived += intact ? 1 : 0;
        if (found.saves == pending.saves) stored = pending;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    std::cout << "[ profile ] " << survived << " of " << kKills << " kills survived (" << midSave << " during a save), "
              << saves << " saves seen, " << stored.saves << " stored in all; start-up "
              << std::chrono::duration_cast<milliseconds>(startUp).count() / kKills << " ms on average\n";
    EXPECT_EQ(survived, kKills);
    EXPECT_GE(midSave, 1);
}

}  // namespace
}  // namespace gb::test

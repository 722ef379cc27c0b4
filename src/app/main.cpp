/*
 * Parses the command line, then prints the usage, runs the gallery or plays the game, and turns
 * the outcome into the exit code. A game run locks the profile before it opens a window or the
 * settings, builds the engine, loads the first scene and hands control to the autoplayer, the
 * window loop or the headless runner. The screenshot and the audio recording are written after
 * play, while the engine still exists. The exit code is 0 for success, 1 for a failed output or
 * gallery problems, 2 for bad arguments, an unknown scene or a negative gallery result, and 3 for
 * a profile in use.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/BalanceChart.h"
#include "app/CommandLine.h"
#include "app/Gallery.h"
#include "app/GameContent.h"
#include "app/HeadlessRunner.h"
#include "app/Screenshot.h"
#include "app/SdlApp.h"
#include "app/SdlAudioBackend.h"
#include "autoplay/AutoPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/ProfileLock.h"
#include "engine/NullAudioBackend.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/WavWriter.h"
#include "merge/HomeSceneBuilder.h"

namespace {

// No display server to talk to, unless SDL was told which video driver to use.
bool noDisplay() {
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
}

// One game at a time on a profile: a second start says so and does not play (false).
bool holdProfile(const std::filesystem::path& folder, bool window, std::unique_ptr<gb::ProfileLock>& lock) {
    std::string detail;
    switch (gb::ProfileLock::acquire(folder, lock, detail)) {
        case gb::ProfileLock::Result::Held:
            return true;
        // Failing to get a lock at all does not stop the player; only a profile known to be in use
        // does.
        case gb::ProfileLock::Result::Unavailable:
            gb::Log::warning("Profile lock: " + detail + "; playing without it");
            return true;
        case gb::ProfileLock::Result::InUse:
            break;
    }
    const std::string message =
        "游戏已在使用此存档，请先关闭正在运行的游戏。\nGearbrawl is already running on this profile (" +
        folder.string() + ", " + detail + "). Close that game first; this one does not start.";
    std::fprintf(stderr, "%s\n", message.c_str());
    // SDL allows this call before SDL_Init, which matters because the lock is taken before any
    // window is opened.
    if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Gearbrawl", message.c_str(), nullptr);
    return false;
}

int runGame(const gb::CommandLine& line) {
    const std::filesystem::path profile =
        line.dataDir().empty() ? gb::StoredSettings::defaultPath() : line.dataDir() / "profile.db";
    // Declared ahead of the app, the options and the engine, so it is destroyed after them and the
    // profile stays locked until they are gone.
    std::unique_ptr<gb::ProfileLock> lock;
    // A bare file name has an empty parent path, so the current folder is locked in that case.
    if (!holdProfile(profile.parent_path().empty() ? "." : profile.parent_path(), !line.headless() && !noDisplay(),
                     lock))
        return 3;
    std::unique_ptr<gb::SdlApp> app;
    if (!line.headless()) {
        if (noDisplay())
            gb::Log::info("No display (DISPLAY and WAYLAND_DISPLAY unset): running headless");
        else if (!(app = gb::SdlApp::open()))
            gb::Log::info("No window could open: running headless");
    }
    gb::EngineOptions options;
    options.settings = gb::StoredSettings::openFile(profile);
    options.seed = line.seed();
    gb::Log::setFile(profile.parent_path() / "gearbrawl.log");
    if (app) options.audio = gb::SdlAudioBackend::open();
    // Observes the recorder while its ownership moves into the options and on to the engine;
    // moving a unique_ptr does not move the object, so the address stays good.
    gb::AudioRecorder* recorder = nullptr;
    if (!line.recordAudio().empty()) {
        // Recording wraps the real output when there is one. A headless run or a failed audio open
        // leaves options.audio null, and the null backend takes its place so there is still
        // something to record through.
        auto recording = std::make_unique<gb::AudioRecorder>(options.audio ? std::move(options.audio)
                                                                           : std::make_unique<gb::NullAudioBackend>());
        recorder = recording.get();
        options.audio = std::move(recording);
    }
    gb::Engine engine(std::move(options));
    gb::GameContent::registerAll(engine);
    gb::GameContent::startServices(engine);
    const std::string first = line.scene().empty() ? gb::HomeSceneBuilder::kSceneName : line.scene();
    if (!engine.scenes().loadSceneNow(first)) {
        std::fprintf(stderr, "no scene named '%s'\n", first.c_str());
        return 2;
    }

    if (line.autoplay()) {
        gb::HeadlessDriver driver(engine);
        gb::AutoPlayer player(driver);
        // A false result from showFrame tells the player that the viewer closed the window.
        if (app) player.setFrameShown([&] { return app->showFrame(engine); });
        // The console tells the run's story; the game's own info lines still go to the log file.
        gb::Log::setEchoLevel(gb::LogLevel::Warning);
        player.setNarration([](const std::string& line) {
            std::printf("autoplay: %s\n", line.c_str());
            std::fflush(stdout);
        });
        const gb::AutoPlaySummary summary = player.play(*line.autoplay());
        std::fputs(summary.text().c_str(), stdout);
        if (!line.curve().empty() && !gb::BalanceChart::write(summary, line.curve())) return 1;
    } else if (app) {
        app->run(engine, line.frames().value_or(0));
    } else {
        gb::HeadlessRunner::run(engine, line.frames().value_or(gb::HeadlessRunner::kDefaultFrames));
    }

    // An output that was not asked for counts as a success. The two results are worked out
    // separately, so a failed screenshot does not keep the recording from being written.
    const bool shot = line.screenshot().empty() || gb::Screenshot::write(engine, line.screenshot());
    const bool recorded = !recorder || gb::WavWriter::writeFile(line.recordAudio(), recorder->recording());
    engine.quit();
    return shot && recorded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view program = argc > 0 ? argv[0] : "gearbrawl";
    std::string error;
    // Skips the program name; with argc at 0 the range is simply empty. The views point into argv,
    // which lives as long as the process.
    auto line = gb::CommandLine::parse(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "%s: %s\n%s", std::string(program).c_str(), error.c_str(),
                     gb::CommandLine::usage(program).c_str());
        return 2;
    }
    if (line->help()) {
        std::fputs(gb::CommandLine::usage(program).c_str(), stdout);
        return 0;
    }
    int code = 0;
    if (!line->gallery().empty()) {
        const int problems = gb::Gallery::run(line->gallery(), line->languages(), line->only(), stdout);
        // For example -1 becomes 2, 0 stays 0 and 5 problems become 1.
        code = problems < 0 ? 2 : problems > 0 ? 1 : 0;
    } else {
        code = runGame(*line);
    }
    // runGame has returned by now, so its window, audio and engine objects are destroyed before
    // SDL shuts down.
    SDL_Quit();
    return code;
}

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

int runGame(const gb::CommandLine& line) {
    std::unique_ptr<gb::SdlApp> app;
    if (!line.headless()) {
        if (noDisplay())
            gb::Log::info("No display (DISPLAY and WAYLAND_DISPLAY unset): running headless");
        else if (!(app = gb::SdlApp::open()))
            gb::Log::info("No window could open: running headless");
    }
    const std::filesystem::path profile =
        line.dataDir().empty() ? gb::StoredSettings::defaultPath() : line.dataDir() / "profile.db";
    gb::EngineOptions options;
    options.settings = gb::StoredSettings::openFile(profile);
    gb::Log::setFile(profile.parent_path() / "gearbrawl.log");
    if (app) options.audio = gb::SdlAudioBackend::open();
    gb::AudioRecorder* recorder = nullptr;
    if (!line.recordAudio().empty()) {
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
        if (app) player.setFrameShown([&] { return app->showFrame(engine); });
        // The console tells the run's story; the game's own info lines still go to the log file.
        gb::Log::setEchoLevel(gb::LogLevel::Warning);
        player.setNarration([](const std::string& line) {
            std::printf("autoplay: %s\n", line.c_str());
            std::fflush(stdout);
        });
        std::fputs(player.play(*line.autoplay()).text().c_str(), stdout);
    } else if (app) {
        app->run(engine, line.frames().value_or(0));
    } else {
        gb::HeadlessRunner::run(engine, line.frames().value_or(gb::HeadlessRunner::kDefaultFrames));
    }

    const bool shot = line.screenshot().empty() || gb::Screenshot::write(engine, line.screenshot());
    const bool recorded = !recorder || gb::WavWriter::writeFile(line.recordAudio(), recorder->recording());
    engine.quit();
    return shot && recorded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view program = argc > 0 ? argv[0] : "gearbrawl";
    std::string error;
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
        code = problems < 0 ? 2 : problems > 0 ? 1 : 0;
    } else {
        code = runGame(*line);
    }
    SDL_Quit();
    return code;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// The executable's options.
class CommandLine {
public:
    bool headless() const { return mHeadless; }
    // Frames to run before stopping; nullopt runs until quit.
    std::optional<long> frames() const { return mFrames; }
    // PNG to write after the frames; empty for none.
    const std::filesystem::path& screenshot() const { return mScreenshot; }
    // Folder of the profile; empty for the default location.
    const std::filesystem::path& dataDir() const { return mDataDir; }
    bool help() const { return mHelp; }
    // Scene to open first; empty for the start screen.
    const std::string& scene() const { return mScene; }
    // Minutes of self-play; nullopt to play by hand.
    std::optional<double> autoplay() const { return mAutoplay; }
    // Seed of the game's random numbers, so a run (a self-play above all) can be replayed; nullopt for one from
    // the system.
    std::optional<std::uint32_t> seed() const { return mSeed; }
    // PNG of the self-play's balance curve; empty for none.
    const std::filesystem::path& curve() const { return mCurve; }
    // WAV file to record what the game plays into; empty for none.
    const std::filesystem::path& recordAudio() const { return mRecordAudio; }
    // Folder to render the screenshot gallery into; empty to play.
    const std::filesystem::path& gallery() const { return mGallery; }
    // Gallery languages ("zh", "en", "ko"); empty for all.
    const std::vector<std::string>& languages() const { return mLanguages; }
    // Gallery entries to render; empty for all.
    const std::vector<std::string>& only() const { return mOnly; }

    // The options of argv[1..]; nullopt and a message in `error` for anything not understood.
    static std::optional<CommandLine> parse(const std::vector<std::string_view>& args, std::string& error);
    static std::string usage(std::string_view program);

private:
    bool mHeadless = false;
    std::optional<long> mFrames;
    std::filesystem::path mScreenshot;
    std::filesystem::path mDataDir;
    bool mHelp = false;
    std::string mScene;
    std::optional<double> mAutoplay;
    std::optional<std::uint32_t> mSeed;
    std::filesystem::path mCurve;
    std::filesystem::path mRecordAudio;
    std::filesystem::path mGallery;
    std::vector<std::string> mLanguages;
    std::vector<std::string> mOnly;
};

}  // namespace gb

/*
 * Registers a loader for each sound effect and music track with an engine's Resources, without
 * reading a file at that point. When a loader runs, it takes the clip from a cache shared by the
 * whole process, so engines started one after another do not read the same WAV file again.
 */
#include "core/GameSounds.h"

#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WavReader.h"

namespace gb {
namespace {

const std::vector<std::string>& effects() {
    static const std::vector<std::string> names = {
        "inWarCarSound", "outWarCarSound", "getCarSkillSound", "lotterySound",  "changeCarSound", "activeCarSound",
        "bulletSound",   "getBloodSound",  "getUpgradeSound",  "startSound",    "buttonSound",    "blastSound",
        "oilBlastSound", "getCoinSound",   "getMoreCoinSound", "warningSound",  "shootSound",     "doubleSound",
        "speedUpSound",  "magnetSound",    "diamondSound",     "attactedSound", "missileSound",
    };
    return names;
}

const std::vector<std::string>& tracks() {
    static const std::vector<std::string> paths = {
        "Sounds/Music/ground1",
        "Sounds/Music/ground2",
        "Sounds/Music/ground3",
    };
    return paths;
}

// The clip of <root>/<path>.wav named `name`, read once per process and copied out to every engine that asks; a
// missing or unreadable file is silence (WavReader logs it).
AudioClip loadedOnce(const std::filesystem::path& root, const std::string& path, const std::string& name) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, AudioClip> loaded;
    const std::filesystem::path file = root / (path + ".wav");
    // Held through the file read, so two simultaneous requests for one clip cannot both load it.
    std::lock_guard lock(mutex);
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        // An empty clip is cached like a good one, so a missing file is tried and warned about
        // once per process.
        AudioClip clip = WavReader::readFile(file).value_or(AudioClip{});
        if (clip.samples.empty()) Log::warning("GameSounds: '" + path + "' is silent");
        clip.name = name;
        it = loaded.emplace(file, std::move(clip)).first;
    }
    return it->second;
}

}  // namespace

void GameSounds::registerAll(Resources& resources) {
    // The first effect stands for the whole set, so the list must not be empty.
    if (resources.hasAudioClip("Sounds/" + effects().front())) return;  // registered by another mode
    const std::filesystem::path root = resources.root();
    for (const std::string& name : effects()) {
        const std::string path = "Sounds/" + name;
        // Captures copies, because the loader can run after this loop's strings are gone. An
        // effect's clip carries the bare name, a track's its full path.
        resources.registerAudioClip(path, [root, path, name] { return loadedOnce(root, path, name); });
    }
    for (const std::string& path : tracks())
        resources.registerAudioClip(path, [root, path] { return loadedOnce(root, path, path); });
}

std::vector<std::string> GameSounds::effectNames() {
    return effects();
}

std::vector<std::string> GameSounds::musicTracks() {
    return tracks();
}

}  // namespace gb

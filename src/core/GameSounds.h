#pragma once

#include <string>
#include <vector>

namespace gb {

class Resources;

// The game's effects and music: sound files under the resource folder ("Sounds/buttonSound.wav",
// "Sounds/Music/ground1.wav", made by the gearbrawl-sounds tool or replaced by a designer), registered as audio
// clips under their paths and read on first use.
class GameSounds {
public:
    // Effect clip paths are "Sounds/" + the clip's field name ("Sounds/buttonSound"). A second call does nothing.
    static void registerAll(Resources& resources);
    static std::vector<std::string> effectNames();
    // Paths of the background-music tracks ("Sounds/Music/ground1", ...).
    static std::vector<std::string> musicTracks();
};

}  // namespace gb

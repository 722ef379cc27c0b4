#pragma once

#include <map>
#include <string>

#include "engine/AudioClip.h"

namespace gb {

// The game's effects and music loops as notes: every clip by its resource path ("Sounds/buttonSound",
// "Sounds/Music/ground1"), peaks normalised to 0.9.
class SoundDesign {
public:
    static std::map<std::string, AudioClip> clips();
};

}  // namespace gb

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/AudioClip.h"

namespace gb {

// Reads RIFF/WAVE files of 8- or 16-bit PCM, mono or stereo (stereo is mixed down to mono). Anything else, or
// a header or chunk that does not fit in the bytes, gives nullopt and one log line naming the clip.
class WavReader {
public:
    static std::optional<AudioClip> read(std::span<const std::uint8_t> bytes, const std::string& name);
    static std::optional<AudioClip> readFile(const std::filesystem::path& path);
};

}  // namespace gb

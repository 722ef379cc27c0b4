#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/AudioClip.h"

namespace gb {

// Writes mono 16-bit PCM RIFF/WAVE files, the form WavReader reads back. Samples outside [-1, 1] are clamped.
class WavWriter {
public:
    static std::vector<std::uint8_t> bytes(std::span<const float> samples, int sampleRate);
    // False, with one log line naming the file, when it cannot be written.
    static bool writeFile(const std::filesystem::path& path, const AudioClip& clip);
};

}  // namespace gb

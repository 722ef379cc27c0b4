/*
 * Serialises float samples as a mono 16-bit WAVE image: a 44-byte header, then two bytes per
 * sample. writeFile builds the image in memory through bytes before it opens the file.
 */
#include "engine/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace gb {
namespace {

// Lowest byte first, as RIFF requires: 0x1234 in 2 bytes appends 34, then 12.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void tag(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

std::vector<std::uint8_t> WavWriter::bytes(std::span<const float> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    tag(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8, plus the data.
    put(out, 36 + dataBytes, 4);
    tag(out, "WAVEfmt ");
    put(out, 16, 4);  // format chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    put(out, 2, 2);                                           // bytes per frame
    put(out, 16, 2);                                          // bits per sample
    tag(out, "data");
    put(out, dataBytes, 4);
    for (const float sample : samples) {
        // Clamping first keeps the rounded value within 16 bits. 0.5 gives 16384 and -1 gives
        // -32767, so -32768 is not produced.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

bool WavWriter::writeFile(const std::filesystem::path& path, const AudioClip& clip) {
    const std::vector<std::uint8_t> data = bytes(clip.samples, clip.sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // One check covers both steps: after a failed open the write does nothing and the stream stays
    // failed.
    if (!file) {
        Log::error("WavWriter: cannot write '" + path.string() + "'");
        return false;
    }
    return true;
}

}  // namespace gb

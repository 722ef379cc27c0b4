/*
 * Turns the bytes of a RIFF/WAVE file into mono float samples. readFile loads the bytes and hands
 * them to read, which calls parse. parse walks the chunks with a ByteCursor, checks the format
 * chunk through parseFormat and passes the sample data to decode. A failure travels back as an
 * empty optional with its reason in why, so read can log it in one place.
 */
#include "engine/WavReader.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace gb {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinSampleRate = 1000;
constexpr std::uint32_t kMaxSampleRate = 384000;

// Bounds-checked little-endian reads over the file's bytes.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    size_t remaining() const { return mBytes.size() - mPos; }
    // expected must have four characters. A mismatch still moves past the four bytes; too few
    // bytes leave the position alone.
    bool tag(std::string_view expected) {
        if (remaining() < 4) return false;
        bool same = std::string_view(reinterpret_cast<const char*>(mBytes.data() + mPos), 4) == expected;
        mPos += 4;
        return same;
    }
    std::optional<std::uint32_t> u32();
    std::optional<std::span<const std::uint8_t>> take(size_t count) {
        // Compared with what remains, not as mPos + count, which could wrap for a huge count.
        if (remaining() < count) return std::nullopt;
        auto part = mBytes.subspan(mPos, count);
        mPos += count;
        return part;
    }
    // Stops at the end, so a missing pad byte after the last chunk is accepted.
    void skip(size_t count) { mPos += std::min(count, remaining()); }

private:
    std::span<const std::uint8_t> mBytes;
    size_t mPos = 0;
};

// No bounds check: at + 1 must lie inside b. Bytes 44 AC give 0xAC44 = 44100.
std::uint16_t u16At(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t u32At(std::span<const std::uint8_t> b, size_t at) {
    // The upper half is widened before the shift, so a set top bit does not land in the sign of an
    // int.
    return u16At(b, at) | static_cast<std::uint32_t>(u16At(b, at + 2)) << 16;
}

std::optional<std::uint32_t> ByteCursor::u32() {
    if (remaining() < 4) return std::nullopt;
    std::uint32_t v = u32At(mBytes, mPos);
    mPos += 4;
    return v;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Sets why whenever it returns nullopt; the comma expressions do both in one statement.
std::optional<Format> parseFormat(std::span<const std::uint8_t> fmt, std::string& why) {
    if (fmt.size() < 16) return why = "format chunk too short", std::nullopt;
    std::uint16_t tag = u16At(fmt, 0);
    // The extensible form keeps the real format code at offset 24, so 26 bytes are needed to read
    // it. A shorter one keeps the extensible tag and is refused as not PCM.
    if (tag == kFormatExtensible && fmt.size() >= 26) tag = u16At(fmt, 24);
    const std::uint32_t rate = u32At(fmt, 4);
    // A rate above the maximum becomes 0, which keeps the cast in range and fails the minimum
    // check below.
    Format f{u16At(fmt, 2), rate <= kMaxSampleRate ? static_cast<int>(rate) : 0, u16At(fmt, 14)};
    if (tag != kFormatPcm) return why = "not PCM (format " + std::to_string(tag) + ")", std::nullopt;
    if (f.channels != 1 && f.channels != 2) return why = std::to_string(f.channels) + " channels", std::nullopt;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return why = std::to_string(f.bitsPerSample) + "-bit samples", std::nullopt;
    if (f.sampleRate < kMinSampleRate) return why = "sample rate " + std::to_string(f.sampleRate), std::nullopt;
    return f;
}

float sampleAt(std::span<const std::uint8_t> data, size_t index, int bits) {
    // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    // 16-bit ones are signed.
    if (bits == 8) return (static_cast<int>(data[index]) - 128) / 128.0f;
    return static_cast<std::int16_t>(u16At(data, index * 2)) / 32768.0f;
}

std::vector<float> decode(std::span<const std::uint8_t> data, const Format& f) {
    // Not zero, since parseFormat lets through only 1 or 2 channels of 8 or 16 bits. For 16-bit
    // stereo it is 4, and 10 bytes of data give 2 frames with the odd 2 bytes dropped.
    const size_t frameBytes = static_cast<size_t>(f.channels) * f.bitsPerSample / 8;
    const size_t frames = data.size() / frameBytes;
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < f.channels; ++c) sum += sampleAt(data, i * f.channels + c, f.bitsPerSample);
        // The average keeps the mix in range: 0.5 and -0.25 give 0.125.
        samples[i] = sum / f.channels;
    }
    return samples;
}

std::optional<AudioClip> parse(std::span<const std::uint8_t> bytes, const std::string& name, std::string& why) {
    ByteCursor in(bytes);
    // The RIFF size is read only to step over it; the walk is bounded by the bytes really present.
    if (!in.tag("RIFF") || !in.u32() || !in.tag("WAVE")) return why = "not a RIFF/WAVE file", std::nullopt;
    std::optional<Format> format;
    while (in.remaining() > 0) {
        auto head = in.take(4);
        auto size = in.u32();
        if (!head || !size) return why = "truncated chunk header", std::nullopt;
        std::string chunk(head->begin(), head->end());
        auto body = in.take(*size);
        if (!body) return why = "chunk '" + chunk + "' runs past the end", std::nullopt;
        // Chunks start at even offsets: a size of 5 is followed by a pad byte that the size does
        // not count.
        in.skip(*size & 1);
        if (chunk == "fmt ") {
            format = parseFormat(*body, why);
            if (!format) return std::nullopt;
        } else if (chunk == "data") {
            if (!format) return why = "data before format", std::nullopt;
            // The first data chunk ends the walk, so the format must come before it and later
            // chunks are not read.
            return AudioClip{name, format->sampleRate, decode(*body, *format)};
        }
    }
    return why = format ? "no data chunk" : "no format chunk", std::nullopt;
}

}  // namespace

std::optional<AudioClip> WavReader::read(std::span<const std::uint8_t> bytes, const std::string& name) {
    std::string why;
    auto clip = parse(bytes, name, why);
    if (!clip) Log::error("WavReader: '" + name + "' is not readable: " + why);
    return clip;
}

std::optional<AudioClip> WavReader::readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::error("WavReader: cannot open '" + path.string() + "'");
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return read(bytes, path.stem().string());
}

}  // namespace gb

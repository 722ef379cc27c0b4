/*
 * Builds WAV files byte by byte in memory and checks what the reader makes of them. Sound input
 * must decode to mono float samples without an error, and malformed input must give no clip and
 * exactly one error line. The files come from one builder, which the tests vary through its spec,
 * by an extra chunk or by cutting and patching the finished bytes. The fixture collects the error
 * lines through a log sink for the length of a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/WavReader.h"

namespace gb {
namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x4000 becomes 00 40. The 32-bit form
// writes its low half first for the same reason.
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Copies exactly four characters without the terminator, so the tag must have at least four; \"fmt
// \" needs its trailing space.
void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The tests fill this by position, so the order of the fields matters.
struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    Bytes data;
};

Bytes makeWav(const WavSpec& s, const Bytes& extraChunkBeforeData = {}) {
    Bytes b;
    putTag(b, "RIFF");
    // A placeholder for the size, which is known only once the data has been appended.
    put32(b, 0);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, s.format);
    put16(b, s.channels);
    put32(b, s.rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    put32(b, s.rate * s.channels * s.bits / 8);
    put16(b, static_cast<std::uint16_t>(s.channels * s.bits / 8));
    put16(b, s.bits);
    // Inserted as it stands, so the caller supplies the tag, the size and any pad byte.
    b.insert(b.end(), extraChunkBeforeData.begin(), extraChunkBeforeData.end());
    putTag(b, "data");
    put32(b, static_cast<std::uint32_t>(s.data.size()));
    b.insert(b.end(), s.data.begin(), s.data.end());
    // The RIFF size leaves out its own tag and size field: a file of 48 bytes states 40.
    std::uint32_t riffSize = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = (riffSize >> (8 * i)) & 0xFF;
    return b;
}

class WavReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        sink = Log::addSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        Log::removeSink(sink);
        Log::setEchoToStderr(true);
    }
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(WavReaderTest, DecodesPcmToMonoFloat) {
    struct Case {
        const char* what;
        WavSpec spec;
        std::vector<float> expected;
    };
    // 16-bit: 0x4000 = 0.5, 0xC000 = -0.5; 8-bit: 192 = 0.5, 64 = -0.5; stereo frames are averaged.
    const Case cases[] = {
        {"16-bit mono", {1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}}, {0.5f, -0.5f}},
        {"8-bit mono", {1, 1, 11025, 8, {192, 64, 128}}, {0.5f, -0.5f, 0.0f}},
        {"16-bit stereo", {1, 2, 44100, 16, {0x00, 0x40, 0x00, 0x00, 0x00, 0xC0, 0x00, 0xC0}}, {0.25f, -0.5f}},
        {"8-bit stereo", {1, 2, 8000, 8, {192, 64}}, {0.0f}},
        {"trailing partial frame ignored", {1, 2, 8000, 16, {0x00, 0x40, 0x00, 0x40, 0x00}}, {0.5f}},
        {"empty data", {1, 1, 22050, 16, {}}, {}},
    };
    for (const Case& c : cases) {
        auto clip = WavReader::read(makeWav(c.spec), "clip");
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->name, "clip");
        EXPECT_EQ(clip->sampleRate, static_cast<int>(c.spec.rate)) << c.what;
        // One sample per whole frame: five bytes of 16-bit stereo hold one frame of four, and the
        // odd byte is dropped. Stopping here on a mismatch keeps the indexing below in range.
        ASSERT_EQ(clip->samples.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(clip->samples[i], c.expected[i]) << c.what;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(WavReaderTest, SkipsUnknownChunksIncludingOddPadding) {
    Bytes list;
    putTag(list, "LIST");
    // The stated size leaves out the pad byte. A reader that moved on by 3 instead of 4 would land
    // on the pad and miss the data tag.
    put32(list, 3);
    list.insert(list.end(), {'a', 'b', 'c', 0});  // odd size plus its pad byte
    auto clip = WavReader::read(makeWav({1, 1, 22050, 16, {0x00, 0x40}}, list), "padded");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->samples.size(), 1u);
    EXPECT_FLOAT_EQ(clip->samples[0], 0.5f);
}

TEST_F(WavReaderTest, MalformedInputGivesNothingAndOneLogLine) {
    // Offsets the cases rely on: the WAVE tag at 8, the fmt header at 12 with its size at 16, the
    // fmt body at 20, the data header at 36 and the samples from 44 to 47.
    const Bytes good = makeWav({1, 1, 22050, 16, {0x00, 0x40, 0x00, 0x40}});
    auto truncated = [&](size_t n) { return Bytes(good.begin(), good.begin() + n); };
    auto patched = [&](size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes dataFirst;
    putTag(dataFirst, "RIFF");
    put32(dataFirst, 12);
    putTag(dataFirst, "WAVE");
    putTag(dataFirst, "data");
    put32(dataFirst, 0);
    Bytes hugeChunk = good;
    // The largest 32-bit size. Added to the body's offset of 20 in 32-bit arithmetic it would wrap
    // to 19 and seem to fit.
    hugeChunk[16] = 0xFF, hugeChunk[17] = 0xFF, hugeChunk[18] = 0xFF, hugeChunk[19] = 0xFF;  // fmt size

    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"riff tag only", truncated(4)},
        {"no wave tag", truncated(8)},
        {"wrong wave tag", patched(8, 'X')},
        {"cut inside fmt header", truncated(18)},
        {"cut inside fmt body", truncated(30)},
        {"no data chunk", truncated(36)},
        {"cut inside data header", truncated(40)},
        {"data runs past the end", truncated(good.size() - 1)},
        {"fmt size past the end", hugeChunk},
        {"data before fmt", dataFirst},
        {"float format", makeWav({3, 1, 22050, 32, {0, 0, 0, 0}})},
        {"24-bit", makeWav({1, 1, 22050, 24, {0, 0, 0}})},
        {"no channels", makeWav({1, 0, 22050, 16, {0, 0}})},
        {"six channels", makeWav({1, 6, 22050, 16, Bytes(12, 0)})},
        {"zero rate", makeWav({1, 1, 0, 16, {0, 0}})},
        {"absurd rate", makeWav({1, 1, 0xFFFFFFFF, 16, {0, 0}})},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count below belongs to this input alone.
        errors.clear();
        EXPECT_FALSE(WavReader::read(c.bytes, "bad")) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("'bad'"), std::string::npos) << errors[0];
    }
}

TEST_F(WavReaderTest, MissingFileIsLogged) {
    EXPECT_FALSE(WavReader::readFile("/nonexistent/gearbrawl/none.wav"));
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace gb

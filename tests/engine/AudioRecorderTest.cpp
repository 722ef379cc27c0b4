/*
 * Plays constant-valued clips through an AudioRecorder wrapped around a NullAudioBackend and reads
 * single samples of the resulting mix. Sound is recorded only as `update` advances time, so the
 * tests pick the moment of each change exactly and need no real clock. A last test sends samples
 * through WavWriter and back through WavReader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/NullAudioBackend.h"
#include "engine/WavReader.h"
#include "engine/WavWriter.h"

namespace gb {
namespace {

constexpr int kRate = AudioRecorder::kSampleRate;

// A clip of `seconds` at the recorder's rate holding one value throughout.
std::shared_ptr<const AudioClip> steady(float value, float seconds) {
    // The sample count is cut to a whole number. With one value throughout, a recorded sample
    // depends only on volume and on which voices play, not on the position in the clip.
    return std::make_shared<const AudioClip>(
        AudioClip{"steady", kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate), value)});
}

// The checked `at` throws when the moment lies past the end of the recording, so a recording that
// is too short fails the test.
float at(const AudioClip& recording, float seconds) {
    return recording.samples.at(static_cast<std::size_t>(seconds * kRate));
}

// The clip lasts 0.6 seconds and the recording one second. At pitch 2 the clip is over after 0.3,
// so 0.2 is heard and 0.4 is silent. The stopped case loops, so its silence at 0.7 can only come
// from `stop`.
TEST(AudioRecorderTest, MixesWhatIsPlayedAsItIsHeard) {
    struct Case {
        const char* what;
        float pitch;
        bool loop;
        bool stopAtHalfSecond;
        float heardAt;   // seconds into the recording
        float expected;  // sample there: 0.5 of the clip's 0.8 while it plays
    };
    const Case cases[] = {
        {"playing", 1, false, false, 0.2f, 0.4f},
        {"ended after its length", 1, false, false, 0.7f, 0},
        {"looping past its length", 1, true, false, 0.9f, 0.4f},
        {"stopped", 1, true, true, 0.7f, 0},
        {"twice as fast ends in half the time", 2, false, false, 0.4f, 0},
        {"twice as fast before that", 2, false, false, 0.2f, 0.4f},
    };
    for (const Case& c : cases) {
        AudioRecorder recorder(std::make_unique<NullAudioBackend>());
        const AudioBackend::Voice voice = recorder.play(steady(0.8f, 0.6f), 0.5f, c.pitch, c.loop);
        ASSERT_NE(voice, 0) << c.what;
        for (int frame = 0; frame < 60; ++frame) {
            // Thirty frames of 1/60 have been recorded by now, so the voice is cut at half a
            // second.
            if (c.stopAtHalfSecond && frame == 30) recorder.stop(voice);
            recorder.update(1.0f / 60);
        }
        const AudioClip recording = recorder.recording();
        EXPECT_NEAR(recording.duration(), 1.0f, 1.0f / kRate) << c.what;
        EXPECT_FLOAT_EQ(at(recording, c.heardAt), c.expected) << c.what;
    }
}

TEST(AudioRecorderTest, VoicesAddUpAndFollowVolumeChanges) {
    AudioRecorder recorder(std::make_unique<NullAudioBackend>());
    recorder.play(steady(0.5f, 1), 1, 1, false);
    const AudioBackend::Voice second = recorder.play(steady(0.5f, 1), 1, 1, false);
    recorder.update(0.25f);
    // A new volume counts from the next update on; what is already recorded stays. So 0.1 holds
    // 0.5 + 0.5, and 0.4 holds 0.5 + 0.25.
    recorder.setVolume(second, 0.5f);
    recorder.update(0.25f);
    const AudioClip recording = recorder.recording();
    EXPECT_FLOAT_EQ(at(recording, 0.1f), 1.0f) << "the sum is kept unclamped, so clipping shows";
    EXPECT_FLOAT_EQ(at(recording, 0.4f), 0.75f);
}

// Samples beyond -1 to 1 are written as the nearest limit: 1.7 reads back as 1 and -3 as -1. The
// tolerance leaves room for rounding on the way.
TEST(AudioRecorderTest, ARecordingWrittenAsWavReadsBack) {
    const AudioClip clip{"wave", kRate, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f}};
    const std::vector<std::uint8_t> bytes = WavWriter::bytes(clip.samples, clip.sampleRate);
    const auto read = WavReader::read(bytes, "wave");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->sampleRate, kRate);
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.0f, -1.0f};  // out of range clamped
    ASSERT_EQ(read->samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(read->samples[i], expected[i], 1e-4f) << i;
}

}  // namespace
}  // namespace gb

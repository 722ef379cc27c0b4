/*
 * Runs a self-play session with a recorder as its audio backend, then judges the mix by numbers:
 * peak level, quietest second, and the spread between quietest and loudest second. The fixture
 * gives the session a fresh profile folder and keeps a pointer to the recorder, from which the
 * test takes the recording once play has ended.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AutoPlayFixture.h"
#include "autoplay/AutoPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/NullAudioBackend.h"

namespace gb {
namespace {

using test::AutoPlayFixture;

// Loudness of each second of a recording.
std::vector<double> secondLevels(const AudioClip& recording) {
    std::vector<double> levels;
    // A window is one second of samples and its level is their root mean square. A trailing part
    // second is dropped, so 2.5 seconds give two levels.
    const auto window = static_cast<std::size_t>(recording.sampleRate);
    for (std::size_t first = 0; first + window <= recording.samples.size(); first += window) {
        double sum = 0;
        for (std::size_t i = first; i < first + window; ++i) sum += recording.samples[i] * recording.samples[i];
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return levels;
}

// Self-play through the merge mode and its first road run with the real sound files, recorded as heard.
class AutoPlayAudioTest : public AutoPlayFixture {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() / ("gb-autoplay-audio-" + std::to_string(::getpid()));
        // Clears anything left by an earlier process with the same id, so that the profile starts
        // out new.
        std::filesystem::remove_all(mDir);
        auto recorder = std::make_unique<AudioRecorder>(std::make_unique<NullAudioBackend>());
        // The pointer is taken before the move below hands ownership to start().
        recorder_ = recorder.get();
        start(StoredSettings::openFile(mDir / "profile.db"), 4242, std::move(recorder));
    }
    void TearDown() override {
        // The base teardown comes first, so the profile's folder still exists while it runs.
        AutoPlayFixture::TearDown();
        std::filesystem::remove_all(mDir);
    }

    AudioRecorder* recorder_ = nullptr;

private:
    std::filesystem::path mDir;
};

TEST_F(AutoPlayAudioTest, BothModesPlayMusicUnderTheirEffectsWithoutClipping) {
    AutoPlayer player(*driver);
    player.play(AutoPlayer::kFirstRoadRun + 1);
    const AudioClip recording = recorder_->recording();
    // Also guards the dereferences below, since an empty recording would make max_element return
    // end().
    ASSERT_GT(recording.duration(), 60 * AutoPlayer::kFirstRoadRun);

    // Compared by magnitude, so a negative peak of -1.2 outranks 0.9.
    const auto loudest = std::max_element(recording.samples.begin(), recording.samples.end(),
                                          [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_LE(std::fabs(*loudest), 1.0f) << "clipped at "
                                         << (loudest - recording.samples.begin()) /
                                                static_cast<double>(recording.sampleRate)
                                         << " s";

    // For amplitudes 12 dB is a ratio of about 3.98: a quietest second of 0.05 allows a loudest
    // just under 0.2.
    const std::vector<double> levels = secondLevels(recording);
    const auto [quietest, loudestSecond] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_GT(*quietest, 0.02) << "a silent second at " << quietest - levels.begin() << " s";
    // Effects stand out from the music without burying it: within 12 dB of the quietest second.
    EXPECT_LT(20 * std::log10(*loudestSecond / *quietest), 12.0)
        << "loudest second at " << loudestSecond - levels.begin() << " s";
}

}  // namespace
}  // namespace gb

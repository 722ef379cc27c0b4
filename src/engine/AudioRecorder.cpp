/*
 * Forwards playback calls to the inner backend and keeps a track per voice under the number that
 * backend returned. update renders the tracks into mMix by elapsed time, so the recording grows
 * with the frames even in silence.
 */
#include "engine/AudioRecorder.h"

#include <cmath>

namespace gb {

AudioRecorder::AudioRecorder(std::unique_ptr<AudioBackend> inner) : mInner(std::move(inner)) {}

AudioBackend::Voice AudioRecorder::play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                        bool loop) {
    const Voice voice = mInner->play(clip, volume, pitch, loop);
    // mixInto indexes the samples and wraps by their count, so a clip without samples must not
    // become a track.
    if (voice != 0 && clip && !clip->samples.empty() && clip->sampleRate > 0) {
        mTracks[voice] = Track{clip, volume, pitch, loop};
    }
    return voice;
}

void AudioRecorder::stop(Voice voice) {
    mTracks.erase(voice);
    mInner->stop(voice);
}

void AudioRecorder::setVolume(Voice voice, float volume) {
    if (auto it = mTracks.find(voice); it != mTracks.end()) it->second.volume = volume;
    mInner->setVolume(voice, volume);
}

void AudioRecorder::setPitch(Voice voice, float pitch) {
    if (auto it = mTracks.find(voice); it != mTracks.end()) it->second.pitch = pitch;
    mInner->setPitch(voice, pitch);
}

void AudioRecorder::update(float dt) {
    // Whole samples are mixed and the rest is carried: at dt 0.016, 352.8 are due, so 352 are
    // mixed, and the next frame has 353.6.
    mDueSamples += std::max(0.0f, dt) * kSampleRate;
    const auto count = static_cast<std::size_t>(mDueSamples);
    mDueSamples -= static_cast<double>(count);
    const std::size_t first = mMix.size();
    mMix.resize(first + count, 0.0f);
    for (auto it = mTracks.begin(); it != mTracks.end();) {
        it = mixInto(it->second, first, count) ? std::next(it) : mTracks.erase(it);
    }
    mInner->update(dt);
}

bool AudioRecorder::mixInto(Track& track, std::size_t first, std::size_t count) {
    const std::vector<float>& samples = track.clip->samples;
    const double length = static_cast<double>(samples.size());
    // Clip samples per output sample: a 44100 Hz clip at pitch 1 steps by 2. Positions are
    // truncated to a sample, without interpolation.
    const double step = std::max(0.0f, track.pitch) * track.clip->sampleRate / kSampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        if (track.position >= length) {
            if (!track.loop) return false;
            // Keeps the overshoot so the loop stays in time: position 101.5 in 100 samples becomes
            // 1.5.
            track.position = std::fmod(track.position, length);
        }
        mMix[first + i] += samples[static_cast<std::size_t>(track.position)] * track.volume;
        track.position += step;
    }
    return track.loop || track.position < length;
}

AudioClip AudioRecorder::recording() const {
    return AudioClip{"recording", kSampleRate, mMix};
}

}  // namespace gb

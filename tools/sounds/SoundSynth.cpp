/*
 * Renders notes into one float buffer and turns that buffer into a clip. Adding a note sums its
 * enveloped oscillator into the shared mix, so overlapping notes stack and may pass 1 until
 * finishing rescales a copy. Noise state carries over from note to note, so the order of adding
 * noise notes changes the samples.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb {

// Xorshift would stay at zero forever from a zero state, so the low bit is forced on; seeds 2 and
// 3 therefore give the same noise.
SoundSynth::SoundSynth(int sampleRate, std::uint32_t noiseSeed) : mSampleRate(sampleRate), mNoise(noiseSeed | 1u) {}

float SoundSynth::semitone(float fromA4) {
    return 440.0f * std::pow(2.0f, fromA4 / 12.0f);
}

float SoundSynth::sample(Wave wave, double phase) {
    double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * frac));
        case Wave::Square:
            return frac < 0.5 ? 0.6f : -0.6f;
        case Wave::Triangle:
            return static_cast<float>(frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac);
        case Wave::Saw:
            return static_cast<float>(2 * frac - 1) * 0.6f;
        // Noise ignores the phase, so a note's frequency has no effect on it.
        case Wave::Noise:
            mNoise ^= mNoise << 13;
            mNoise ^= mNoise >> 17;
            mNoise ^= mNoise << 5;
            return static_cast<float>(mNoise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

void SoundSynth::add(const Note& note) {
    if (note.duration <= 0) return;
    const auto first = static_cast<size_t>(std::max(0.0f, note.start) * mSampleRate);
    const auto count = static_cast<size_t>(note.duration * mSampleRate);
    // Only ever grows, so notes can be added in any order.
    if (mMix.size() < first + count) mMix.resize(first + count, 0.0f);
    const double f0 = note.frequency;
    const double f1 = note.frequencyEnd > 0 ? note.frequencyEnd : note.frequency;
    // Exponential sweep and decay as per-sample factors.
    const double sweep = std::pow(f1 / f0, 1.0 / count);
    // After `decay` seconds the envelope has fallen to 1/e, about 37%.
    const double decayStep = note.decay > 0 ? std::exp(-1.0 / (note.decay * mSampleRate)) : 1.0;
    double frequency = f0;
    double decay = 1;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / mSampleRate;
        // Summing the phase step by step keeps the wave continuous while the frequency sweeps.
        phase += frequency / mSampleRate;
        frequency *= sweep;
        double envelope = decay;
        decay *= decayStep;
        if (note.attack > 0 && t < note.attack) envelope *= t / note.attack;
        const double untilEnd = note.duration - t;
        if (note.release > 0 && untilEnd < note.release) envelope *= untilEnd / note.release;
        mMix[first + i] += static_cast<float>(envelope * note.volume) * sample(note.wave, phase);
    }
}

AudioClip SoundSynth::finish(std::string name, float targetPeak, float minDuration) const {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = mSampleRate;
    clip.samples = mMix;
    const auto minSamples = static_cast<size_t>(minDuration * mSampleRate);
    if (clip.samples.size() < minSamples) clip.samples.resize(minSamples, 0.0f);
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    // A silent mix is left as it is, avoiding a division by zero.
    if (peak > 0)
        for (float& s : clip.samples) s *= targetPeak / peak;
    return clip;
}

}  // namespace gb

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace gb {

// Makes the game's sounds from notes: oscillators with pitch sweeps and envelopes, mixed into one buffer.
class SoundSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    struct Note {
        float start = 0;         // seconds
        float duration = 0.1f;   // seconds
        float frequency = 440;   // Hz at the start
        float frequencyEnd = 0;  // Hz at the end; 0 keeps the start frequency
        Wave wave = Wave::Sine;
        float volume = 0.5f;
        float attack = 0.005f;  // seconds of linear fade-in
        float decay = 0;        // > 0: exponential decay time constant in seconds
        float release = 0.02f;  // seconds of linear fade-out at the end
    };

    explicit SoundSynth(int sampleRate = 22050, std::uint32_t noiseSeed = 1);

    void add(const Note& note);
    // The mix scaled so its peak is `peak`, padded to at least minDuration seconds.
    AudioClip finish(std::string name, float peak, float minDuration = 0) const;

    // Frequency of a note counted in semitones from A4 (440 Hz).
    static float semitone(float fromA4);

private:
    float sample(Wave wave, double phase);

    int mSampleRate;
    std::uint32_t mNoise;
    std::vector<float> mMix;
};

}  // namespace gb

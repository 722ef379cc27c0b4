/*
 * Synthesises sound effects and music from tables of notes instead of loading recordings. clips()
 * gives each effect its own SoundSynth, adds its notes and finishes the clip at the peak
 * effectPeak() picks. For each music style makeTrack() writes bass, drums, chords and lead into a
 * four-bar phrase, cuts it to exact length and repeats it. The result is a map from sound path to
 * clip, and a new row in either table is enough to add one.
 */
#include "SoundDesign.h"

#include <map>

#include "SoundSynth.h"

namespace gb {
namespace {

using Wave = SoundSynth::Wave;
using Note = SoundSynth::Note;

float st(float semitones) {
    return SoundSynth::semitone(semitones);
}

// Peak levels: the mixer adds every voice, so the music (played at half volume) and the effects leave each other
// headroom, and the effects that overlap by the dozen (a shot for every bullet) are quietest.
constexpr float kMusicPeak = 0.6f;
constexpr float kEffectPeak = 0.35f;
// Takes the bare effect name, without the "Sounds/" prefix: "bulletSound" gives 0.08, while a name
// missing from the table gets kEffectPeak, 0.35.
float effectPeak(const std::string& name) {
    static const std::map<std::string, float> rapid = {
        {"bulletSound", 0.08f}, {"shootSound", 0.12f}, {"attactedSound", 0.25f},
        {"blastSound", 0.18f},  {"buttonSound", 0.3f}, {"changeCarSound", 0.3f},
    };
    const auto it = rapid.find(name);
    return it == rapid.end() ? kEffectPeak : it->second;
}

// Each effect is a handful of notes.
const std::map<std::string, std::vector<Note>>& effects() {
    // Each note has its own start time, so notes can follow or overlap: getCarSkillSound climbs in
    // steps starting at 0, 0.08, 0.16 and 0.24 s, while startSound lays three pitches together at
    // 0.55 s as a chord. Values left off the end of a note take Note's defaults.
    static const std::map<std::string, std::vector<Note>> table = {
        {"inWarCarSound", {{0, 0.12f, 300, 900, Wave::Square, 0.5f}, {0.08f, 0.1f, 900, 1200, Wave::Sine, 0.4f}}},
        {"outWarCarSound", {{0, 0.15f, 900, 250, Wave::Square, 0.5f}}},
        {"getCarSkillSound",
         {{0, 0.08f, st(3), 0, Wave::Square, 0.4f},
          {0.08f, 0.08f, st(7), 0, Wave::Square, 0.4f},
          {0.16f, 0.08f, st(10), 0, Wave::Square, 0.4f},
          {0.24f, 0.25f, st(15), 0, Wave::Sine, 0.5f, 0.005f, 0.1f}}},
        {"lotterySound",
         {{0, 0.03f, 2000, 0, Wave::Square, 0.3f},
          {0.06f, 0.03f, 2200, 0, Wave::Square, 0.3f},
          {0.12f, 0.03f, 2400, 0, Wave::Square, 0.3f},
          {0.18f, 0.03f, 2600, 0, Wave::Square, 0.3f}}},
        {"changeCarSound", {{0, 0.25f, 200, 1600, Wave::Noise, 0.3f, 0.02f, 0, 0.1f}}},
        {"activeCarSound",
         {{0, 0.12f, st(0), 0, Wave::Saw, 0.4f},
          {0.12f, 0.12f, st(4), 0, Wave::Saw, 0.4f},
          {0.24f, 0.12f, st(7), 0, Wave::Saw, 0.4f},
          {0.36f, 0.4f, st(12), 0, Wave::Saw, 0.5f, 0.005f, 0.2f, 0.2f}}},
        {"bulletSound", {{0, 0.06f, 1400, 500, Wave::Square, 0.35f, 0.001f, 0.03f}}},
        {"getBloodSound", {{0, 0.3f, 400, 800, Wave::Sine, 0.5f, 0.05f}, {0.1f, 0.3f, 600, 1200, Wave::Sine, 0.3f}}},
        {"getUpgradeSound",
         {{0, 0.1f, st(12), 0, Wave::Triangle, 0.5f},
          {0.1f, 0.1f, st(16), 0, Wave::Triangle, 0.5f},
          {0.2f, 0.1f, st(19), 0, Wave::Triangle, 0.5f},
          {0.3f, 0.3f, st(24), 0, Wave::Triangle, 0.5f, 0.005f, 0.15f}}},
        {"startSound",
         {{0, 0.6f, 60, 180, Wave::Saw, 0.5f, 0.05f},
          {0.55f, 0.5f, st(0), 0, Wave::Square, 0.3f, 0.01f, 0.3f},
          {0.55f, 0.5f, st(4), 0, Wave::Square, 0.3f, 0.01f, 0.3f},
          {0.55f, 0.5f, st(7), 0, Wave::Square, 0.3f}}},
        {"buttonSound", {{0, 0.04f, 1200, 800, Wave::Sine, 0.6f, 0.001f, 0.015f}}},
        {"blastSound", {{0, 0.5f, 800, 0, Wave::Noise, 0.8f, 0.001f, 0.12f}, {0, 0.4f, 120, 40, Wave::Sine, 0.7f}}},
        {"oilBlastSound",
         {{0, 0.9f, 800, 0, Wave::Noise, 0.9f, 0.001f, 0.25f}, {0, 0.8f, 90, 30, Wave::Sine, 0.8f, 0.001f, 0.4f}}},
        {"getCoinSound", {{0, 0.07f, st(26), 0, Wave::Square, 0.35f}, {0.07f, 0.2f, st(31), 0, Wave::Square, 0.35f}}},
        {"getMoreCoinSound",
         {{0, 0.06f, st(26), 0, Wave::Square, 0.35f},
          {0.06f, 0.06f, st(31), 0, Wave::Square, 0.35f},
          {0.12f, 0.25f, st(38), 0, Wave::Square, 0.35f, 0.005f, 0.1f}}},
        {"warningSound",
         {{0, 0.25f, 880, 0, Wave::Square, 0.4f},
          {0.25f, 0.25f, 660, 0, Wave::Square, 0.4f},
          {0.5f, 0.25f, 880, 0, Wave::Square, 0.4f},
          {0.75f, 0.25f, 660, 0, Wave::Square, 0.4f}}},
        {"shootSound", {{0, 0.12f, 1800, 300, Wave::Saw, 0.4f, 0.001f, 0.05f}}},
        {"doubleSound",
         {{0, 0.1f, st(24), 0, Wave::Sine, 0.5f},
          {0.1f, 0.1f, st(28), 0, Wave::Sine, 0.5f},
          {0.2f, 0.3f, st(31), 0, Wave::Sine, 0.5f, 0.005f, 0.15f}}},
        {"speedUpSound", {{0, 1.0f, 150, 450, Wave::Saw, 0.35f, 0.05f}, {0, 1.0f, 75, 225, Wave::Square, 0.2f}}},
        {"magnetSound", {{0, 1.0f, 220, 260, Wave::Triangle, 0.4f, 0.05f}, {0, 1.0f, 330, 300, Wave::Sine, 0.3f}}},
        {"diamondSound",
         {{0, 0.4f, st(36), 0, Wave::Sine, 0.5f, 0.001f, 0.15f},
          {0.05f, 0.4f, st(43), 0, Wave::Sine, 0.3f, 0.001f, 0.15f}}},
        {"attactedSound",
         {{0, 0.15f, 200, 60, Wave::Square, 0.6f, 0.001f, 0.05f}, {0, 0.1f, 600, 0, Wave::Noise, 0.4f}}},
        {"missileSound",
         {{0, 0.5f, 2400, 400, Wave::Sine, 0.4f, 0.02f}, {0.45f, 0.35f, 500, 0, Wave::Noise, 0.6f, 0.001f, 0.1f}}},
    };
    return table;
}

// A looping track: a chord progression with bass, a lead line, and drums.
struct TrackStyle {
    // Must be above zero, as the beat length is 60 / bpm.
    float bpm;
    int root;                              // semitones from A4
    // Neither the list nor a chord may be empty: the bar number is taken modulo the list's size,
    // and chord[0] sets the bass and shifts the lead.
    std::vector<std::vector<int>> chords;  // intervals from root, one chord per bar
    // Must hold at least one step; it starts over when it runs out, so 16 steps cover two of the
    // four bars.
    std::vector<int> melody;               // scale steps per eighth note, -1 = rest
    Wave lead;
};

AudioClip makeTrack(const std::string& name, const TrackStyle& style) {
    SoundSynth synth(22050, 7);
    // Seconds per beat: 128 bpm gives 0.46875 s, so a phrase of 16 beats lasts 7.5 s and the four
    // repeats 30 s.
    const float beat = 60.0f / style.bpm;
    const int bars = 4;  // one phrase, played kRepeats times
    constexpr int kRepeats = 4;
    // A five-note major scale over two octaves, so step 5 is the root an octave higher.
    static const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = style.chords[bar % style.chords.size()];
        const float barStart = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            const float t = barStart + b * beat;
            // The bass lies two octaves below the root, moved by the chord's first interval:
            // ground1 in bar 1 gives 3 - 24 - 3 = -24.
            synth.add({t, beat * 0.9f, st(style.root - 24 + chord[0]), 0, Wave::Triangle, 0.45f, 0.005f, 0, 0.05f});
            // The low drum sounds on beats 0 and 2 and is silent on 1 and 3, where the noise hit
            // below answers it.
            synth.add({t, 0.12f, 110, 40, Wave::Sine, b % 2 == 0 ? 0.6f : 0.0f, 0.001f, 0.05f});
            synth.add({t + beat / 2, 0.05f, 6000, 0, Wave::Noise, 0.12f, 0.001f, 0.02f});
            if (b % 2 == 1) synth.add({t, 0.15f, 2000, 0, Wave::Noise, 0.25f, 0.001f, 0.05f});
        }
        for (int interval : chord)
            synth.add({barStart, 4 * beat, st(style.root - 12 + interval), 0, Wave::Sine, 0.08f, 0.2f, 0, 0.3f});
        for (int e = 0; e < 8; ++e) {
            int step = style.melody[(bar * 8 + e) % style.melody.size()];
            // A rest must be skipped before the scale lookup: -1 % 10 is -1 in C++ and would read
            // in front of the array.
            if (step < 0) continue;
            // The lead moves with the chord: in ground1's bar 1, eighth 0 is melody step 3, so 3 -
            // 3 + scale[3] = 7 semitones from A4.
            synth.add({barStart + e * beat / 2, beat / 2 * 0.9f, st(style.root + chord[0] + scale[step % 10]), 0,
                       style.lead, 0.18f, 0.005f, 0.3f, 0.04f});
        }
    }
    AudioClip phrase = synth.finish(name, kMusicPeak, bars * 4 * beat);
    // Without the cut, each repeat would start late by the length of the tail and the loop would
    // lose the beat.
    phrase.samples.resize(static_cast<size_t>(bars * 4 * beat * phrase.sampleRate));  // drop the last note's tail
    // The repeats are read from `phrase`, as inserting a vector's own range into itself is
    // undefined; this copy is the first pass, so the loop adds three.
    AudioClip track = phrase;
    for (int r = 1; r < kRepeats; ++r)
        track.samples.insert(track.samples.end(), phrase.samples.begin(), phrase.samples.end());
    return track;
}

const std::map<std::string, TrackStyle>& trackStyles() {
    static const std::map<std::string, TrackStyle> table = {
        {"Sounds/Music/ground1",
         {128,
          3,
          {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},
          {0, 2, 4, 2, 5, -1, 4, 2, 3, 4, 5, 7, 5, 4, 2, -1},
          Wave::Square}},
        {"Sounds/Music/ground2",
         {140,
          -2,
          {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}},
          {4, -1, 4, 5, 7, 5, 4, 2, 0, 2, 0, -1, 2, 4, 2, 0},
          Wave::Saw}},
        {"Sounds/Music/ground3",
         {112,
          0,
          {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {7, 11, 14}},
          {7, 5, 4, 5, 4, 2, 0, -1, 2, 4, 5, 4, 2, 0, 2, -1},
          Wave::Triangle}},
    };
    return table;
}

}  // namespace

std::map<std::string, AudioClip> SoundDesign::clips() {
    std::map<std::string, AudioClip> made;
    for (const auto& [name, notes] : effects()) {
        SoundSynth synth;
        for (const Note& n : notes) synth.add(n);
        // Effects get the "Sounds/" prefix here, while the music table's keys are full paths
        // already.
        made.emplace("Sounds/" + name, synth.finish(name, effectPeak(name)));
    }
    for (const auto& [path, style] : trackStyles()) made.emplace(path, makeTrack(path, style));
    return made;
}

}  // namespace gb

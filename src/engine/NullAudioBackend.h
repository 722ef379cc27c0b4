#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace gb {

// Plays nothing and records what was asked; a voice ends when its clip's duration has passed. The record keeps
// the latest plays only (at most kRecordLimit; when full the older half goes), so a long headless run stays
// in constant memory.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kRecordLimit = 4096;
    // Voices sounding at once without growing their list.
    static constexpr std::size_t kVoicesReserved = 64;

    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
    };

    NullAudioBackend();

    Voice play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    bool isPlaying(Voice voice) const override { return find(voice) != nullptr; }
    void update(float dt) override;

    // The latest plays, oldest first.
    const std::vector<Played>& played() const { return mPlayed; }
    // Names of the clips in the record, in order.
    std::vector<std::string> playedNames() const;
    float volume(Voice voice) const;
    float pitch(Voice voice) const;
    void clearRecord() { mPlayed.clear(); }

private:
    struct Active {
        Voice voice;
        float volume;
        float pitch;
        bool loop;
        float remaining;
    };
    const Active* find(Voice voice) const;
    Active* find(Voice voice);

    std::vector<Active> mVoices;  // by ascending voice
    std::vector<Played> mPlayed;
    Voice mNextVoice = 1;
};

}  // namespace gb

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace gb {

// Plays nothing and records what was asked; a voice ends when its clip's duration has passed.
class NullAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
    };

    Voice play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override { mVoices.erase(voice); }
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    bool isPlaying(Voice voice) const override { return mVoices.count(voice) != 0; }
    void update(float dt) override;

    const std::vector<Played>& played() const { return mPlayed; }
    // Names of the clips played so far, in order.
    std::vector<std::string> playedNames() const;
    float volume(Voice voice) const;
    float pitch(Voice voice) const;
    void clearRecord() { mPlayed.clear(); }

private:
    struct Active {
        Played played;
        float remaining;
    };
    std::map<Voice, Active> mVoices;
    std::vector<Played> mPlayed;
    Voice mNextVoice = 1;
};

}  // namespace gb

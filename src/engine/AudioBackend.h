#pragma once

#include <memory>

#include "engine/AudioClip.h"

namespace gb {

// Where sounds go: the SDL mixer in the window, a recorder when headless.
class AudioBackend {
public:
    using Voice = int;  // a playing sound; 0 is none

    virtual ~AudioBackend() = default;
    virtual Voice play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPitch(Voice voice, float pitch) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    // Advances playback by the frame's unscaled time.
    virtual void update(float /*dt*/) {}
};

}  // namespace gb

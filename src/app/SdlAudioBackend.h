#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/AudioBackend.h"

struct Mix_Chunk;

namespace gb {

// Plays clips through SDL2_mixer. Each clip is converted to the device's format once per pitch step (pitch is
// applied by resampling); voices take mixer channels, more are allocated when all are busy. A pitch change of
// a playing voice restarts it at the same point of the clip.
class SdlAudioBackend : public AudioBackend {
public:
    // The mixer on the default device; when no real device opens, a NullAudioBackend (logged).
    static std::unique_ptr<AudioBackend> open();
    ~SdlAudioBackend() override;

    Voice play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    bool isPlaying(Voice voice) const override;
    void update(float dt) override;

private:
    struct Format {
        int frequency;
        unsigned short format;
        int channels;
    };
    struct Converted;
    struct VoiceState {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        float pitch;
        bool loop;
        int channel = -1;
        double clipSeconds = 0;            // position in the clip, advanced by update
        bool restartLoop = false;          // playing a tail after a pitch change; loop the whole clip when it ends
        std::shared_ptr<Mix_Chunk> chunk;  // a view of the converted bytes, in use by the channel
    };

    explicit SdlAudioBackend(Format device);
    // The clip at a pitch step in the device's format, converted on first use.
    const Converted* converted(const std::shared_ptr<const AudioClip>& clip, float pitch);
    // Starts the voice's clip on a channel from `fromSeconds`; false when no channel could play it.
    bool start(VoiceState& voice, double fromSeconds, bool loop);
    static int pitchStep(float pitch);
    // The voice, when its channel still plays it.
    VoiceState* find(Voice voice);
    const VoiceState* find(Voice voice) const;
    void halt(VoiceState& voice);

    Format mDevice;
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Converted>> mConverted;
    std::map<Voice, VoiceState> mVoices;
    std::vector<Voice> mChannelVoice;  // the voice each channel last played
    Voice mNextVoice = 1;
};

}  // namespace gb

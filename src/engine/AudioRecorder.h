#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/AudioBackend.h"

namespace gb {

// Plays through another backend and mixes what it is asked to play into one mono track, so a run can be listened
// to and measured afterwards. The mix follows volume and pitch changes and loops; a voice leaves the mix when its
// clip ends or it is stopped. The mix is not clamped: a peak above 1 is what the player would hear clip.
class AudioRecorder : public AudioBackend {
public:
    static constexpr int kSampleRate = 22050;

    explicit AudioRecorder(std::unique_ptr<AudioBackend> inner);

    Voice play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    bool isPlaying(Voice voice) const override { return mInner->isPlaying(voice); }
    void update(float dt) override;

    // What has been played so far, at kSampleRate.
    AudioClip recording() const;
    AudioBackend& inner() { return *mInner; }

private:
    struct Track {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        float pitch;
        bool loop;
        double position = 0;  // in the clip's samples
    };
    // Adds the track's next `count` samples from mMix[first] on; false once a non-looping clip has ended.
    bool mixInto(Track& track, std::size_t first, std::size_t count);

    std::unique_ptr<AudioBackend> mInner;
    std::map<Voice, Track> mTracks;
    std::vector<float> mMix;
    double mDueSamples = 0;  // fraction of a sample carried from frame to frame
};

}  // namespace gb

#pragma once

#include <memory>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace gb {

// Plays clips on the engine's audio backend: one main voice (clip, loop) plus any number of one-shots. Volume,
// pitch and mute apply to every voice of the source at once. Voices stop when the source is disabled or destroyed.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return mClip; }
    // A new clip stops the main voice.
    void setClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    float volume() const { return mVolume; }
    // Clamped to [0, 1].
    void setVolume(float volume);
    float pitch() const { return mPitch; }
    // Clamped to [0.1, 3].
    void setPitch(float pitch);
    bool mute() const { return mMute; }
    void setMute(bool mute);
    // Plays the clip when the source becomes enabled.
    bool playOnAwake() const { return mPlayOnAwake; }
    void setPlayOnAwake(bool play) { mPlayOnAwake = play; }

    // (Re)starts the clip on the main voice; nothing without a clip or while the source is not active.
    void play();
    // Stops the main voice and every one-shot.
    void stop();
    // Stops the main voice and remembers it: unPause plays the clip again from its start.
    void pause();
    void unPause();
    bool isPaused() const { return mPaused; }
    // Plays a clip once at volume * volumeScale, beside the main voice.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // The main voice or a one-shot is sounding.
    bool isPlaying() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    // One-shots kept without growing the list; more still play.
    static constexpr size_t kOneShotsReserved = 16;
    struct OneShot {
        AudioBackend::Voice voice;
        float volumeScale;
    };
    float effectiveVolume(float scale = 1) const { return mMute ? 0 : mVolume * scale; }
    // Applies the current volume to every voice.
    void applyVolume();
    void pruneOneShots();
    void stopMain();

    std::shared_ptr<const AudioClip> mClip;
    bool mLoop = false;
    float mVolume = 1;
    float mPitch = 1;
    bool mMute = false;
    bool mPlayOnAwake = true;
    bool mPaused = false;
    AudioBackend::Voice mVoice = 0;
    std::vector<OneShot> mOneShots;
};

}  // namespace gb

/*
 * Maps one component onto backend voices: mVoice holds the main one, with 0 for none, and
 * mOneShots the rest. Setters store a value and push it to the current voices, while new voices
 * receive it when they start. The backend is looked up on each use and is null when no engine
 * exists; calls then touch only the source's own fields.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace gb {
namespace {
AudioBackend* backend() {
    return Engine::exists() ? &Engine::current().audio() : nullptr;
}
}  // namespace

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it sounding; a different one stops the main voice but not
    // the one-shots.
    if (clip == mClip) return;
    stopMain();
    mPaused = false;
    mClip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setPitch(float pitch) {
    mPitch = std::clamp(pitch, 0.1f, 3.0f);
    AudioBackend* audio = backend();
    if (!audio) return;
    if (mVoice) audio->setPitch(mVoice, mPitch);
    for (const OneShot& shot : mOneShots) audio->setPitch(shot.voice, mPitch);
}

void AudioSource::setMute(bool mute) {
    mMute = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    AudioBackend* audio = backend();
    if (!audio) return;
    if (mVoice) audio->setVolume(mVoice, effectiveVolume());
    // Each one-shot keeps its own scale: volume 0.5 with scale 0.4 plays at 0.2.
    for (const OneShot& shot : mOneShots) audio->setVolume(shot.voice, effectiveVolume(shot.volumeScale));
}

void AudioSource::play() {
    AudioBackend* audio = backend();
    if (!audio || !mClip) return;
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on '" + gameObject().name() + "': cannot play while disabled");
        return;
    }
    stopMain();
    mPaused = false;
    mVoice = audio->play(mClip, effectiveVolume(), mPitch, mLoop);
}

void AudioSource::stopMain() {
    if (AudioBackend* audio = backend(); audio && mVoice) audio->stop(mVoice);
    mVoice = 0;
}

void AudioSource::stop() {
    stopMain();
    mPaused = false;
    if (AudioBackend* audio = backend())
        for (const OneShot& shot : mOneShots) audio->stop(shot.voice);
    mOneShots.clear();
}

void AudioSource::pause() {
    AudioBackend* audio = backend();
    // mVoice stays nonzero after a clip has run out, so the backend is asked as well; a finished
    // clip cannot be paused. One-shots play on through a pause.
    if (!audio || !mVoice || !audio->isPlaying(mVoice)) return;
    stopMain();
    mPaused = true;
}

void AudioSource::unPause() {
    if (mPaused) play();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioBackend* audio = backend();
    if (!audio || !clip || !isActiveAndEnabled()) return;
    // Ended one-shots are dropped when a new one is requested, which keeps the list from growing
    // over time.
    pruneOneShots();
    // Only the lower end is limited: volume 0.8 with scale 1.5 reaches the backend as 1.2.
    volumeScale = std::max(0.0f, volumeScale);
    if (AudioBackend::Voice voice = audio->play(clip, effectiveVolume(volumeScale), mPitch, false))
        mOneShots.push_back({voice, volumeScale});
}

void AudioSource::pruneOneShots() {
    AudioBackend* audio = backend();
    std::erase_if(mOneShots, [&](const OneShot& shot) { return !audio || !audio->isPlaying(shot.voice); });
}

bool AudioSource::isPlaying() const {
    AudioBackend* audio = backend();
    if (!audio) return false;
    if (mVoice && audio->isPlaying(mVoice)) return true;
    return std::any_of(mOneShots.begin(), mOneShots.end(),
                       [&](const OneShot& shot) { return audio->isPlaying(shot.voice); });
}

void AudioSource::awake() {
    mOneShots.reserve(kOneShotsReserved);
}

void AudioSource::onEnable() {
    if (mPlayOnAwake) play();
}

}  // namespace gb

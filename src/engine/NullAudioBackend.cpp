#include "engine/NullAudioBackend.h"

namespace gb {

AudioBackend::Voice NullAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                           bool loop) {
    if (!clip) return 0;
    Played p{clip->name, volume, pitch, loop};
    mPlayed.push_back(p);
    Voice v = mNextVoice++;
    mVoices[v] = {p, clip->duration()};
    return v;
}

void NullAudioBackend::setVolume(Voice voice, float volume) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.played.volume = volume;
}

void NullAudioBackend::setPitch(Voice voice, float pitch) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.played.pitch = pitch;
}

void NullAudioBackend::update(float dt) {
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        Active& a = it->second;
        if (!a.played.loop) a.remaining -= dt * (a.played.pitch > 0 ? a.played.pitch : 1);
        it = !a.played.loop && a.remaining <= 0 ? mVoices.erase(it) : std::next(it);
    }
}

std::vector<std::string> NullAudioBackend::playedNames() const {
    std::vector<std::string> names;
    for (auto& p : mPlayed) names.push_back(p.clip);
    return names;
}

float NullAudioBackend::volume(Voice voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0 : it->second.played.volume;
}

float NullAudioBackend::pitch(Voice voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0 : it->second.played.pitch;
}

}  // namespace gb

/*
 * Simulates playback by counting down the time each voice has left. play hands out rising ids and
 * appends, while stop and update erase without reordering, so mVoices stays sorted and find can
 * use a binary search.
 */
#include "engine/NullAudioBackend.h"

#include <algorithm>

namespace gb {

NullAudioBackend::NullAudioBackend() {
    mPlayed.reserve(kRecordLimit);
    mVoices.reserve(kVoicesReserved);
}

AudioBackend::Voice NullAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                           bool loop) {
    // Ids start at 1, so 0 stands for no voice and the other methods ignore it.
    if (!clip) return 0;
    // Dropping 2048 records at once keeps the shifting of the vector rare; the next push makes
    // 2049.
    if (mPlayed.size() == kRecordLimit)
        mPlayed.erase(mPlayed.begin(), mPlayed.begin() + static_cast<std::ptrdiff_t>(kRecordLimit / 2));
    mPlayed.push_back({clip->name, volume, pitch, loop});
    const Voice v = mNextVoice++;
    mVoices.push_back({v, volume, pitch, loop, clip->duration()});
    return v;
}

const NullAudioBackend::Active* NullAudioBackend::find(Voice voice) const {
    auto it =
        std::lower_bound(mVoices.begin(), mVoices.end(), voice, [](const Active& a, Voice v) { return a.voice < v; });
    return it != mVoices.end() && it->voice == voice ? &*it : nullptr;
}

NullAudioBackend::Active* NullAudioBackend::find(Voice voice) {
    return const_cast<Active*>(static_cast<const NullAudioBackend*>(this)->find(voice));
}

void NullAudioBackend::stop(Voice voice) {
    // The offset from data() turns the found pointer into the iterator erase needs.
    if (const Active* a = find(voice)) mVoices.erase(mVoices.begin() + (a - mVoices.data()));
}

void NullAudioBackend::setVolume(Voice voice, float volume) {
    if (Active* a = find(voice)) a->volume = volume;
}

void NullAudioBackend::setPitch(Voice voice, float pitch) {
    if (Active* a = find(voice)) a->pitch = pitch;
}

// Pitch scales the speed: at pitch 2 a 3 second clip ends after 1.5 seconds. Zero or negative
// pitch counts as 1, and looping voices end only through stop.
void NullAudioBackend::update(float dt) {
    for (Active& a : mVoices)
        if (!a.loop) a.remaining -= dt * (a.pitch > 0 ? a.pitch : 1);
    std::erase_if(mVoices, [](const Active& a) { return !a.loop && a.remaining <= 0; });
}

std::vector<std::string> NullAudioBackend::playedNames() const {
    std::vector<std::string> names;
    for (auto& p : mPlayed) names.push_back(p.clip);
    return names;
}

float NullAudioBackend::volume(Voice voice) const {
    const Active* a = find(voice);
    return a ? a->volume : 0;
}

float NullAudioBackend::pitch(Voice voice) const {
    const Active* a = find(voice);
    return a ? a->pitch : 0;
}

}  // namespace gb

/*
 * Moves play time through a clip and hands the events on the way to a sink. advance() splits a
 * step at each end of a pass and lets fireBetween() report the events of each piece; before
 * start() has set a clip it does nothing. The sink may call start() itself, so a false from it
 * ends the step before more state is written.
 */
#include "engine/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace gb {

void ClipPlayback::start(const AnimationClip& clip) {
    if (!(clip.duration > 0)) Log::warning("Animation clip '" + clip.name + "' has no duration; it ends at once");
    mClip = &clip;
    mTime = 0;
    mPasses = 0;
    mFinished = false;
}

float ClipPlayback::normalizedTime() const {
    if (!mClip) return 0;
    if (mFinished) return 1;
    if (!(mClip->duration > 0)) return 0;
    return static_cast<float>(mPasses) + mTime / mClip->duration;
}

// Events with times in [from, to), or [from, to] when the pass ends at to.
bool ClipPlayback::fireBetween(const AnimationClip& clip, float from, float to, bool throughEnd,
                               const EventSink& fire) {
    for (const AnimationEvent& event : clip.events()) {
        const float at = std::clamp(event.time, 0.0f, std::max(clip.duration, 0.0f));
        if (at < from) continue;
        // Stopping here relies on events() being in time order. An event exactly where a step ends
        // waits for the next step, which begins at that time.
        if (at > to || (at == to && !throughEnd)) break;
        if (!fire(event)) return false;
    }
    return true;
}

void ClipPlayback::advance(float seconds, const EventSink& fire) {
    if (!mClip || mFinished) return;
    const AnimationClip& clip = *mClip;
    const float duration = clip.duration;
    if (!(duration > 0)) {
        // Without a duration every event time clamps to 0, so all events fire in this one call,
        // and even a looping clip finishes.
        if (fireBetween(clip, 0, 0, true, fire)) mFinished = true;
        return;
    }
    float remaining = std::max(seconds, 0.0f);
    // With a 0.5 s clip and a 60 s step, 120 - 100 = 20 passes are skipped, leaving 50 s to play.
    if (clip.loop && remaining > duration * kMaxPassesPerStep) {
        // A clip far shorter than the step: the passes beyond the cap go by without their events.
        const float skipped = std::floor(remaining / duration) - kMaxPassesPerStep;
        remaining -= skipped * duration;
        mPasses += static_cast<int>(skipped);
    }
    while (true) {
        const float end = mTime + remaining;
        if (end < duration) {
            if (fireBetween(clip, mTime, end, false, fire)) mTime = end;
            return;
        }
        if (!fireBetween(clip, mTime, duration, true, fire)) return;
        ++mPasses;
        remaining = end - duration;
        if (!clip.loop) {
            mTime = duration;
            mFinished = true;
            return;
        }
        mTime = 0;
    }
}

}  // namespace gb

#pragma once

#include <functional>

#include "engine/AnimationClip.h"

namespace gb {

// Play time through one clip: it advances (wrapping a looping clip, stopping a non-looping one at its end)
// and fires each event the time passes, once per pass, also when one step covers several passes.
class ClipPlayback {
public:
    // Called for each event passed; false stops the step at once (the playback may have been restarted).
    using EventSink = std::function<bool(const AnimationEvent&)>;

    void start(const AnimationClip& clip);
    void advance(float seconds, const EventSink& fire);

    const AnimationClip* clip() const { return mClip; }
    // Seconds into the current pass.
    float time() const { return mTime; }
    // A non-looping clip has played to its end.
    bool finished() const { return mFinished; }
    // Passes completed plus the fraction of the current one; 1 once a non-looping clip has finished.
    float normalizedTime() const;

private:
    static constexpr int kMaxPassesPerStep = 100;
    static bool fireBetween(const AnimationClip& clip, float from, float to, bool throughEnd, const EventSink& fire);

    const AnimationClip* mClip = nullptr;
    float mTime = 0;
    int mPasses = 0;
    bool mFinished = false;
};

}  // namespace gb

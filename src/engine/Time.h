/*
 * Holds the frame's time steps and their running totals, which advance() moves on together once
 * per call. The totals are doubles, so small steps still count after a long run.
 */
#pragma once

#include <algorithm>

namespace gb {

// Frame time. deltaTime is scaled by timeScale (0 pauses scaled time); the unscaled values are not.
class Time {
public:
    float deltaTime() const { return mDeltaTime; }
    float unscaledDeltaTime() const { return mUnscaledDeltaTime; }
    double time() const { return mTime; }
    double unscaledTime() const { return mUnscaledTime; }
    float timeScale() const { return mTimeScale; }
    void setTimeScale(float scale) { mTimeScale = std::max(0.0f, scale); }
    long frameCount() const { return mFrameCount; }

    void advance(float unscaledDt) {
        // A negative step counts as 0, so neither total runs backwards. A step of 0.02 at scale
        // 0.5 gives a deltaTime of 0.01.
        mUnscaledDeltaTime = std::max(0.0f, unscaledDt);
        mDeltaTime = mUnscaledDeltaTime * mTimeScale;
        mTime += mDeltaTime;
        mUnscaledTime += mUnscaledDeltaTime;
        ++mFrameCount;
    }

private:
    float mDeltaTime = 0;
    float mUnscaledDeltaTime = 0;
    double mTime = 0;
    double mUnscaledTime = 0;
    float mTimeScale = 1;
    long mFrameCount = 0;
};

}  // namespace gb

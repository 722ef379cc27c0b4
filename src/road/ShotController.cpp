#include "road/ShotController.h"

#include <algorithm>

#include "road/ShotPattern.h"

namespace gb {

namespace {
constexpr float kMinDelay = 1.0f / 120;
}

void ShotController::Restart() {
    mRunning = true;
    mWait = startDelay;
    mNext = 0;
}

void ShotController::update(float dt) {
    if (!mRunning || mEntries.empty()) return;
    mWait -= dt;
    while (mRunning && mWait <= 0) fireNext();
}

void ShotController::fireNext() {
    const Entry& entry = mEntries[mNext];
    if (ShotPattern* pattern = entry.pattern.get()) pattern->Fire();
    mNext = (mNext + 1) % mEntries.size();
    // Zero delays fire at most one entry per frame rather than spinning.
    mWait += std::max(entry.afterDelay, kMinDelay);
}

}  // namespace gb

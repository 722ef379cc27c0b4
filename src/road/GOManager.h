#pragma once

#include "engine/Component.h"

namespace gb {

// The 3-2-1 countdown window: counts 3, 2, 1, go a second apart with their sounds, then resumes the run and
// removes the window (the parent of this object).
class GOManager : public Component {
public:
    static constexpr float kStep = 1;

    int downTimes() const { return mDownTimes; }

    void PlayDaoshu3();
    void PlayDaoshu2();
    void PlayDaoshu1();
    void PlayGo();
    void EndGo();

    void update(float dt) override;

private:
    void Show(const char* caption);

    int mDownTimes = 3;
    float mClock = 0;
    int mStep = 0;
};

}  // namespace gb

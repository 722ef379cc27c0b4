#pragma once

#include <string>

#include "engine/Component.h"

namespace gb {

// The 3-2-1 countdown window: counts 3, 2, 1, go a second apart with their sounds, then resumes the run and
// removes the window (the parent of this object).
class GOManager : public Component {
public:
    static constexpr float kStep = 1;
    static constexpr const char* kWindow = "UI/321";
    static constexpr const char* kChineseWindow = "UI/321Chinese";

    void setGoCaption(std::string caption) { mGoCaption = std::move(caption); }

    int downTimes() const { return mDownTimes; }

    void PlayDaoshu3();
    void PlayDaoshu2();
    void PlayDaoshu1();
    void PlayGo();
    void EndGo();

    void update(float dt) override;

private:
    void Show(const std::string& caption);

    int mDownTimes = 3;
    float mClock = 0;
    int mStep = 0;
    std::string mGoCaption = "GO";
};

}  // namespace gb

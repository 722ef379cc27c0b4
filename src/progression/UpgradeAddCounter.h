#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Text;
class UpgradeItem;

// The development timer of an upgrade row: counts one development down and completes the level at its end,
// also across restarts: the remaining time and the moment it was saved are stored (keyed per car for the
// per-car kinds) when the game pauses or the row is hidden, and the time away is taken off when it runs again.
// Time away is never negative, so a clock set back grants nothing.
class UpgradeAddCounter : public Component {
public:
    float TotalTimeForRestLife() const { return mTotalTimeForRestLife; }
    void setTotalTimeForRestLife(float seconds) { mTotalTimeForRestLife = seconds; }
    float RestLifeTimer() const { return mRestLifeTimer; }
    bool startTimer() const { return mStartTimer; }
    const std::string& DateOfExit() const { return mDateOfExit; }
    void setText(Text* text) { mText = text; }

    // Loads the stored timer of the car (the running timer of the same car is kept).
    void Init(int carID);
    // A development begins now.
    void StartDevelopment();
    // Completes the level when the time away covers a development; otherwise takes it off and returns true.
    bool CheckPassedTime();
    void TimeCount(float tick);
    void ResetTimer();

    void update(float dt) override;
    void onEnable() override { mStartTimer = false; }
    void onDisable() override { Save(); }
    void onApplicationPause(bool paused) override;

private:
    UpgradeItem* row() const;
    bool Developing() const;
    void Complete();
    void Save();
    void ShowText();

    float mTotalTimeForRestLife = 60;
    float mRestLifeTimer = 0;
    bool mStartTimer = false;
    std::string mDateOfExit;
    int mCarID = 0;
    Handle<Text> mText;
};

}  // namespace gb

#pragma once

#include <string>

#include "engine/DateTime.h"

namespace gb {

class TafangUIManager;

// The merge mode's clocks and their values: the car box every createBoxTime seconds, a won gift box placed as soon
// as a slot is free or the gift box offered every createFlyBoxTime seconds, the speed and coin boosts' seconds
// left, and the offline time since the stored exit date. Held by the controller, whose slots and panels it acts on.
class TafangTimers {
public:
    static constexpr float createBoxTime = 30;
    static constexpr float createFlyBoxTime = 50;

    // Seconds since the last car box and since the last gift box offer.
    float times() const { return mTimes; }
    void setTimes(float value) { mTimes = value; }
    float flyTimes() const { return mFlyTimes; }
    void setFlyTimes(float value) { mFlyTimes = value; }
    // Ad-won boxes still to place.
    int flyBoxCount() const { return mFlyBoxCount; }
    void setFlyBoxCount(int value) { mFlyBoxCount = value; }
    // Seconds left of the speed boost and of the coin boost.
    float speedTime() const { return mSpeedTime; }
    void setSpeedTime(float value) { mSpeedTime = value; }
    float continueCoinTimes() const { return mContinueCoinTimes; }
    void setContinueCoinTimes(float value) { mContinueCoinTimes = value; }
    // The seconds away the offline reward pays for, and the time away as the offline panel shows it.
    const std::string& offlineCoinCount() const { return mOfflineCoinCount; }
    void setOfflineCoinCount(const std::string& value) { mOfflineCoinCount = value; }
    const std::string& tatalHours() const { return mTatalHours; }
    bool isOffline() const { return mIsOffline; }
    void setIsOffline(bool value) { mIsOffline = value; }

    // One frame of dt seconds after the tutorial.
    void Tick(TafangUIManager& manager, float dt);
    // Offers the offline reward for five minutes or more away (never for a clock set back).
    void CheckOffline();
    // The seconds between the dates as text; keeps the hours-minutes-seconds text for the offline panel.
    std::string DateDiff(const DateTime& DateTime1, const DateTime& DateTime2);
    // Whether a save at now moves the stored exit date forward (a clock set back keeps the later one).
    bool ExitDateMovesTo(const DateTime& now);

private:
    void TickBoxes(TafangUIManager& manager, float dt);

    float mTimes = 0;
    float mFlyTimes = 0;
    int mFlyBoxCount = 0;
    float mSpeedTime = 0;
    float mContinueCoinTimes = 0;
    bool mIsOffline = true;
    std::string mOfflineCoinCount;
    std::string mTatalHours;
    DateTime mDateOfNow;
    std::string mDateOfExitText;  // the stored exit date as read by the last check
    DateTime mDateOfExit;
};

}  // namespace gb

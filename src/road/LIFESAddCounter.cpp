/*
 * Turns elapsed seconds into lives. While lives are missing, update first credits the time since
 * the stored date once, then counts each frame's real time. Both ways end in Credit, which moves
 * the shared timer in InitScript and adds lives up to the cap. The startTimer flag tells whether
 * the time away has already been credited, and it drops on enable, on resume and at the cap.
 */
#include "road/LIFESAddCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/StoredDate.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "road/InitScript.h"

namespace gb {

void LIFESAddCounter::update(float /*dt*/) {
    if (!startTimer && InitScript::Lifes() < InitScript::CapOfLife()) startTimer = CheckPassedTime();
    // Lives come back on real time, also while a battle is paused.
    if (startTimer) TimeCount(Engine::current().time().unscaledDeltaTime());
}

void LIFESAddCounter::onApplicationPause(bool paused) {
    if (!paused) startTimer = false;
}

// The date is rewritten after crediting, so the same seconds are not counted again by the next
// check.
bool LIFESAddCounter::CheckPassedTime() {
    if (StoredDate::read(UserInfo::DateOfExit) == DateTime::minValue()) InitScript::SaveTimer();
    const std::int64_t passed = StoredDate::secondsSince(UserInfo::DateOfExit);
    Log::debug("lives: " + std::to_string(passed) + " s since the last save");
    Credit(static_cast<double>(passed));
    InitScript::SaveTimer();
    return InitScript::Lifes() < InitScript::CapOfLife();
}

void LIFESAddCounter::TimeCount(float tick) {
    Credit(tick);
    if (InitScript::Lifes() >= InitScript::CapOfLife()) startTimer = false;
}

void LIFESAddCounter::Credit(double seconds) {
    const int lifes = InitScript::Lifes(), cap = InitScript::CapOfLife();
    if (lifes >= cap || mTotalTimeForRestLife <= 0) {
        InitScript::setRestLifeTimer(0);
        return;
    }
    const double period = mTotalTimeForRestLife;
    // A timer of 0 means that a new period starts now, and a stored timer longer than the period
    // is cut to it.
    const double rest =
        InitScript::RestLifeTimer() > 0 ? std::min<double>(InitScript::RestLifeTimer(), period) : period;
    if (seconds < rest) {
        InitScript::setRestLifeTimer(static_cast<float>(rest - seconds));
        return;
    }
    const double beyond = seconds - rest;
    // Example with a period of 900, timer 300, 1 life, cap 5 and 2000 seconds: 1700 lie beyond the
    // first life, so 1 + 1 = 2 lives are gained, making 3, and the timer becomes 900 - 800 = 100.
    const double gained = 1 + std::floor(beyond / period);
    // The cap is applied while the value is still a double, so a very long absence cannot overflow
    // the int.
    const int refilled = static_cast<int>(std::min<double>(cap, lifes + gained));
    // Set before setLifes, so that listeners to the change already read the matching timer.
    InitScript::setRestLifeTimer(refilled >= cap ? 0 : static_cast<float>(period - std::fmod(beyond, period)));
    InitScript::setLifes(refilled);
    InitScript::SaveTimer();
}

}  // namespace gb

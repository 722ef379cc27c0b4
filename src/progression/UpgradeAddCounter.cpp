/*
 * Counts the development time of one upgrade row and raises its level at the end. The UpgradeItem
 * on the same object says whether a development runs and which kind it is; with the car it forms
 * the storage keys. While mStartTimer is false, update first takes off the time since mDateOfExit
 * through CheckPassedTime, then counts by frame time.
 */
#include "progression/UpgradeAddCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/CurrentProfile.h"
#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "progression/UpgradeItem.h"
#include "progression/UpgradeRules.h"

namespace gb {
namespace {

DateTime now() {
    return Engine::current().clock().now();
}

}  // namespace

UpgradeItem* UpgradeAddCounter::row() const {
    return getComponent<UpgradeItem>();
}

bool UpgradeAddCounter::Developing() const {
    const UpgradeItem* item = row();
    return item && mCarID != 0 && item->isDeveloping();
}

void UpgradeAddCounter::Init(int carID) {
    if (carID == mCarID && mStartTimer) return;
    // Must run before mCarID changes, because Save builds its keys from it; otherwise the old
    // car's time would land under the new car.
    if (mCarID != 0 && carID != mCarID) Save();
    mCarID = carID;
    mStartTimer = false;
    const UpgradeItem* item = row();
    if (!item) return;
    mRestLifeTimer = settings().getFloat(UserInfo::UpgradeTimerKey(item->curUpgradeType(), carID));
    mDateOfExit = settings().getString(UserInfo::UpgradeDateOfExitKey(item->curUpgradeType(), carID));
    if (Developing() && CheckPassedTime()) mStartTimer = true;
}

// The timer stays stopped here; the next update starts it through CheckPassedTime, with hardly any
// time passed since the date set now.
void UpgradeAddCounter::StartDevelopment() {
    ResetTimer();
    mDateOfExit = now().toText();
    Save();
}

bool UpgradeAddCounter::CheckPassedTime() {
    const std::optional<DateTime> saved = DateTime::parse(mDateOfExit);
    // An unreadable or minimum date would give no span or a huge one; taking the present makes the
    // time away 0.
    if (!saved || *saved == DateTime::minValue()) mDateOfExit = now().toText();
    const auto elapsed =
        std::max<std::int64_t>(0, DateTime::secondsBetween(DateTime::parse(mDateOfExit).value(), now()));
    // Compared with the full duration, not the rest. With 60 in total and 40 left, 61 seconds away
    // complete here, while 50 go on to TimeCount, where 40 - 50 is below 1 and completes as well;
    // 25 leave 15.
    if (static_cast<float>(elapsed) > mTotalTimeForRestLife) {
        Complete();
        mRestLifeTimer = 0;
        return false;
    }
    TimeCount(static_cast<float>(elapsed));
    return true;
}

void UpgradeAddCounter::TimeCount(float tick) {
    if (mRestLifeTimer <= 0) {
        mRestLifeTimer = mTotalTimeForRestLife;
        mStartTimer = false;
    }
    mRestLifeTimer -= tick;
    // A development ends with one second left, not at zero.
    if (mRestLifeTimer <= 1 && Developing()) {
        Complete();
        mStartTimer = false;
        mRestLifeTimer = mTotalTimeForRestLife;
    }
}

void UpgradeAddCounter::ResetTimer() {
    mStartTimer = false;
    mRestLifeTimer = mTotalTimeForRestLife;
}

void UpgradeAddCounter::Complete() {
    if (UpgradeItem* item = row()) item->RestoreUpgrade(mCarID, item->curUpgradeType(), item->lv() + 1);
}

void UpgradeAddCounter::update(float dt) {
    if (mStartTimer) {
        TimeCount(dt);
    } else if (Developing() && CheckPassedTime()) {
        mStartTimer = true;
        TimeCount(dt);
    }
    ShowText();
}

void UpgradeAddCounter::ShowText() {
    Text* label = mText.get();
    const UpgradeItem* item = row();
    if (!label || !item) return;
    if (Developing()) {
        const float rest = std::max(0.0f, mRestLifeTimer);
        // A rest of 75.4 gives m = 1 and s = 15, shown as "01:15".
        const int m = static_cast<int>(std::floor(rest / 60)), s = static_cast<int>(std::floor(rest - 60.0f * m));
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", m, s);
        label->setText(buffer);
        return;
    }
    using Key = GetLanguage::LanguageTextEnum;
    label->setText(GetLanguage::GetInst().SetLanguage(item->lv() < UpgradeRules::kMaxLevel ? Key::upgrade : Key::max));
}

void UpgradeAddCounter::onApplicationPause(bool paused) {
    if (paused)
        Save();
    else
        mStartTimer = false;
}

void UpgradeAddCounter::Save() {
    const UpgradeItem* item = row();
    if (!item || mCarID == 0) return;
    // A rest of zero or less is not written, so the stored value stays; the date is renewed either
    // way.
    if (mRestLifeTimer > 0)
        settings().setFloat(UserInfo::UpgradeTimerKey(item->curUpgradeType(), mCarID), mRestLifeTimer);
    mDateOfExit = now().toText();
    settings().setString(UserInfo::UpgradeDateOfExitKey(item->curUpgradeType(), mCarID), mDateOfExit);
    settings().save();
}

}  // namespace gb

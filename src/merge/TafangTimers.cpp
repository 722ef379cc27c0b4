#include "merge/TafangTimers.h"

#include <cstdint>
#include <cstdlib>

#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "merge/MergePanels.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

int activeCarID() {
    return Engine::current().settings().getInt(UserInfo::ACTIVECARID, 0);
}

}  // namespace

void TafangTimers::Tick(TafangUIManager& m, float dt) {
    TickBoxes(m, dt);
    if (m.isSpeed()) m.setSpeedTime(m.speedTime() - dt);
    if (m.isContinueCoin()) m.setContinueCoinTimes(m.continueCoinTimes() - dt);
}

void TafangTimers::TickBoxes(TafangUIManager& m, float dt) {
    m.times += dt;
    if (m.times >= m.createBoxTime) {
        m.times = 0;
        m.PlaceBox(Door::DoorType::BOX, activeCarID() - 10);
    }
    if (m.flyBoxCount != 0) {
        if (m.PlaceBox(Door::DoorType::FLYBOX, activeCarID() - 3)) {
            --m.flyBoxCount;
            m.flyTimes = 0;
            m.times = 0;
        }
        return;
    }
    m.flyTimes += dt;
    if (m.flyTimes >= m.createFlyBoxTime) {
        m.flyTimes = 0;
        MergePanels::openGiftBox();
    }
}

void TafangTimers::CheckOffline(TafangUIManager& m) {
    m.dateOfNow = Engine::current().clock().now();
    m.DateOfExit = Engine::current().settings().getString(UserInfo::DateOfExit);
    if (m.DateOfExit.empty()) return;
    const auto parsed = DateTime::parse(m.DateOfExit);
    if (!parsed) {
        Log::warning("TafangUIManager: stored DateOfExit '" + m.DateOfExit + "' does not parse; no offline time");
        m.DateOfExit.clear();
        return;
    }
    m.dateOfExit = *parsed;
    const std::string seconds = DateDiff(m, m.dateOfNow, m.dateOfExit);
    if (m.dateOfNow > m.dateOfExit && NumberTool::IsGreater("300", seconds) && m.isOffline &&
        m.offlineCoinCount != "0" && !MergePanels::isOfflineOpen()) {
        m.offlineCoinCount = seconds;
        MergePanels::openOffline();
    }
}

std::string TafangTimers::DateDiff(TafangUIManager& m, const DateTime& DateTime1, const DateTime& DateTime2) {
    const std::int64_t span = std::abs(DateTime::secondsBetween(DateTime2, DateTime1));
    m.tatalHours = GetLanguage::Format(
        GetLanguage::LanguageTextEnum::offlineTime, "{0}小时{1}分钟{2}秒",
        {std::to_string(span / 3600 % 24), std::to_string(span / 60 % 60), std::to_string(span % 60)});
    return std::to_string(span);
}

}  // namespace gb

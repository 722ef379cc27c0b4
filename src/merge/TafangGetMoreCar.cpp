/*
 * Announces the car level when shown and, after the video succeeds, queues the boxes on the
 * manager's timers.
 */
#include "merge/TafangGetMoreCar.h"

#include <algorithm>
#include <string>

#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangGetMoreCar::onInit(const std::any& /*data*/) {
    BindWatch(clamButton.get());
    BindClose(ButtonOf(canelText.get()));
}

void TafangGetMoreCar::onShow() {
    // The level named is three below the stored car id, but at least 1: id 7 gives 4, and id 2
    // gives 1.
    const int level = std::max(Engine::current().settings().getInt(UserInfo::ACTIVECARID, 0) - 3, 1);
    if (InfoText)
        InfoText->setText(GetLanguage::Format(GetLanguage::LanguageTextEnum::moreCarInfo, "获得4辆{0}级战车",
                                              {std::to_string(level)}));
}

void TafangGetMoreCar::GetMoreCarSuccess() {
    if (TafangUIManager* manager = Manager()) {
        TafangTimers& timers = manager->timers();
        // Added to the current count, so boxes still waiting are not lost.
        timers.setFlyBoxCount(timers.flyBoxCount() + kBoxes);
    }
    close();
}

}  // namespace gb

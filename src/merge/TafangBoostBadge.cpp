/*
 * Rewrites the badge's label only when the whole seconds shown change.
 */
#include "merge/TafangBoostBadge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameInst.h"
#include "engine/Text.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangBoostBadge::update(float /*dt*/) {
    const TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager || !secondsText) return;
    // Rounds up, so 2.1 shows 3 and 0 appears only when time is up; mShown starts at -1, so even 0
    // gets written once.
    const int seconds = std::max(0, static_cast<int>(std::ceil(manager->speedTime())));
    if (seconds == mShown) return;
    mShown = seconds;
    secondsText->setText(std::to_string(seconds));
}

}  // namespace gb

/*
 * Shared plumbing for reward panels: it finds the controller, logs under the panel's name and
 * binds buttons so that watching only requests a video while closing ends the panel. Paying is
 * left to the derived classes.
 */
#include "merge/TafangRewardPanel.h"

#include "core/GameInst.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"
#include "services/AdsTest.h"

namespace gb {

void TafangRewardPanel::ShowLog(const std::string& content) const {
    Log::info("[ " + std::string(mPanelName) + ":]" + content);
}

TafangUIManager* TafangRewardPanel::Manager() const {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) ShowLog("no merge controller; no reward");
    return manager;
}

void TafangRewardPanel::BindWatch(Button* button) {
    // Copied to a local so the callback holds the placement itself and does not read it through
    // the panel.
    const ADS placement = mPlacement;
    TafangButton::Bind(button, *this, [placement] { AdsTest::Watch(placement); });
}

void TafangRewardPanel::BindClose(Button* button) {
    TafangButton::Bind(button, *this, [this] { close(); });
}

Button* TafangRewardPanel::ButtonOf(Text* label) {
    return label ? label->getComponent<Button>() : nullptr;
}

}  // namespace gb

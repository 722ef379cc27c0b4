#pragma once

#include <string>
#include <string_view>

#include "engine/Panel.h"
#include "services/AdRewardTarget.h"

namespace gb {

class Button;
class TafangUIManager;
class Text;

// Base of the merge mode's boost and reward panels: each offers one reward for a rewarded video of its
// placement (its ad button only asks for the video and leaves the panel open; AdSuccess pays and closes) and
// a plain button that claims a smaller reward or just closes.
class TafangRewardPanel : public Panel, public AdRewardTarget {
public:
    TafangRewardPanel(std::string_view panelName, ADS placement) : mPanelName(panelName), mPlacement(placement) {}

    ADS adPlacement() const override { return mPlacement; }
    // Writes "[ <panel name>:]" + content to the debug log.
    void ShowLog(const std::string& content) const;

protected:
    // The controller of the loaded merge scene, or null (logged).
    TafangUIManager* Manager() const;
    // Binds the ad button to the placement's watch request.
    void BindWatch(Button* button);
    // Binds a plain button that closes the panel without a reward.
    void BindClose(Button* button);
    // The button on a label's object ("ClamText", "canelText").
    static Button* ButtonOf(Text* label);

private:
    std::string_view mPanelName;
    ADS mPlacement;
};

}  // namespace gb

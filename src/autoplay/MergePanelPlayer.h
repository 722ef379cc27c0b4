#pragma once

#include <vector>

#include "engine/Handle.h"

namespace gb {

class AutoPlayHands;
class GameObject;

// Deals with whatever window of the merge mode is open, the way an eager player does: spins the skill reels
// and takes the doubled reward, opens the flying gift box and takes its offer with the video, accepts the
// offline earnings and the speed boost, watches the videos to their end and dismisses the nickname window.
class MergePanelPlayer {
public:
    explicit MergePanelPlayer(AutoPlayHands& hands) : mHands(hands) {}

    // Handles one open window; false when none was open.
    bool act();

private:
    // Sibling indices from the root down: a window later in this order is drawn above an earlier one.
    static std::vector<int> DrawOrder(const GameObject& object);
    // Waits for a celebration's reel to stop, picks its skill and takes the doubled reward.
    bool celebrate(GameObject& panel);
    // Taps the first of the window's buttons that is shown; the last one once the same window stayed open
    // through kTries taps; none (false) after kGiveUp, leaving the window to the garage's moves.
    bool tapFirst(GameObject& panel, const std::vector<const char*>& buttons);

    static constexpr int kTries = 3;
    static constexpr int kGiveUp = 6;
    AutoPlayHands& mHands;
    Handle<GameObject> mLastPanel;
    int mTries = 0;
};

}  // namespace gb

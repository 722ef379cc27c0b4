/*
 * Deals with whatever covers the merge screen, one window per call. A running video is waited out
 * before anything else; otherwise the open windows are gathered with a handler each, sorted from
 * front to back, and handled until one reports success. Handlers that press buttons share a count
 * of tries on the same window, so a window that does not react cannot hold up the player for good.
 */
#include "autoplay/MergePanelPlayer.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "autoplay/AutoPlayHands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/PanelManager.h"
#include "engine/SceneManager.h"
#include "merge/BOX01.h"
#include "merge/ScrollLottery.h"
#include "merge/TafangActiveNewCar.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangLevelUp.h"
#include "merge/TafangNewCarShow.h"
#include "merge/TafangOffline.h"
#include "merge/TafangRanking.h"
#include "merge/TafangSetName.h"
#include "merge/TafangShop.h"
#include "merge/TafangSpeed.h"
#include "services/AdOverlay.h"

namespace gb {
namespace {

constexpr int kReelFrames = 600;
constexpr int kFadeFrames = 60;
constexpr int kShowFrames = 120;  // a window animates in

template <class T>
GameObject* open(PanelManager& panels) {
    T* panel = panels.get<T>();
    return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

}  // namespace

bool MergePanelPlayer::act() {
    Engine& engine = mHands.engine();
    if (engine.scenes().findObjectOfType<AdOverlay>()) {
        // The wait is bounded, and true is returned even when the overlay is still up, so no other
        // move is tried in this call.
        mHands.driver().stepUntil([&] { return !engine.scenes().findObjectOfType<AdOverlay>(); },
                                  AutoPlayHands::kVideoFrames);
        return true;
    }
    PanelManager* panels = PanelManager::current();
    if (!panels) return false;
    // The window in front is dealt with first (a gift opened above a celebration covers its buttons), then the
    // others in turn.
    std::vector<std::pair<GameObject*, std::function<bool(GameObject&)>>> shown;
    // Windows that are not open arrive as null and are dropped here, which leaves the list below
    // free of checks.
    const auto offer = [&](GameObject* panel, std::function<bool(GameObject&)> handle) {
        if (panel) shown.emplace_back(panel, std::move(handle));
    };
    const auto buttons = [this](std::vector<const char*> list) {
        return [this, list = std::move(list)](GameObject& panel) { return tapFirst(panel, list); };
    };
    const auto celebration = [this](GameObject& panel) { return celebrate(panel); };
    offer(open<TafangNewCarShow>(*panels), [this](GameObject& panel) { return mHands.tap(&panel); });
    offer(open<TafangActiveNewCar>(*panels), celebration);
    offer(open<TafangLevelUp>(*panels), celebration);
    // In each list the preferred button comes first and the one that declines or closes comes
    // last; tapFirst() relies on that.
    offer(open<TafangOffline>(*panels), buttons({"Window/Video", "Window/Clam"}));
    for (GameObject* gift :
         {open<TafangGetCoin>(*panels), open<TafangGetDiamond>(*panels), open<TafangGetContinueCoin>(*panels),
          open<TafangGetMoreCar>(*panels), open<TafangSpeed>(*panels)})
        offer(gift, buttons({"Window/Video", "Window/Canel"}));
    offer(open<BOX01>(*panels), [this](GameObject& panel) { return mHands.tap(&panel); });
    offer(open<TafangSetName>(*panels), buttons({"Window/Cancel"}));
    offer(open<TafangRanking>(*panels), buttons({"Window/Close"}));
    offer(open<TafangShop>(*panels), buttons({"Window/CloseButton"}));
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return DrawOrder(*a.first) > DrawOrder(*b.first); });
    // A handler that fails passes the turn to the window behind it.
    for (auto& [panel, handle] : shown)
        if (handle(*panel)) return true;
    return false;
}

std::vector<int> MergePanelPlayer::DrawOrder(const GameObject& object) {
    std::vector<int> order;
    // Walking upwards and inserting in front gives the sibling indices from the root down.
    // Compared item by item, {0, 3} is in front of {0, 2, 9}, and a child is in front of its
    // parent.
    for (const GameObject* at = &object; at; at = at->parent()) order.insert(order.begin(), at->siblingIndex());
    return order;
}

bool MergePanelPlayer::celebrate(GameObject& panel) {
    // Frames are played below, and the window may be destroyed in them, so it is reached only
    // through this handle from here on.
    Handle<GameObject> still = &panel;
    GameObject* skills = panel.find("Window/Skills");
    Handle<ScrollLottery> reel = skills ? skills->getComponent<ScrollLottery>() : nullptr;
    // The reel shows until its skill is picked; it may have stopped already while a video played.
    const auto shown = [&] { return reel && reel->gameObject().activeInHierarchy(); };
    if (reel && mHands.driver().stepUntil(shown, kShowFrames)) {
        // Also ends when the reel is destroyed, which would otherwise leave nothing to ask.
        mHands.driver().stepUntil([&] { return !reel || reel->stopped(); }, kReelFrames);
        mHands.tap(still ? still->find("Window/Skills/Window") : nullptr);
        mHands.wait(kFadeFrames);
        // Forgetting the window restarts the count of tries, so the reward buttons get a full set
        // after the reel.
        mLastPanel.reset();
    }
    return still && still->activeInHierarchy() && tapFirst(*still, {"Window/Rewards/Video", "Window/Rewards/Clam"});
}

bool MergePanelPlayer::tapFirst(GameObject& panel, const std::vector<const char*>& buttons) {
    // Counts calls in a row for the same window, whether or not their taps landed: the first is 0,
    // and a different window starts again at 0.
    mTries = mLastPanel.get() == &panel ? mTries + 1 : 0;
    mLastPanel = &panel;
    if (mTries >= kGiveUp) return false;
    // After enough tries the last button goes first, to get rid of a window whose preferred button
    // leaves it open; past kGiveUp the window is left to others.
    if (mTries >= kTries && mHands.tap(panel.find(*(buttons.end() - 1)))) return true;
    for (const char* button : buttons)
        if (mHands.tap(panel.find(button))) return true;
    return false;
}

}  // namespace gb

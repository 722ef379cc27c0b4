#include "autoplay/MergePanelPlayer.h"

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
        mHands.driver().stepUntil([&] { return !engine.scenes().findObjectOfType<AdOverlay>(); },
                                  AutoPlayHands::kVideoFrames);
        return true;
    }
    PanelManager* panels = PanelManager::current();
    if (!panels) return false;
    if (GameObject* panel = open<TafangNewCarShow>(*panels)) return mHands.tap(panel);
    if (GameObject* panel = open<TafangActiveNewCar>(*panels)) return celebrate(*panel);
    if (GameObject* panel = open<TafangLevelUp>(*panels)) return celebrate(*panel);
    if (GameObject* panel = open<TafangOffline>(*panels)) return tapFirst(*panel, {"Window/Video", "Window/Clam"});
    for (GameObject* offer :
         {open<TafangGetCoin>(*panels), open<TafangGetDiamond>(*panels), open<TafangGetContinueCoin>(*panels),
          open<TafangGetMoreCar>(*panels), open<TafangSpeed>(*panels)})
        if (offer) return tapFirst(*offer, {"Window/Video", "Window/Canel"});
    if (GameObject* panel = open<TafangSetName>(*panels)) return tapFirst(*panel, {"Window/Cancel"});
    if (GameObject* panel = open<TafangRanking>(*panels)) return tapFirst(*panel, {"Window/Close"});
    if (GameObject* panel = open<TafangShop>(*panels)) return tapFirst(*panel, {"Window/CloseButton"});
    return false;
}

bool MergePanelPlayer::celebrate(GameObject& panel) {
    Handle<GameObject> still = &panel;
    GameObject* skills = panel.find("Window/Skills");
    Handle<ScrollLottery> reel = skills ? skills->getComponent<ScrollLottery>() : nullptr;
    // The reel shows until its skill is picked; it may have stopped already while a video played.
    const auto shown = [&] { return reel && reel->gameObject().activeInHierarchy(); };
    if (reel && mHands.driver().stepUntil(shown, kShowFrames)) {
        mHands.driver().stepUntil([&] { return !reel || reel->stopped(); }, kReelFrames);
        mHands.tap(still ? still->find("Window/Skills/Window") : nullptr);
        mHands.wait(kFadeFrames);
        mLastPanel.reset();
    }
    return still && still->activeInHierarchy() && tapFirst(*still, {"Window/Rewards/Video", "Window/Rewards/Clam"});
}

bool MergePanelPlayer::tapFirst(GameObject& panel, std::initializer_list<const char*> buttons) {
    mTries = mLastPanel.get() == &panel ? mTries + 1 : 0;
    mLastPanel = &panel;
    if (mTries >= kGiveUp) return false;
    if (mTries >= kTries && mHands.tap(panel.find(*(buttons.end() - 1)))) return true;
    for (const char* button : buttons)
        if (mHands.tap(panel.find(button))) return true;
    return false;
}

}  // namespace gb

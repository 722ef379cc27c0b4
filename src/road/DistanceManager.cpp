/*
 * Reads the level's distances once in start(), then maps the distance driven onto the bar each
 * frame. start() sets mIsLevel only for a level with a positive distance, and update() does
 * nothing without it, so mTotaldis is never 0 where it divides. Reaching the full distance asks
 * for the BOSS state, and the bar moves only in GAMING.
 */
#include "road/DistanceManager.h"

#include "core/GameInst.h"
#include "core/LoadingManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "road/EndlessWarLink.h"
#include "road/HeroManager.h"
#include "road/MatchUIManger.h"

namespace gb {

// Has to be called before start(), which places the two marks.
void DistanceManager::setWidgets(RectTransform* firstStar, RectTransform* finish, RectTransform* carTarget,
                                 const Sprite* activeStar) {
    mStars = {firstStar, finish};
    mCarTarget = carTarget;
    mActiveStar = activeStar;
}

void DistanceManager::start() {
    if (EndlessWarLink::IsFinity()) return;
    LoadingManager* loading = GameInst<LoadingManager>::Inst();
    const SceneConfig* level = loading ? loading->sceneConfig() : nullptr;
    if (!level || level->distance <= 0) {
        Log::warning("DistanceManager: no level with a distance is selected; the progress bar stays still");
        return;
    }
    mIsLevel = true;
    mTotaldis = static_cast<float>(level->distance);
    mFirstStarDis = static_cast<float>(level->firstStarDis);
    // The bar runs from -1280 at the start line to 0 at the finish: a first star at 300 of 1200
    // sits at 0.75 * -1280 = -960.
    if (RectTransform* first = mStars[0].get())
        first->setAnchoredPosition({-3, (1 - mFirstStarDis / mTotaldis) * -kBarLength});
    if (RectTransform* finish = mStars[1].get()) finish->setAnchoredPosition({-3, 0});
}

void DistanceManager::update(float /*dt*/) {
    if (!mIsLevel || EndlessWarLink::IsFinity()) return;
    HeroManager* hero = HeroManager::Inst();
    MatchUIManger* hud = MatchUIManger::inst();
    if (!hero || !hud || hero->curGameState() != HeroManager::GameState::GAMING) return;
    const float distance = hud->distance();
    // The flag makes the star light once instead of on each later frame.
    if (!mIsFirsStarActive && distance >= mFirstStarDis) {
        mIsFirsStarActive = true;
        Light(mStars[0].get());
    }
    if (distance >= mTotaldis) {
        Light(mStars[1].get());
        hero->SetGameState(HeroManager::GameState::BOSS);
    } else if (RectTransform* car = mCarTarget.get()) {
        car->setAnchoredPosition({0, (1 - distance / mTotaldis) * -kBarLength});
    }
}

void DistanceManager::Light(RectTransform* mark) {
    if (Image* image = mark ? mark->gameObject().getComponent<Image>() : nullptr) image->setSprite(mActiveStar);
}

}  // namespace gb

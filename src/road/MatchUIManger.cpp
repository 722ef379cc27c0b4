/*
 * Keeps the figures of a battle run and shows them. awake registers the display as window root,
 * start loads what the run needs and writes the first readouts, and update handles the pause keys,
 * then adds time and distance while the hero's state allows it. Score and coins arrive through
 * their setters, which also refresh the text, and a rise in coins sends one flying to the counter.
 * Pausing goes through HeroManager, which may refuse; only then is a section or window opened.
 */
#include "road/MatchUIManger.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScreenSpace.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "road/ChapterProgress.h"
#include "road/EndlessWarLink.h"
#include "road/FlyingCoin.h"
#include "road/HeroManager.h"
#include "road/InitScript.h"
#include "road/MainUIManager.h"
#include "road/Road.h"
#include "road/RoadPool.h"
#include "road/RoadUi.h"
#include "road/RunEnd.h"
#include "road/RunReadout.h"
#include "road/UIManagerData.h"
#include "services/AppLogger.h"

namespace gb {

Handle<MatchUIManger> MatchUIManger::sInst;

void MatchUIManger::setWidgets(const Widgets& widgets) {
    mDistanceText = widgets.distanceText;
    mTimeText = widgets.timeText;
    mDollorCountText = widgets.dollorCountText;
    mScoreText = widgets.scoreText;
    mDiffcultCount = widgets.diffcultCount;
    mBlood = widgets.blood;
    mBloodtiao = widgets.bloodtiao;
    mTimeStripParent = widgets.timeStripParent;
    mZanting = widgets.zanting;
    mCoinIcon = widgets.coinIcon;
    // The order matters: ChooseBackdrop picks by index, so the first entry belongs to the first
    // chapter.
    mScenes.assign(widgets.scenes.begin(), widgets.scenes.end());
}

void MatchUIManger::setScore(int value) {
    mNumbers.score = value;
    if (Text* text = mScoreText.get()) text->setText(std::to_string(value));
}

void MatchUIManger::setCoinCount(int value) {
    // Compared before the new value is stored, so only a rise starts a flight, and one flight
    // however large the rise. Writing the same count again, as start does, just refreshes the
    // text.
    if (value > mNumbers.coinCount) FlyCoin();
    mNumbers.coinCount = value;
    if (Text* text = mDollorCountText.get()) {
        text->setText("X" + std::to_string(value));
        RoadUi::fitToWidth(*text, kFigureFontSize);
    }
}

void MatchUIManger::awake() {
    sInst = this;
    DataInst<UserInfo>::Inst().hooks().windowRoot = [] {
        // A loaded menu takes precedence as window root; the battle display serves only when there
        // is none. Both are looked up at call time, so the hook stays usable across scene changes.
        if (MainUIManager* menu = MainUIManager::inst()) return &menu->gameObject();
        MatchUIManger* hud = inst();
        return hud ? &hud->gameObject() : nullptr;
    };
}

void MatchUIManger::start() {
    GetConfig& config = GetConfig::GetInst();
    // Fills the scenes table if nothing has loaded it yet, and skips the work when it is already
    // there.
    if (config.scenesConfig().GetCount() == 0) config.GetScenes();
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) loading->CloseLoading();
    ChooseBackdrop();
    RoadPool::Preload();
    // Flying coins are spawned as children of this object, so room for the preloaded ones is set
    // aside before play begins.
    gameObject().reserveChildren(gameObject().childCount() + RoadPool::kCoinsPreloaded);
    mIsChinese = RunReadout::ChineseBuild();
    Korvane::AppLogger::onSubStart(RunEnd::kSubMode);
    setScore(mNumbers.score);
    setCoinCount(mNumbers.coinCount);
    ShowReadouts();
}

// Each chapter drives through its own scenery; the endless war through one chosen at random.
void MatchUIManger::ChooseBackdrop() {
    if (mScenes.empty()) return;
    const int count = static_cast<int>(mScenes.size());
    LoadingManager* loading = GameInst<LoadingManager>::Inst();
    const SceneConfig* level = loading && !EndlessWarLink::IsFinity() ? loading->sceneConfig() : nullptr;
    // Ids start at 1, hence the subtraction, and the max keeps the index from going negative. With
    // five levels a chapter and three backdrops, level 8 gives 7 / 5 = 1, and level 16 gives 15 /
    // 5 = 3, which wraps to 0. Without a level the choice is random.
    const int chosen = level ? (std::max(level->ID, 1) - 1) / ChapterProgress::kLevelsPerChapter % count
                             : Engine::current().random().range(0, count);
    for (int i = 0; i < count; ++i)
        if (GameObject* backdrop = mScenes[static_cast<size_t>(i)].get()) backdrop->setActive(i == chosen);
}

void MatchUIManger::update(float dt) {
    // Handled before the Counting check, so a pause or resume takes effect on the figures in the
    // same frame.
    PauseKeys();
    if (Text* difficulty = mDiffcultCount.get()) difficulty->setText(std::to_string(EndlessWarLink::LevelDiffcute()));
    if (!Counting()) return;
    mShootTimes += dt;
    if (mShootTimes >= mShootTime) {
        // Restarts from zero and drops the excess, so a long frame makes one sound, not several.
        // With frames of 0.04 s the timer reaches 0.12 on the third, giving a shot every 0.12 s.
        mShootTimes = 0;
        if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->PlayOneShotBulletSound(0.2f);
    }
    mNumbers.times += dt;
    if (Road* road = Road::Inst()) mNumbers.distance += road->roadSpeed() * kDistancePerRoadUnit;
    ShowReadouts();
}

// Coins burst from the car and one rises to the coin counter.
void MatchUIManger::FlyCoin() {
    GameObject* icon = mCoinIcon.get();
    HeroManager* hero = HeroManager::Inst();
    if (!icon || !hero) return;
    RoadPool::Spawn(kCoinBurst, hero->transform().position());
    // The coin is parented to the display, unlike the burst, because it travels to an icon on it.
    GameObject* coin = RoadPool::Spawn(FlyingCoin::kTemplate, hero->transform().position(), &gameObject());
    if (auto* flight = coin ? coin->getComponent<FlyingCoin>() : nullptr)
        flight->fly(icon->transform().position(), kCoinFlight);
}

float MatchUIManger::viewTop() const {
    const Image* blood = mBlood.get();
    const RectTransform* rect = blood ? blood->gameObject().rectTransform() : nullptr;
    // Without a health bar the limit becomes the largest float, so a comparison against it
    // excludes nothing above.
    return rect ? ScreenSpace::worldBounds(*rect).y : std::numeric_limits<float>::max();
}

void MatchUIManger::onDestroy() {
    RoadPool::Pool().despawnAll();
}

// P pauses a run being played and resumes it from the pause section; Escape does the same, the section being the
// topmost thing open (the pause window and the end-of-run windows close by their own buttons).
void MatchUIManger::PauseKeys() {
    const Input& input = Engine::current().input();
    if (!input.typedKey(Key::P) && !input.typedKey(Key::Escape)) return;
    // mZantingOpen covers the pause section only. During a pause made by ClickPause it is false,
    // so the key leads to zantingjiemianOpen, where HeroManager's answer decides.
    if (mZantingOpen)
        zantingjiemianClose(nullptr);
    else
        zantingjiemianOpen(nullptr);
}

// The run's figures count while it is played: not while paused, behind the revive window, nor once it ended.
bool MatchUIManger::Counting() {
    using State = HeroManager::GameState;
    const State state = HeroManager::CurrentState();
    return state != State::PAUSE && state != State::RELIFE && state != State::GAMEOVER && state != State::SUCCESS;
}

void MatchUIManger::ShowReadouts() {
    if (Text* time = mTimeText.get()) {
        time->setText(RunReadout::TwoDecimals(mNumbers.times));
        // Fitting follows setText because the size depends on the text just set; the full font
        // size is passed each time so that a shorter figure can grow back.
        RoadUi::fitToWidth(*time, kFigureFontSize);
    }
    if (Text* distance = mDistanceText.get()) {
        distance->setText(RunReadout::Distance(mNumbers.distance, mIsChinese));
        RoadUi::fitToWidth(*distance, kFigureFontSize);
    }
}

void MatchUIManger::zantingjiemianOpen(Animator* animator) {
    HeroManager* hero = HeroManager::Inst();
    // If the hero is missing or refuses the pause, the flag and the section stay untouched, so the
    // section can't show over a run that goes on.
    if (!hero || !hero->Pause()) return;
    mZantingOpen = true;
    if (animator) animator->setBool("zantingOpen", true);
    if (GameObject* section = mZanting.get()) section->setActive(true);
}

void MatchUIManger::zantingjiemianClose(Animator* animator) {
    if (HeroManager* hero = HeroManager::Inst()) hero->Resume();
    mZantingOpen = false;
    if (animator) animator->setBool("zantingOpen", false);
    if (GameObject* section = mZanting.get()) section->setActive(false);
}

void MatchUIManger::ClickPause() {
    // Leaves mZantingOpen alone, since the window "Pause" and the pause section are separate.
    HeroManager* hero = HeroManager::Inst();
    if (!hero || !hero->Pause()) return;
    DataInst<UIManagerData>::Inst().OpenUI("Pause");
}

void MatchUIManger::ClickMain() {
    // With no life left the tap has no effect, not even a sound. The LoadingManager's scene
    // configuration isn't touched, which is why the reloaded battle gets the same level.
    if (InitScript::Lifes() <= 0) return;
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    InitScript::SpendLife(1);
    Engine::current().scenes().loadScene(MainUIManager::kBattleScene);
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) loading->ShowLoading(true);
}

void MatchUIManger::ClickReturn() {
    Engine::current().scenes().loadScene(MainUIManager::kMenuScene);
}

}  // namespace gb

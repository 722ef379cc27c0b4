/*
 * Runs the menu from scene load to the jump into battle. awake registers the menu as the root for
 * windows; start places the panels, subscribes the labels to coins, diamonds, lives and the
 * settled cloud name, then pushes the current values through them. Level buttons and the endless
 * war meet in EnterBattle, where a null scene configuration stands for the endless war. The play
 * and upgrade panels swap through SlidePanel, guarded by mIsUpgrade and mIsOpenUpgrade: the two
 * differ while a panel is settled in its role and are equal during a swap.
 */
#include "road/MainUIManager.h"

#include <algorithm>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "road/FinityWarDataMgr.h"
#include "road/InitScript.h"
#include "road/MenuSection.h"
#include "road/RoadCarArt.h"
#include "road/UIManagerData.h"
#include "services/CloudPendingName.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr float kPanelSlideTime = 0.3f;
constexpr float kPanelHidden = -1000;
// Used for the upgrade panel's first position only; after a first close it rests at kPanelHidden
// instead.
constexpr float kUpgradeParked = -700;
constexpr float kTipTime = 2.0f;

// Chapters the scenes table fills (at least one).
int chapterTotal() {
    // Integer division leaves out an incomplete last chapter: 23 rows give 4 chapters. The floor
    // of 1 keeps the range of the clamp in sectionOpen valid when the table holds fewer than five
    // rows.
    return std::max(1, GetConfig::GetInst().scenesConfig().GetCount() / MainUIManager::kLevelsPerChapter);
}

}  // namespace

Handle<MainUIManager> MainUIManager::sInst;
int MainUIManager::sCarID = 1;

void MainUIManager::awake() {
    sInst = this;
    sCarID = settings().getInt(UserInfo::CAR, 1);
    // The hook captures nothing and looks the menu up on each call, so it yields null once the
    // menu is gone instead of a stale pointer.
    DataInst<UserInfo>::Inst().hooks().windowRoot = [] {
        MainUIManager* menu = inst();
        return menu ? &menu->gameObject() : nullptr;
    };
}

// Works without a loaded menu: the number is kept in the static and a later start pictures it,
// unless awake has replaced it with the stored CAR. Nothing is written to the settings here.
void MainUIManager::setCarID(int carID) {
    sCarID = carID;
    if (MainUIManager* menu = inst()) menu->ShowSelectedCar();
}

void MainUIManager::ShowSelectedCar() {
    // Sprites in the car atlas are named by the bare car number, so car 3 uses sprite "3".
    if (Image* picture = mWidgets.showroomCar.get())
        picture->setSprite(Engine::current().resources().sprite(RoadCarArt::kCarAtlas, std::to_string(sCarID)));
}

void MainUIManager::start() {
    ShowSelectedCar();
    if (GameObject* play = mWidgets.playObj.get()) {
        play->setActive(true);
        play->rectTransform()->setAnchoredPosition({0, 0});
    }
    if (GameObject* upgrade = mWidgets.upgradeObj.get()) {
        upgrade->setActive(true);
        upgrade->rectTransform()->setAnchoredPosition({0, kUpgradeParked});
    }

    UserInfo& user = DataInst<UserInfo>::Inst();
    user.myCoinChanged().subscribe(*this, [this](int coin) {
        if (Text* label = mWidgets.myMoney.get()) label->setText(std::to_string(coin));
    });
    user.myDiamondChanged().subscribe(*this, [this](int diamond) {
        if (Text* label = mWidgets.myDiamondText.get()) label->setText(std::to_string(diamond));
    });
    InitScript::lifesChanged().subscribe(*this, [this](int) { RefreshLives(); });
    CloudPendingName::settled().subscribe(*this, [this](const std::string&) { SetTopUI(); });
    // Writing the totals back unchanged is meant to announce them to the labels subscribed above,
    // so these two lines must stay below the subscriptions.
    user.setMyCoin(user.myCoin());
    user.setMyDiamond(user.myDiamond());
    RefreshLives();

    if (Button* finity = mWidgets.btn_Finity.get()) finity->onClick().addListener(*this, [this] { ClickFinity(); });
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) loading->CloseLoading();
    if (Text* tip = mWidgets.tipText.get()) tip->gameObject().setActive(false);
    SetTopUI();
}

void MainUIManager::onDestroy() {
    // The registration is cleared only if it is still this menu's; a newer menu that woke before
    // this one was destroyed keeps its place.
    if (sInst.get() == this || !sInst) sInst.reset();
}

void MainUIManager::RefreshLives() {
    const int lifes = InitScript::Lifes(), cap = InitScript::CapOfLife();
    if (Text* count = mWidgets.lifeCount.get()) count->setText(std::to_string(lifes) + "/" + std::to_string(cap));
    // The text shows the true numbers while the bar stays within 0 to 1: 3 of 5 lives fill 0.6, 7
    // of 5 fill it completely. A cap of 0 gives an empty bar and avoids the division.
    if (Image* slider = mWidgets.lifeSlider.get())
        slider->setFillAmount(cap > 0 ? std::clamp(static_cast<float>(lifes) / static_cast<float>(cap), 0.0f, 1.0f)
                                      : 0.0f);
}

void MainUIManager::ClickPlay(int level) {
    const int clamped = std::clamp(level, 1, kLevelsPerChapter);
    if (clamped != level) Log::warning("ClickPlay: level " + std::to_string(level) + " of a chapter is out of range");
    // Level 3 of chapter 2 has id 3 + 2 × 5 − 5 = 8.
    const int id = LevelID(mChapterCount, clamped);
    const SceneConfig* config = GetConfig::GetInst().scenesConfig().GetIDCfg(id);
    // A missing row must end here: passed on as null, it would make EnterBattle start the endless
    // war instead of the level.
    if (!config) {
        Log::error("ClickPlay: level " + std::to_string(id) + " has no scene configuration; staying in the menu");
        ShowTip("Level " + std::to_string(id) + " is not ready");
        return;
    }
    EnterBattle(config);
}

void MainUIManager::ClickFinity() {
    EnterBattle(nullptr);
}

// Both checks come before any change, so a refused start leaves the war mode and the
// LoadingManager as they were. The return value is true once the scene load has been requested.
bool MainUIManager::EnterBattle(const SceneConfig* sceneConfig) {
    SceneManager& scenes = Engine::current().scenes();
    if (!scenes.hasScene(kBattleScene)) {
        Log::error(std::string("the battle scene ") + kBattleScene + " is not available; staying in the menu");
        ShowTip("The battle is coming soon");
        return false;
    }
    // Playing from the menu is free (only play-again in battle spends a life); without lives the life store opens.
    if (InitScript::Lifes() <= 0) {
        ClickStore(kLifeStore);
        return false;
    }
    SoundManager::Play(SoundManager::AudioClips::startGame);
    // No level: the endless war.
    FinityWarDataMgr& war = DataInst<FinityWarDataMgr>::Inst();
    if (sceneConfig)
        war.FinityWarExit();
    else
        war.FinityWarInit();
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) {
        // The level is handed over before the scene loads because the battle display reads it from
        // the LoadingManager in its start. For the endless war this stores null, which replaces
        // the level of an earlier battle.
        loading->setSceneConfig(sceneConfig);
        loading->ShowLoading(true);
    } else {
        Log::error("no LoadingManager: the battle starts without its level");
    }
    scenes.loadScene(kBattleScene);
    return true;
}

void MainUIManager::sectionOpen(int chapter) {
    mChapterCount = std::clamp(chapter, 1, chapterTotal());
    if (mChapterCount != chapter) Log::warning("sectionOpen: chapter " + std::to_string(chapter) + " is out of range");
}

void MainUIManager::sectionOpen(MenuSection& section) {
    section.SetBool("SectionOpen", true);
    GameObject& buttons = section.gameObject();
    for (int i = 1; i <= kLevelsPerChapter; ++i) {
        // The level buttons are children 1 to 5, so child 0 is passed over, and each label sits on
        // the button's own first child. In chapter 2 the labels carry 6 to 10. A button without a
        // label is skipped.
        GameObject* item = buttons.child(static_cast<size_t>(i));
        Text* label = item && item->child(0) ? item->child(0)->getComponent<Text>() : nullptr;
        if (label)
            label->setText(
                GetLanguage::Format(TextKey::levelNumber, "第{0}关", {std::to_string(LevelID(mChapterCount, i))}));
    }
}

void MainUIManager::sctionClose(MenuSection& section) {
    section.SetBool("SectionOpen", false);
}

void MainUIManager::mapOpen(MenuSection& section) {
    section.SetBool("hssOpen", true);
}

void MainUIManager::mapClose(MenuSection& section) {
    section.SetBool("hssOpen", false);
}

void MainUIManager::ClickStore(int storeType) {
    RectTransform* store = ClickCreateWindow("Store");
    // A false result from sendMessage is only logged; the window stays open without a chosen page.
    if (store && !store->gameObject().sendMessage("SetStore", std::to_string(storeType)))
        Log::debug("the store window has no store pages yet");
}

RectTransform* MainUIManager::ClickCreateWindow(const std::string& windowName) {
    GameObject* window = DataInst<UIManagerData>::Inst().OpenUI(windowName);
    RectTransform* rect = window ? window->rectTransform() : nullptr;
    if (rect) ClickOpenWindow(*rect);
    return rect;
}

void MainUIManager::ClickOpenWindow(RectTransform& rect) {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    UserInfo::ClickOpenWindow(rect);
}

// Toggles the panels. A settled play panel (false, true) starts the swap to the upgrade panel, a
// settled upgrade panel (true, false) closes it. Taps during a swap find (true, true) or (false,
// false) and do nothing beyond the click sound, so two swaps started from here can't overlap.
void MainUIManager::ClickUpgrade() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (mIsUpgrade) {
        if (!mIsOpenUpgrade) CloseUpgrade();
        return;
    }
    if (!mIsOpenUpgrade) return;  // a swap is running
    SlidePanel(mWidgets.playObj.get(), kPanelHidden, &MainUIManager::ShowUpgradePanel);
    if (GameObject* upgrade = mWidgets.upgradeObj.get()) upgrade->sendMessage("InitUpgrade");
    mIsUpgrade = true;
}

// Runs when the play panel has finished leaving. The flag changes as this panel starts to slide
// in, so a tap may close it again before it has fully arrived.
void MainUIManager::ShowUpgradePanel() {
    SlidePanel(mWidgets.upgradeObj.get(), 0, nullptr);
    mIsOpenUpgrade = false;
}

void MainUIManager::CloseUpgrade() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    const int car = settings().getInt(UserInfo::CAR, 1);
    // Reads the stored CAR rather than sCarID, which may hold a car that was only looked at on the
    // car-change screen.
    if (Button* finity = mWidgets.btn_Finity.get())
        finity->setInteractable(settings().getInt(UserInfo::CarKey(car)) == 1);
    SlidePanel(mWidgets.upgradeObj.get(), kPanelHidden, &MainUIManager::ShowPlayPanel);
    mIsUpgrade = false;
}

void MainUIManager::ShowPlayPanel() {
    SlidePanel(mWidgets.playObj.get(), 0, nullptr);
    mIsOpenUpgrade = true;
}

void MainUIManager::SlidePanel(GameObject* panel, float y, void (MainUIManager::*then)()) {
    RectTransform* rect = panel ? panel->rectTransform() : nullptr;
    if (!rect) {
        // Without a panel to move, the follow-up runs at once, so the swap still reaches its end
        // state and the upgrade button doesn't stay blocked.
        if (then) (this->*then)();
        return;
    }
    TweenHandle tween = Tweens::anchorPos(*rect, {0, y}, kPanelSlideTime);
    if (!then) return;
    // The menu may be destroyed while the tween runs, so the callback goes through a handle and
    // not through this.
    Handle<MainUIManager> self(this);
    tween.onComplete([self, then] {
        if (MainUIManager* menu = self.get()) (menu->*then)();
    });
}

void MainUIManager::SetTopUI() {
    GameObject* badge = mWidgets.nameObj.get();
    if (!badge) return;
    const UserInfo& user = DataInst<UserInfo>::Inst();
    const std::string name = user.UserName();
    // Both the stored object id and a name are needed; with either one empty the badge is hidden
    // and its old text left alone.
    const bool shown = !settings().getString(UserInfo::OBJECTID).empty() && !name.empty();
    badge->setActive(shown);
    if (Text* label = mWidgets.nameText.get(); label && shown) label->setText(name);
}

void MainUIManager::ClickHome() {
    SceneManager& scenes = Engine::current().scenes();
    if (scenes.hasScene(kHomeScene)) {
        scenes.loadScene(kHomeScene);
        return;
    }
    Log::error(std::string("the start scene ") + kHomeScene + " is not available; staying in the menu");
    ShowTip("Home is coming soon");
}

void MainUIManager::ShowTip(const std::string& text) {
    Text* tip = mWidgets.tipText.get();
    if (!tip) return;
    tip->setText(text);
    GameObject& object = tip->gameObject();
    object.setActive(true);
    // Drops the timer of an earlier tip, which would otherwise hide this one too soon. It has to
    // come before the new delayedCall, or it would cancel that as well.
    Tweens::killAll(object);
    Handle<GameObject> shown(&object);
    Tweens::delayedCall(*tip, kTipTime, [shown] {
        if (GameObject* o = shown.get()) o->setActive(false);
    });
}

#if GB_DEVELOPER
void MainUIManager::Chongzhi() {
    DataInst<UserInfo>::Inst().ResetProfile();
    ShowTip("Profile deleted: the next start is a first start");
}

void MainUIManager::AddDiamond() {
    UserInfo& user = DataInst<UserInfo>::Inst();
    // Going through the setters lets the subscribed labels follow the new totals.
    user.setMyCoin(user.myCoin() + 100000);
    user.setMyDiamond(user.myDiamond() + 100);
}
#endif

}  // namespace gb

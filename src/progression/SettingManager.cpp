/*
 * Binds the widgets of a settings, pause or first-name window to the stored settings: start fills
 * each control from its key, then adds a listener that writes the key back and applies the change.
 * The windows share this class but not their controls, so a widget may be missing and each handle
 * is tested before use. Name and code edits pass on to sibling components. Opening the window
 * pauses the long sound, and ClickClosePauseWindow hands that fact to the battle's resume hook.
 */
#include "progression/SettingManager.h"

#include <cmath>

#include "core/CurrentProfile.h"
#include "core/GameInst.h"
#include "core/LanguageSwitch.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "progression/PauseWindowLink.h"
#include "progression/RedeemCode.h"
#include "progression/RoadNickname.h"
#include "road/MainUIManager.h"
#include "services/AdsTest.h"

namespace gb {
namespace {

// Index i in both arrays stands for language ID i + 1, and start casts that ID to LanguageType, so
// the arrays and the enum must keep one order.
constexpr const char* kLanguages[] = {UserInfo::CHINESE, UserInfo::ENGLISH, UserInfo::KOREA};
constexpr const char* kLanguageNames[] = {"中文", "ENGLISH", "한국어"};
constexpr float kMainMenuWidth = 995;
constexpr float kMainMenuHeight = 880;

void click() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
}

void reapplyVolumes() {
    if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->Volume();
}

void hideBanner() {
    if (AdsTest* ads = GameInst<AdsTest>::Inst()) ads->HideBanner();
}

// Returns 1 to 3 for a known stored language. Any other text gives the fallback's own number,
// which callers must check against that range.
int storedLanguageID(LanguageType fallback) {
    const std::string stored = settings().getString(UserInfo::LANGUAGE);
    for (int i = 0; i < 3; ++i)
        if (stored == kLanguages[i]) return i + 1;
    return static_cast<int>(fallback);
}

AudioSource* longSound() {
    SoundManager* sound = GameInst<SoundManager>::Inst();
    return sound ? sound->longSoundAudioSource() : nullptr;
}

}  // namespace

Handle<SettingManager> SettingManager::inst;

void SettingManager::awake() {
    inst = this;
}

void SettingManager::onDestroy() {
    // A newer window may have taken inst since, and destroying this one must leave that alone.
    if (inst.get() == this) inst.reset();
}

// Depends on the build's UserConfig, not on the language the player chose; without a config it is
// false.
bool SettingManager::IsChineseBuild() {
    const UserConfig* config = GameInst<UserConfig>::Inst();
    return config && config->languageType() == LanguageType::CHINESE;
}

void SettingManager::start() {
    if (GameObject* restore = mWidgets.restoreButton.get()) restore->setActive(false);

    mLanguageID = storedLanguageID(mLanguageType);
    if (mLanguageID >= 1 && mLanguageID <= 3) mLanguageType = static_cast<LanguageType>(mLanguageID);
    // The first-name window has no language label, so opening it leaves the current language as it
    // is.
    if (mWidgets.languageText) ApplyLanguage();

    const float sound = settings().getFloat(UserInfo::SOUND), music = settings().getFloat(UserInfo::MUSIC);
    const float sensitivity = settings().getFloat(UserInfo::SENSITIVITY);
    struct Bound {
        Slider* slider;
        float value;
        void (SettingManager::*set)(float);
    };
    for (const Bound& b : {Bound{mWidgets.soundSlider.get(), sound, &SettingManager::SetVolume},
                           Bound{mWidgets.musicSlider.get(), music, &SettingManager::SetMusic},
                           Bound{mWidgets.sensitivitySlider.get(), sensitivity, &SettingManager::SetSensitivity}}) {
        if (!b.slider) continue;
        // The value goes in before the listener and without notifying, so opening the window
        // doesn't run the setter.
        b.slider->setValueWithoutNotify(b.value);
        // set is copied into the lambda because b ends with the loop.
        b.slider->onValueChanged().addListener(*this, [this, set = b.set](float v) { (this->*set)(v); });
    }
    ShowSensitivity(sensitivity);

    if (Toggle* vibrate = mWidgets.vibrateToggle.get()) {
        // ISVIBRATE and ISAD hold 0 for on and 1 for off, the reverse of the toggle.
        vibrate->setIsOnWithoutNotify(settings().getInt(UserInfo::ISVIBRATE) == 0);
        vibrate->onValueChanged().addListener(*this, [this](bool on) { SetVibrateEnable(on); });
    }
    if (Toggle* ad = mWidgets.enableADToggle.get()) {
        ad->setIsOnWithoutNotify(settings().getInt(UserInfo::ISAD) == 0);
        ad->onValueChanged().addListener(*this, [this](bool on) { SetShowADEnable(on); });
    }
    if (InputField* name = mWidgets.userName.get())
        name->onEndEdit().addListener(*this, [this](const std::string& s) { SetName(s); });
    if (InputField* code = mWidgets.duihuanmaInputfield.get())
        code->onEndEdit().addListener(*this, [this](const std::string& s) { SetDuihuanma(s); });

    // mIsSpeedUpSound stays false when nothing was playing, so resume can tell whether there is a
    // sound to take up again.
    if (AudioSource* source = longSound(); source && source->isPlaying()) {
        mIsSpeedUpSound = true;
        source->pause();
    }

    if (!IsChineseBuild()) return;
    // The inputs go with their rows (caption and tip line).
    for (GameObject* hidden :
         {mWidgets.userName ? mWidgets.userName->gameObject().parent() : nullptr, mWidgets.languageButton.get(),
          mWidgets.duihuanmaInputfield ? mWidgets.duihuanmaInputfield->gameObject().parent() : nullptr})
        if (hidden) hidden->setActive(false);
    if (MainUIManager::inst())
        if (GameObject* first = gameObject().child(0); first && first->rectTransform())
            first->rectTransform()->setSizeDelta({kMainMenuWidth, kMainMenuHeight});
    if (RectTransform* items = mWidgets.itemsTrans.get()) items->setAnchoredPosition({0, 0});
}

// Finishes an OK pressed during a save. The flag is cleared before the outcome is read, so one
// press is handled once, and after a refused first name the player must press OK again.
void SettingManager::update(float /*dt*/) {
    if (!mIsWaitingName || IsNameSaving()) return;
    mIsWaitingName = false;
    // A refused name shows its line in the window, which stays open.
    if (!settings().getString(UserInfo::OBJECTID).empty()) CloseFirstName();
}

bool SettingManager::IsNameSaving() const {
    const RoadNickname* nickname = getComponent<RoadNickname>();
    return nickname && nickname->isBusy();
}

void SettingManager::ClickInitSetNameOK() {
    click();
    if (IsNameSaving()) {
        mIsWaitingName = true;
        return;
    }
    // The row id decides, not the text in the input: it is stored only once the service has
    // created the row.
    if (!settings().getString(UserInfo::OBJECTID).empty()) return CloseFirstName();
    // A refused name already says why on its error line.
    const RoadNickname* nickname = getComponent<RoadNickname>();
    if (nickname && nickname->isRefused()) return;
    if (MainUIManager* menu = MainUIManager::inst()) menu->ClickCreateWindow("NoNameTip");
}

void SettingManager::CloseFirstName() {
    if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
    if (MainUIManager* menu = MainUIManager::inst()) menu->SetTopUI();
}

void SettingManager::SetVolume(float v) {
    settings().setFloat(UserInfo::SOUND, v);
    reapplyVolumes();
}

void SettingManager::SetMusic(float v) {
    settings().setFloat(UserInfo::MUSIC, v);
    reapplyVolumes();
}

void SettingManager::SetSensitivity(float v) {
    settings().setFloat(UserInfo::SENSITIVITY, v);
    if (PauseWindowLink::hooks().steering) PauseWindowLink::hooks().steering(v);
    ShowSensitivity(v);
}

// The fraction is cut, not rounded: 0.756 shows as 75.
void SettingManager::ShowSensitivity(float v) {
    if (Text* label = mWidgets.sensitivityText.get())
        label->setText(std::to_string(static_cast<int>(std::trunc(v * 100.0f))));
}

void SettingManager::SetVibrateEnable(bool isEnadble) {
    const bool wasOff = settings().getInt(UserInfo::ISVIBRATE) == 1;
    // Silent only when told to switch off while already off.
    if (isEnadble || !wasOff) click();
    settings().setInt(UserInfo::ISVIBRATE, isEnadble ? 0 : 1);
}

void SettingManager::SetShowADEnable(bool isEnadble) {
    const bool wasOff = settings().getInt(UserInfo::ISAD) == 1;
    if (isEnadble || !wasOff) click();
    settings().setInt(UserInfo::ISAD, isEnadble ? 0 : 1);
    AdsTest* ads = GameInst<AdsTest>::Inst();
    if (!ads) return;
    // Switching on shows the banner at once only while a pause root exists; otherwise just the
    // stored value changes.
    if (!isEnadble) {
        ads->HideBanner();
    } else if (PauseWindowLink::root()) {
        ads->ShowBanner();
    }
}

void SettingManager::ClickLanguage(bool isRight) {
    click();
    const int current = mLanguageID >= 1 && mLanguageID <= 3 ? mLanguageID : 1;
    // Works on a zero-based index, where adding 2 is one step left without going negative. From ID
    // 3, right gives (2 + 1) % 3 + 1 = 1; from ID 1, left gives (0 + 2) % 3 + 1 = 3.
    mLanguageID = (current - 1 + (isRight ? 1 : 2)) % 3 + 1;
    ApplyLanguage();
}

void SettingManager::ApplyLanguage() {
    // An ID outside the arrays comes from a fallback type that is not one of the three; the texts
    // are reloaded with no language chosen here.
    if (mLanguageID < 1 || mLanguageID > 3) {
        LanguageSwitch::ReloadLanguage();
        return;
    }
    const size_t index = static_cast<size_t>(mLanguageID - 1);
    if (Text* label = mWidgets.languageText.get()) label->setText(kLanguageNames[index]);
    LanguageSwitch::ChangeLanguage(kLanguages[index]);
}

void SettingManager::SetName(const std::string& name) {
    if (RoadNickname* nickname = getComponent<RoadNickname>()) nickname->SetName(name);
}

void SettingManager::SetDuihuanma(const std::string& code) {
    if (RedeemCode* redeem = getComponent<RedeemCode>()) redeem->SetDuihuanma(code);
}

void SettingManager::ClickCloseWindow() {
    click();
    if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
}

void SettingManager::ClickPauseContinue() {
    ClickCloseWindow();
}

// The countdown hangs under the pause root, not under this window, so it does not go away with it.
void SettingManager::ClickClosePauseWindow() {
    hideBanner();
    if (RectTransform* rect = rectTransform()) UserInfo::CloseWindow(*rect);
    const char* countdown = IsChineseBuild() ? "UI/321Chinese" : "UI/321";
    Resources& resources = Engine::current().resources();
    if (resources.hasTemplate(countdown)) resources.instantiate(countdown, PauseWindowLink::root(), false);
    if (PauseWindowLink::hooks().resume)
        PauseWindowLink::hooks().resume(mIsSpeedUpSound);
    else
        Log::warning("no battle to resume");
}

// The loading screen goes up before the scene load is requested; startGame sounds in place of the
// usual click.
void SettingManager::ClickRestart() {
    hideBanner();
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) loading->ShowLoading(true);
    SoundManager::Play(SoundManager::AudioClips::startGame);
    Engine::current().scenes().loadScene(MainUIManager::kBattleScene);
}

void SettingManager::SetHome() {
    click();
    hideBanner();
    Engine::current().scenes().loadScene(MainUIManager::kMenuScene);
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) loading->setMainUIIndex(1);
}

}  // namespace gb

#pragma once

#include <string>

#include "core/LanguageType.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;

// The settings window of the road menu and, in battle, the pause window: sound and music volumes, steering
// sensitivity, vibration and banner switches, the language, and (through RoadNickname and RedeemCode on the
// same object) the nickname and the redeem code; in battle also continue, restart and home. The first-name window
// is the same component with the nickname alone and an OK button.
class SettingManager : public Component {
public:
    struct Widgets {
        Handle<RectTransform> itemsTrans;
        Handle<GameObject> languageButton;
        Handle<Toggle> vibrateToggle;
        Handle<Toggle> enableADToggle;
        Handle<GameObject> restoreButton;
        Handle<Text> languageText;
        Handle<Slider> soundSlider;
        Handle<Slider> musicSlider;
        Handle<Slider> sensitivitySlider;
        Handle<Text> sensitivityText;
        Handle<InputField> userName;
        Handle<InputField> duihuanmaInputfield;
    };
    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }

    static SettingManager* GetInst() { return inst.get(); }

    // Used when no language is stored.
    LanguageType languageType() const { return mLanguageType; }
    void setLanguageType(LanguageType type) { mLanguageType = type; }
    int languageID() const { return mLanguageID; }
    bool isSpeedUpSound() const { return mIsSpeedUpSound; }

    // The build hides the road nickname (Chinese builds play without the leaderboard name).
    static bool IsChineseBuild();

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void SetVolume(float v);
    void SetMusic(float v);
    void SetSensitivity(float v);
    void SetVibrateEnable(bool isEnadble);
    void SetShowADEnable(bool isEnadble);
    // Steps the language right (Chinese, English, Korean, Chinese) or left, and relabels every shown text.
    void ClickLanguage(bool isRight);
    void SetName(const std::string& name);
    void SetDuihuanma(const std::string& code);
    void ClickRestore() {}
    // The first-name window's OK: closes the window once the name has its leaderboard row (waiting for a save
    // under way), else opens the hint "UI/NoNameTip".
    void ClickInitSetNameOK();

    void ClickCloseWindow();
    void ClickPauseContinue();
    // Closes the pause window, shows the countdown and lets the battle go on.
    void ClickClosePauseWindow();
    void ClickRestart();
    void SetHome();

private:
    void ApplyLanguage();
    void ShowSensitivity(float v);
    bool IsNameSaving() const;
    void CloseFirstName();

    static Handle<SettingManager> inst;

    Widgets mWidgets;
    LanguageType mLanguageType = LanguageType::ENGLISH;
    int mLanguageID = 0;
    bool mIsSpeedUpSound = false;
    bool mIsWaitingName = false;
};

}  // namespace gb

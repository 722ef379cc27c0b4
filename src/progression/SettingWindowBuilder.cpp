#include "progression/SettingWindowBuilder.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "core/LanguageText.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "engine/VerticalLayoutGroup.h"
#include "progression/RedeemCode.h"
#include "progression/RoadNickname.h"
#include "progression/SettingManager.h"
#include "road/RoadUi.h"
#include "services/CloudTable.h"

namespace gb {
namespace {

using Key = GetLanguage::LanguageTextEnum;

constexpr float kRowWidth = 800;
constexpr float kControlX = 160;
constexpr Color kTrack = Color::hex(0x111820);

Text& caption(GameObject& row, const std::string& text, Key key) {
    Text& label = RoadUi::label(row, "Label", text, {-260, 0}, {280, 70}, 36);
    label.gameObject().addComponent<LanguageText>().setLanguageTextEnum(key);
    return label;
}

GameObject& row(GameObject& items, const std::string& name) {
    GameObject& r = RoadUi::box(items, name, {0, 0}, {kRowWidth, 80}, Color::hex(0x000000, 0));
    r.getComponent<Image>()->setRaycastTarget(false);
    return r;
}

Slider& slider(GameObject& parent) {
    GameObject& track = RoadUi::box(parent, "Slider", {kControlX, 0}, {420, 36}, kTrack, 18);
    GameObject& fill = RoadUi::box(track, "Fill", {0, 0}, {420, 36}, RoadUi::kAccent, 18);
    fill.getComponent<Image>()->setRaycastTarget(false);
    Slider& s = track.addComponent<Slider>();
    s.setFillRect(fill.rectTransform());
    return s;
}

Toggle& toggle(GameObject& parent) {
    GameObject& box = RoadUi::box(parent, "Toggle", {kControlX, 0}, {90, 60}, kTrack, 30);
    GameObject& mark = RoadUi::box(box, "Check", {0, 0}, {60, 40}, RoadUi::kGo, 20);
    mark.getComponent<Image>()->setRaycastTarget(false);
    Toggle& t = box.addComponent<Toggle>();
    t.setGraphic(mark.getComponent<Image>());
    return t;
}

InputField& input(GameObject& parent, const std::string& placeholder) {
    GameObject& box = RoadUi::box(parent, "Input", {kControlX, 0}, {420, 70}, Color::hex(0xF4F1E8), 12);
    Text& text = RoadUi::label(box, "Text", "", {0, 0}, {400, 60}, 34, Color::hex(0x1F2A3A));
    Text& hint = RoadUi::label(box, "Placeholder", placeholder, {0, 0}, {400, 60}, 30, Color::hex(0x8A94A6));
    InputField& field = box.addComponent<InputField>();
    field.setTextComponent(&text);
    field.setPlaceholder(&hint);
    field.setCharacterLimit(32);
    return field;
}

// The settings rows under "Panel/Items"; returns the window's behaviour with its widgets set.
SettingManager& buildSettings(GameObject& root, GameObject& panel) {
    SettingManager& manager = root.addComponent<SettingManager>();
    root.addComponent<CloudTable>();
    RoadNickname& nickname = root.addComponent<RoadNickname>();
    RedeemCode& redeem = root.addComponent<RedeemCode>();
    SettingManager::Widgets w;

    // The rows stack from the top and the block keeps their height, so rows hidden by the build leave no gap
    // and the block stays centred in the window.
    GameObject& items = RoadUi::box(panel, "Items", {0, 0}, {kRowWidth, 760}, Color::hex(0x000000, 0));
    items.getComponent<Image>()->setRaycastTarget(false);
    auto& stack = items.addComponent<VerticalLayoutGroup>();
    stack.setSpacing({0, 12});
    stack.setFitContent(true);
    w.itemsTrans = items.rectTransform();

    GameObject& sound = row(items, "Sound");
    caption(sound, "音效 Sound", Key::sound);
    w.soundSlider = &slider(sound);
    GameObject& music = row(items, "Music");
    caption(music, "音乐 Music", Key::music);
    w.musicSlider = &slider(music);
    GameObject& sensitivity = row(items, "Sensitivity");
    caption(sensitivity, "灵敏度 Sensitivity", Key::sensitivity);
    w.sensitivitySlider = &slider(sensitivity);
    w.sensitivityText = &RoadUi::label(sensitivity, "Value", "", {350, 0}, {80, 60}, 34, RoadUi::kAccent, true);
    GameObject& vibrate = row(items, "Vibrate");
    caption(vibrate, "震动 Vibration", Key::vibrate);
    w.vibrateToggle = &toggle(vibrate);
    GameObject& ad = row(items, "AD");
    caption(ad, "广告 Ads", Key::showAD);
    w.enableADToggle = &toggle(ad);

    GameObject& language = row(items, "Language");
    w.languageButton = &language;
    caption(language, "语言 Language", Key::setting);
    RoadUi::button(language, "Left", "<", {-20, 0}, {80, 70}, RoadUi::kDim).onClick().addListener(manager, [&manager] {
        manager.ClickLanguage(false);
    });
    w.languageText = &RoadUi::label(language, "Text", "", {kControlX, 0}, {240, 70}, 36, RoadUi::kInk, true);
    RoadUi::button(language, "Right", ">", {340, 0}, {80, 70}, RoadUi::kDim).onClick().addListener(manager, [&manager] {
        manager.ClickLanguage(true);
    });

    GameObject& name = row(items, "Name");
    caption(name, "昵称 Name", Key::name);
    w.userName = &input(name, "...");
    Text& tip = RoadUi::label(name, "Tip", "", {kControlX, -50}, {420, 40}, 26, Color::hex(0xFF6B6B));
    LanguageText& tipText = tip.gameObject().addComponent<LanguageText>();
    tipText.setIsInit(false);
    nickname.setWidgets({w.userName, &tipText});

    GameObject& code = row(items, "Code");
    caption(code, "兑换码 Gift code", Key::giftCode);
    w.duihuanmaInputfield = &input(code, "...");
    redeem.setInput(w.duihuanmaInputfield.get());

    GameObject& qq = row(items, "QQ");
    RoadUi::label(qq, "Text", "QQ群: 000000000", {0, 0}, {kRowWidth, 60}, 32);
    w.qqObj = &qq;
    GameObject& restore = row(items, "Restore");
    RoadUi::button(restore, "Button", "恢复购买", {300, 0}, {200, 60}, RoadUi::kDim);
    w.restoreButton = &restore;

    manager.setWidgets(std::move(w));
    return manager;
}

std::unique_ptr<GameObject> settingWindow() {
    auto root = std::make_unique<GameObject>("Setting", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, "设置 Settings");
    panel.child(0)->addComponent<LanguageText>().setLanguageTextEnum(Key::setting);
    buildSettings(*root, panel);
    return root;
}

std::unique_ptr<GameObject> pauseWindow() {
    auto root = std::make_unique<GameObject>("Pause", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, "暂停 Paused");
    panel.child(0)->addComponent<LanguageText>().setLanguageTextEnum(Key::pause);
    panel.rectTransform()->setSizeDelta({900, 1400});
    panel.find("Title")->rectTransform()->setAnchoredPosition({0, -90});
    panel.find("Close")->setActive(false);
    SettingManager& manager = buildSettings(*root, panel);
    panel.find("Items")->rectTransform()->setAnchoredPosition({0, 130});
    struct Action {
        const char* name;
        const char* caption;
        Key key;
        void (SettingManager::*click)();
        float x;
    };
    for (const Action& a :
         {Action{"Continue", "继续 Resume", Key::resume, &SettingManager::ClickClosePauseWindow, -280},
          Action{"Restart", "重来 Retry", Key::retry, &SettingManager::ClickRestart, 0},
          Action{"Home", "主页 Home", Key::exit, &SettingManager::SetHome, 280}}) {
        Button& button = RoadUi::button(panel, a.name, a.caption, {a.x, -560}, {250, 120}, RoadUi::kGo, 38);
        button.gameObject().find("Text")->addComponent<LanguageText>().setLanguageTextEnum(a.key);
        button.onClick().addListener(manager, [&manager, click = a.click] { (manager.*click)(); });
    }
    return root;
}

}  // namespace

void SettingWindowBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/Setting", settingWindow);
    resources.registerTemplate("UI/Pause", pauseWindow);
}

}  // namespace gb

/*
 * Builds four windows in code and registers their builder functions as resource templates.
 * Settings and pause share buildSettings, which puts SettingManager and its sibling components on
 * the window's root, stacks the rows and hands over the widgets; the first-name window uses some
 * of the same components with fewer controls. The components find each other with getComponent, so
 * they must sit on one root, and the widgets must be set before SettingManager::start reads them.
 */
#include "progression/SettingWindowBuilder.h"

#include <memory>
#include <string>

#include "core/GetLanguage.h"
#include "core/LanguageText.h"
#include "engine/EscapeKeyButton.h"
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

using TextKey = GetLanguage::LanguageTextEnum;

constexpr float kRowWidth = 800;
// Rows are laid out from their centre: a caption at -260, 280 wide, starts at the left edge, -400,
// and ends at -120, while an input at 160, 420 wide, covers -50 to 370.
constexpr float kControlX = 160;
constexpr Color kTrack = Color::hex(0x111820);

Text& caption(GameObject& row, const std::string& text, TextKey key, float y = 0) {
    Text& label = RoadUi::label(row, "Label", text, {-260, y}, {280, 70}, 36);
    // The text passed in is only a start; the key lets LanguageText put in the wording of the
    // chosen language.
    label.gameObject().addComponent<LanguageText>().setLanguageTextEnum(key);
    return label;
}

GameObject& row(GameObject& items, const std::string& name, float height = 70) {
    GameObject& r = RoadUi::box(items, name, {0, 0}, {kRowWidth, height}, Color::hex(0x000000, 0));
    // The box is invisible and only groups its children, so it must not catch touches.
    r.getComponent<Image>()->setRaycastTarget(false);
    return r;
}

Slider& slider(GameObject& parent) {
    // A little short of the other controls: the sensitivity row shows its value after the track.
    GameObject& track = RoadUi::box(parent, "Slider", {kControlX - 20, 0}, {380, 36}, kTrack, 18);
    GameObject& fill = RoadUi::box(track, "Fill", {0, 0}, {380, 36}, RoadUi::kAccent, 18);
    // Fill, knob and core let touches through to the track, which carries the Slider.
    fill.getComponent<Image>()->setRaycastTarget(false);
    // The knob rides on the end of the fill.
    GameObject& knob = RoadUi::box(track, "Handle", {0, 0}, {56, 56}, RoadUi::kInk, 28);
    knob.getComponent<Image>()->setRaycastTarget(false);
    GameObject& core = RoadUi::box(knob, "Core", {0, 0}, {28, 28}, RoadUi::kAccent, 14);
    core.getComponent<Image>()->setRaycastTarget(false);
    Slider& s = track.addComponent<Slider>();
    s.setFillRect(fill.rectTransform());
    s.setHandleRect(knob.rectTransform());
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

InputField& input(GameObject& parent, const std::string& placeholder, float y = 0) {
    GameObject& box = RoadUi::box(parent, "Input", {kControlX, y}, {420, 70}, Color::hex(0xF4F1E8), 12);
    Text& text = RoadUi::label(box, "Text", "", {0, 0}, {400, 60}, 34, Color::hex(0x1F2A3A));
    Text& hint = RoadUi::label(box, "Placeholder", placeholder, {0, 0}, {400, 60}, 30, Color::hex(0x8A94A6));
    InputField& field = box.addComponent<InputField>();
    field.setTextComponent(&text);
    field.setPlaceholder(&hint);
    field.setCharacterLimit(32);
    return field;
}

// The nickname's error line under its input, shown with the refusal's text.
LanguageText& tipLine(GameObject& nameRow) {
    // The input above is centred at 20 and 70 high, so it reaches down to -15; this line's top is
    // -42 + 26 = -16, right below it.
    Text& tip = RoadUi::label(nameRow, "Tip", "", {kControlX, -42}, {420, 52}, 26, Color::hex(0xFF6B6B));
    // No key is given here: RoadNickname picks one when it shows the line, and hides the line
    // while the name is accepted.
    LanguageText& text = tip.gameObject().addComponent<LanguageText>();
    text.setIsInit(false);
    return text;
}

// The settings rows under "Panel/Items"; returns the window's behaviour with its widgets set.
SettingManager& buildSettings(GameObject& root, GameObject& panel) {
    SettingManager& manager = root.addComponent<SettingManager>();
    // RoadNickname reaches this table through getComponent; without it a name that passes the
    // local checks ends in failedName.
    root.addComponent<CloudTable>();
    RoadNickname& nickname = root.addComponent<RoadNickname>();
    RedeemCode& redeem = root.addComponent<RedeemCode>();
    SettingManager::Widgets w;

    // The rows stack from the top and the block keeps their height, so rows hidden by the build leave no gap
    // and the block stays centred in the window.
    GameObject& items = RoadUi::box(panel, "Items", {0, 0}, {kRowWidth, 760}, Color::hex(0x000000, 0));
    items.getComponent<Image>()->setRaycastTarget(false);
    auto& stack = items.addComponent<VerticalLayoutGroup>();
    stack.setSpacing({0, 6});
    // The block's height follows the visible rows: once start hides Restore, seven rows of 70, the
    // name row of 116 and seven gaps of 6 make 648.
    stack.setFitContent(true);
    w.itemsTrans = items.rectTransform();

    GameObject& sound = row(items, "Sound");
    caption(sound, "音效", TextKey::sound);
    w.soundSlider = &slider(sound);
    GameObject& music = row(items, "Music");
    caption(music, "音乐", TextKey::music);
    w.musicSlider = &slider(music);
    GameObject& sensitivity = row(items, "Sensitivity");
    caption(sensitivity, "灵敏度", TextKey::sensitivity);
    w.sensitivitySlider = &slider(sensitivity);
    // The track ends at 140 + 190 = 330, exactly where this label starts, 365 - 35, and the label
    // ends at the row's edge, 400.
    w.sensitivityText = &RoadUi::label(sensitivity, "Value", "", {365, 0}, {70, 60}, 34, RoadUi::kAccent, true);
    GameObject& vibrate = row(items, "Vibrate");
    caption(vibrate, "震动", TextKey::vibrate);
    w.vibrateToggle = &toggle(vibrate);
    GameObject& ad = row(items, "AD");
    caption(ad, "广告", TextKey::showAD);
    w.enableADToggle = &toggle(ad);

    GameObject& language = row(items, "Language");
    // The whole row is handed over, so hiding it in a Chinese build takes the caption, arrows and
    // text together.
    w.languageButton = &language;
    caption(language, "语言", TextKey::languageLabel);
    RoadUi::button(language, "Left", "<", {-20, 0}, {80, 70}, RoadUi::kDim).onClick().addListener(manager, [&manager] {
        manager.ClickLanguage(false);
    });
    w.languageText = &RoadUi::label(language, "Text", "", {kControlX, 0}, {240, 70}, 36, RoadUi::kInk, true);
    RoadUi::button(language, "Right", ">", {340, 0}, {80, 70}, RoadUi::kDim).onClick().addListener(manager, [&manager] {
        manager.ClickLanguage(true);
    });

    // The name row leaves room under the input for the error line.
    GameObject& name = row(items, "Name", 116);
    caption(name, "昵称", TextKey::name, 20);
    w.userName = &input(name, "...", 20);
    // Both components hold the same input: the manager listens for the end of editing,
    // RoadNickname writes the accepted name back.
    nickname.setWidgets({w.userName, &tipLine(name)});

    GameObject& code = row(items, "Code");
    caption(code, "兑换码", TextKey::giftCode);
    w.duihuanmaInputfield = &input(code, "...");
    redeem.setInput(w.duihuanmaInputfield.get());

    GameObject& restore = row(items, "Restore");
    RoadUi::button(restore, "Button", GetLanguage::Text(TextKey::restore, "恢复购买"), {300, 0}, {200, 60},
                   RoadUi::kDim);
    w.restoreButton = &restore;

    manager.setWidgets(std::move(w));
    return manager;
}

std::unique_ptr<GameObject> settingWindow() {
    auto root = std::make_unique<GameObject>("Setting", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::setting, "设置"));
    // The title is taken as the panel's first child; the key makes it follow a language change
    // made in this very window.
    panel.child(0)->addComponent<LanguageText>().setLanguageTextEnum(TextKey::setting);
    buildSettings(*root, panel);
    return root;
}

std::unique_ptr<GameObject> pauseWindow() {
    auto root = std::make_unique<GameObject>("Pause", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::pause, "暂停"));
    panel.child(0)->addComponent<LanguageText>().setLanguageTextEnum(TextKey::pause);
    panel.rectTransform()->setSizeDelta({900, 1400});
    panel.find("Title")->rectTransform()->setAnchoredPosition({0, -90});
    // Without Close the player leaves by Continue, Restart or Home, so returning to the battle
    // goes through ClickClosePauseWindow and its resume hook.
    panel.find("Close")->setActive(false);
    SettingManager& manager = buildSettings(*root, panel);
    // Moves the rows up to clear the buttons: 648 high around 130, they end at -194, while the
    // buttons, 120 high around -560, start at -500.
    panel.find("Items")->rectTransform()->setAnchoredPosition({0, 130});
    struct Action {
        const char* name;
        const char* caption;
        TextKey key;
        void (SettingManager::*click)();
        float x;
    };
    for (const Action& a : {Action{"Continue", "继续", TextKey::resume, &SettingManager::ClickClosePauseWindow, -280},
                            Action{"Restart", "重来", TextKey::retry, &SettingManager::ClickRestart, 0},
                            Action{"Home", "主页", TextKey::exit, &SettingManager::SetHome, 280}}) {
        Button& button = RoadUi::button(panel, a.name, a.caption, {a.x, -560}, {250, 120}, RoadUi::kGo, 38);
        button.gameObject().find("Text")->addComponent<LanguageText>().setLanguageTextEnum(a.key);
        // click is copied because a lives only as long as the loop.
        button.onClick().addListener(manager, [&manager, click = a.click] { (manager.*click)(); });
        // Only Continue answers the escape key; Restart and Home need a press of their own button.
        if (a.click == &SettingManager::ClickClosePauseWindow) button.gameObject().addComponent<EscapeKeyButton>();
    }
    return root;
}

// The first-name window: why a name is asked, the nickname input with its error line, and OK.
std::unique_ptr<GameObject> firstNameWindow() {
    auto root = std::make_unique<GameObject>("SetName", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::enterNickname, "请输入昵称"));
    panel.rectTransform()->setSizeDelta({900, 900});
    // With no RedeemCode and only userName among the widgets, the other handles stay empty and
    // start skips them, so this window leaves volumes and language alone.
    SettingManager& manager = root->addComponent<SettingManager>();
    root->addComponent<CloudTable>();
    RoadNickname& nickname = root->addComponent<RoadNickname>();

    Text& info = RoadUi::label(panel, "Info",
                               GetLanguage::Text(TextKey::firstNameInfo, "起一个昵称，你的最佳成绩就能登上排行榜"),
                               {0, 190}, {780, 130}, 38);
    info.setWrap(true);
    // Same height and offsets as in buildSettings, because tipLine counts on the input standing at
    // 20.
    GameObject& name = row(panel, "Name", 116);
    name.rectTransform()->setAnchoredPosition({0, 20});
    caption(name, "昵称", TextKey::name, 20);
    SettingManager::Widgets w;
    w.userName = &input(name, GetLanguage::Text(TextKey::nicknameHint, "昵称"), 20);
    nickname.setWidgets({w.userName, &tipLine(name)});
    manager.setWidgets(std::move(w));

    RoadUi::button(panel, "OK", GetLanguage::Text(TextKey::ok, "确定"), {0, -150}, {320, 110}, RoadUi::kGo)
        .onClick()
        .addListener(manager, [&manager] { manager.ClickInitSetNameOK(); });
    return root;
}

// The hint of a first-name window closed without a name.
std::unique_ptr<GameObject> noNameTip() {
    // Plain text without a SettingManager; its wording is fetched once, when the window is built.
    auto root = std::make_unique<GameObject>("NoNameTip", GameObject::Kind::Ui);
    GameObject& panel = RoadUi::window(*root, GetLanguage::Text(TextKey::tips, "提示"));
    panel.rectTransform()->setSizeDelta({800, 560});
    RoadUi::label(panel, "Info", GetLanguage::Text(TextKey::noNameYet, "请先设置一个昵称"), {0, 20}, {700, 120}, 40)
        .setWrap(true);
    return root;
}

}  // namespace

// Callers depend on these names: SettingManager opens the last one through the menu as
// "NoNameTip". The functions themselves are registered, not finished windows, and each call
// returns a new root owned by the caller.
void SettingWindowBuilder::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/Setting", settingWindow);
    resources.registerTemplate("UI/Pause", pauseWindow);
    resources.registerTemplate("UI/SetName", firstNameWindow);
    resources.registerTemplate("UI/NoNameTip", noNameTip);
}

}  // namespace gb

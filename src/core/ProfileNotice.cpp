/*
 * Builds the notice bar and keeps it in step with the state of the stored settings. Each update
 * reads the current problem and, when it differs from the one on display, rewrites the text and
 * shows or hides the bar. A language change goes through the same path with the remembered
 * problem, so a visible message is translated in place. The component needs its bar and message
 * handed over after creation, which the factory method does.
 */
#include "core/ProfileNotice.h"

#include "core/GetLanguage.h"
#include "core/LanguageSwitch.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace gb {

namespace {

using TextKey = GetLanguage::LanguageTextEnum;
using Problem = StoredSettings::Problem;

constexpr Color kBarColor = Color::hex(0x8a1c1c, 0.92f);
constexpr float kBarHeight = 170;

std::string problemText(Problem problem) {
    switch (problem) {
        case Problem::ReadOnly:
            return GetLanguage::Text(TextKey::profileReadOnly,
                                     "进度无法保存：存档文件不可写入（请检查文件所有者和权限），游戏会继续尝试保存");
        case Problem::Newer:
            return GetLanguage::Text(TextKey::profileNewer, "此存档来自更新版本的游戏：进度不会保存，存档保持原样");
        case Problem::Failing:
            return GetLanguage::Text(TextKey::profileWriteFailing,
                                     "进度暂时无法保存（磁盘可能已满），游戏会继续尝试保存");
        case Problem::MemoryOnly:
            return GetLanguage::Text(TextKey::profileMemoryOnly, "无法打开存档：本次游戏的进度不会保存");
        case Problem::None:
            break;
    }
    // Reached when there is no problem; the bar is hidden then, so the text is not seen.
    return "";
}

}  // namespace

ProfileNotice& ProfileNotice::Ensure(Scene& keptScene) {
    if (ProfileNotice* notice = keptScene.findObjectOfType<ProfileNotice>()) return *notice;
    GameObject& root = keptScene.createObject(kObjectName, GameObject::Kind::Ui);
    root.addComponent<Canvas>().setSortingOrder(kSortingOrder);

    GameObject& bar = root.createChild("Bar", GameObject::Kind::Ui);
    // The anchors span the parent's top edge and the pivot is at the bar's own top, so it hangs
    // down from that edge. A width delta of 0 keeps it as wide as the parent.
    bar.rectTransform()->setAnchors({0, 1}, {1, 1});
    bar.rectTransform()->setPivot({0.5f, 1});
    bar.rectTransform()->setSizeDelta({0, kBarHeight});
    Image& backdrop = bar.addComponent<Image>();
    backdrop.setColor(kBarColor);
    // Neither the bar nor its label takes touches, so the windows underneath stay usable while the
    // notice is shown.
    backdrop.setRaycastTarget(false);

    GameObject& label = bar.createChild("Message", GameObject::Kind::Ui);
    label.rectTransform()->stretch();
    // On a stretched rectangle a negative delta is an inset: 30 on the left and right, 10 above
    // and below, leaving 150 of the bar's 170 for text.
    label.rectTransform()->setSizeDelta({-60, -20});
    Text& message = label.addComponent<Text>();
    message.setFontSize(38);
    message.setWrap(true);
    message.setRaycastTarget(false);
    message.setBlankAllowed(true);

    // The component sits on the root, not on the bar, so hiding the bar does not stop the updates
    // that must show it again.
    ProfileNotice& notice = root.addComponent<ProfileNotice>();
    notice.setBar(&bar);
    notice.setMessage(&message);
    bar.setActive(false);
    return notice;
}

void ProfileNotice::onEnable() {
    // Passing the remembered problem fetches its text again in the new language without changing
    // whether the bar is visible.
    mSubscription = LanguageSwitch::languageChanged().subscribe(*this, [this](const std::string&) { show(mShown); });
}

void ProfileNotice::onDisable() {
    LanguageSwitch::languageChanged().unsubscribe(mSubscription);
}

void ProfileNotice::update(float) {
    const Problem problem = Engine::current().settings().problem();
    // Without this comparison the text would be fetched and set again on every update.
    if (problem != mShown) show(problem);
}

void ProfileNotice::show(Problem problem) {
    mShown = problem;
    if (Text* message = mMessage.get()) message->setText(problemText(problem));
    if (GameObject* bar = mBar.get()) bar->setActive(problem != Problem::None);
}

}  // namespace gb

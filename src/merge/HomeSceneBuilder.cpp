/*
 * Builds the start screen when the scene manager loads it: shared services first, then camera,
 * sound and canvas, then two mode buttons and a hidden tip. Button texts go through bind, so they
 * follow the language, while the listeners run later, on a tap, and look up the scene manager at
 * that moment.
 */
#include "merge/HomeSceneBuilder.h"

#include "core/LanguageInit.h"
#include "core/LanguageText.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/MergeSceneBuilder.h"
#include "merge/UiBuild.h"
#include "road/InitScript.h"

namespace gb {
namespace {

constexpr float kTipSeconds = 2;

void showTip(const Handle<Text>& tip) {
    if (!tip) return;
    GameObject& object = tip->gameObject();
    // Ends the countdown of an earlier tap, so each tap gives the full time: taps at 0 and 1.5
    // seconds hide the tip at 3.5, not at 2.
    Tweens::killAll(object);
    object.setActive(true);
    // The delayed call runs long after this function returns, so it holds a handle and checks it
    // before use.
    Handle<GameObject> handle = &object;
    Tweens::delayedCall(object, kTipSeconds, [handle] {
        if (handle) handle->setActive(false);
    });
}

using TextKey = GetLanguage::LanguageTextEnum;

// Shows the key's text on the label, now and whenever the language changes.
void bind(Text& label, TextKey key) {
    label.gameObject().addComponent<LanguageText>().setLanguageTextEnum(key);
}

void buildHomeScene(Scene& scene) {
    UserConfig::Ensure();
    LoadingManager::Ensure(Engine::current().scenes());
    // The lives keeper writes the first-start defaults before the language chooser ends the first start.
    InitScript::Ensure(Engine::current().scenes());
    scene.createObject("Main Camera").addComponent<Camera>().setOrthographicSize(5);
    SoundManager::AddTo(scene);
    GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
    canvas.addComponent<Canvas>();
    UiBuild::image(canvas, "Background", {0, 0}, {1080, 1920}, Color::hex(0x10141D)).setRaycastTarget(false);
    UiBuild::label(canvas, "Title", {0, 560}, {1000, 200}, "齿轮大乱斗", 130, UiBuild::kGold).setBold(true);
    UiBuild::label(canvas, "Subtitle", {0, 420}, {1000, 100}, "Gearbrawl", 70);

    Button& merge = UiBuild::button(canvas, "Merge", {0, 80}, {760, 240}, "合成战车", 64, UiBuild::kAccent);
    // The button must carry a Text child, since the result is dereferenced.
    bind(*merge.gameObject().getComponentInChildren<Text>(), TextKey::mergeMode);
    merge.onClick().addListener([] {
        SoundManager::Play(SoundManager::AudioClips::clickButton);
        Engine::current().scenes().loadScene(MergeSceneBuilder::kSceneName);
    });

    Text& tip = UiBuild::label(canvas, "Tip", {0, -520}, {900, 110}, "即将推出", 52, UiBuild::kGold);
    bind(tip, TextKey::comingSoon);
    tip.gameObject().setActive(false);
    Handle<Text> tipHandle = &tip;
    Button& road = UiBuild::button(canvas, "Road", {0, -240}, {760, 240}, "公路战斗", 64);
    bind(*road.gameObject().getComponentInChildren<Text>(), TextKey::roadMode);
    road.onClick().addListener([tipHandle] {
        SoundManager::Play(SoundManager::AudioClips::clickButton);
        SceneManager& scenes = Engine::current().scenes();
        // Asked on each tap rather than while building, so it does not matter whether the road
        // scene was registered before or after this one.
        if (scenes.hasScene(HomeSceneBuilder::kRoadSceneName))
            scenes.loadScene(HomeSceneBuilder::kRoadSceneName);
        else
            showTip(tipHandle);
    });
    // Comes last, so the chooser is opened over a finished screen.
    LanguageInit::OpenOnFirstStart(&canvas);
}

}  // namespace

void HomeSceneBuilder::registerScene(SceneManager& scenes) {
    scenes.registerScene(kSceneName, buildHomeScene);
}

}  // namespace gb

/*
 * Builds the object trees of the tutorial overlay and its pointer hand in code and registers a
 * builder for each under the path its component declares. The hand holds three alternative
 * gestures, each a zero-size point with looping pictures under it, plus a caption. The overlay
 * holds four shade panels and a target rectangle. Each builder stores its parts in the fields of
 * the root's component, which is how that component reaches them later.
 */
#include "merge/StudyTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "merge/Hand.h"
#include "merge/TafangStudy.h"
#include "merge/UiBuild.h"
#include "merge/UserGuidance.h"

namespace gb {
namespace {

constexpr const char* kHandAtlas = "Atals/StudyHand";
constexpr Color kShade = Color::hex(0x000000, 0.72f);

// A looping clip of one object: its offset goes through `offsets` and back to the first, and it fades in and out
// over each pass when `fade` is set.
std::shared_ptr<AnimatorController> loop(const char* name, float duration, std::vector<Vec2> offsets,
                                         std::vector<Vec2> scales, bool fade) {
    // Keys are spread evenly over the duration: three offsets in 0.9 s fall at 0, 0.45 and 0.9. A
    // list is either empty, which leaves that track without keys, or has at least two entries,
    // because size() - 1 is the divisor.
    AnimatorController::State state;
    state.name = name;
    state.clip.name = name;
    state.clip.duration = duration;
    state.clip.loop = true;
    for (size_t i = 0; i < offsets.size(); ++i)
        state.clip.position.key(duration * static_cast<float>(i) / static_cast<float>(offsets.size() - 1), offsets[i]);
    for (size_t i = 0; i < scales.size(); ++i)
        state.clip.scale.key(duration * static_cast<float>(i) / static_cast<float>(scales.size() - 1), scales[i]);
    // Fully visible from 15% to 80% of the pass, so a 1.4 s swipe is opaque from 0.21 s to 1.12 s.
    // Alpha is 0 at both ends, which hides the jump back to the start.
    if (fade) state.clip.alpha.key(0, 0).key(duration * 0.15f, 1).key(duration * 0.8f, 1).key(duration, 0);
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(std::move(state));
    return controller;
}

Image& picture(GameObject& parent, const char* name, const char* sprite, Vec2 centre, Vec2 size) {
    Image& image = UiBuild::image(parent, name, centre, size, Color::white());
    image.setSprite(Engine::current().resources().sprite(kHandAtlas, sprite));
    // The picture lies over the control it points at, so it must not take the tap itself.
    image.setRaycastTarget(false);
    return image;
}

void animate(Image& image, std::shared_ptr<AnimatorController> controller) {
    Animator& animator = image.gameObject().addComponent<Animator>();
    // The clip's alpha reaches the picture through these two callbacks. They hold a reference to
    // the image, which sits on the same object as the animator.
    animator.setColorTarget([&image] { return image.color(); }, [&image](Color c) { image.setColor(c); });
    animator.setController(std::move(controller));
}

// One hand: a point placed on the target with the animated finger (its tip on the point) under it.
GameObject& handObject(GameObject& root, const char* name) {
    // The point has no size, so moving it alone puts the fingertip on a target; the pictures keep
    // their offsets from it.
    GameObject& point = UiBuild::rect(root, name, {0, 0}, {0, 0});
    point.setActive(false);
    return point;
}

std::unique_ptr<GameObject> buildHand() {
    auto root = std::make_unique<GameObject>("Hand", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    Hand& hand = root->addComponent<Hand>();
    // With a 140 by 180 picture this puts the tip 15 units in from the left edge and 15 below the
    // top edge. A change to the picture's size or drawing needs a new offset.
    constexpr Vec2 kTip{55, -75};  // the finger's centre from its tip
    constexpr Vec2 kFinger{140, 180};

    GameObject& click = handObject(*root, "ClickHand");
    animate(picture(click, "Ring", "Ring", {0, 0}, {160, 160}),
            loop("Ring", 0.9f, {{0, 0}, {0, 0}}, {{0.4f, 0.4f}, {1.2f, 1.2f}}, true));
    // Lasts 0.9 s like the ring so that the two stay in step. Halfway through, at 0.45 s, the
    // finger is on the point and at its smallest, which reads as a press.
    animate(picture(click, "Finger", "Hand", kTip, kFinger),
            loop("Tap", 0.9f, {{12, -12}, {0, 0}, {12, -12}}, {{1, 1}, {0.9f, 0.9f}, {1, 1}}, false));
    GameObject& left = handObject(*root, "LeftMoveHand");
    // Crosses the point from 110 right to 110 left, whereas the upward swipe below starts on the
    // point and ends 460 above it.
    animate(picture(left, "Finger", "Hand", kTip, kFinger), loop("SwipeLeft", 1.4f, {{110, 0}, {-110, 0}}, {}, true));
    GameObject& up = handObject(*root, "TopMoveHand");
    animate(picture(up, "Finger", "Hand", kTip, kFinger), loop("SwipeUp", 1.4f, {{0, 0}, {0, 460}}, {}, true));

    Text& info = UiBuild::label(*root, "InfoText", {0, 0}, {960, 90}, "", 46);
    info.setBold(true);
    info.setWrap(false);
    UiBuild::image(info.gameObject(), "Back", {0, 0}, {960, 90}, Color::hex(0x000000, 0.55f), 45)
        .setRaycastTarget(false);
    info.gameObject().child(0)->setSiblingIndex(0);
    info.gameObject().setActive(false);

    hand.clickHand = &click;
    hand.leftMoveHand = &left;
    hand.topMoveHand = &up;
    hand.infoText = &info;
    return root;
}

std::unique_ptr<GameObject> buildStudy() {
    auto root = std::make_unique<GameObject>("TafangStudy", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    TafangStudy& study = root->addComponent<TafangStudy>();
    GameObject& maskObject = UiBuild::stretched(*root, "Mask");
    UserGuidance& mask = maskObject.addComponent<UserGuidance>();
    // Pairs each panel's name with the field that receives it, so one loop builds all four sides
    // and none can be stored under another's name.
    const std::pair<const char*, Handle<RectTransform> UserGuidance::*> sides[] = {{"Left", &UserGuidance::left},
                                                                                   {"Top", &UserGuidance::top},
                                                                                   {"Right", &UserGuidance::right},
                                                                                   {"Bottom", &UserGuidance::bottom}};
    for (const auto& [name, side] : sides) {
        GameObject& panel = UiBuild::stretched(maskObject, name);
        panel.addComponent<Image>().setColor(kShade);
        mask.*side = panel.rectTransform();
    }
    study.mask = &mask;
    study.first = UiBuild::rect(*root, "First", {0, 0}, {400, 200}).rectTransform();
    return root;
}

}  // namespace

void StudyTemplates::registerAll(Resources& resources) {
    resources.registerTemplate(std::string(Hand::kTemplatePath), buildHand);
    resources.registerTemplate(std::string(TafangStudy::kTemplatePath), buildStudy);
}

}  // namespace gb

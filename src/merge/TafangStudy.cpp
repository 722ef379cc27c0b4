/*
 * Drives the tutorial overlay one step at a time. SetUpStep picks the target, hand and hint for a
 * step: steps 0, 1 and 5 are shown directly through Highlight and ShowInfo, while steps 2 to 4 go
 * through Later, which waits briefly and then lets the controller's SetStudy do it. All steps
 * share one hand object, loaded on first use, of which showHand leaves a single pointer visible.
 */
#include "merge/TafangStudy.h"

#include <algorithm>

#include "core/GetLanguage.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/Door.h"
#include "merge/TafangUIManager.h"
#include "merge/UserGuidance.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr float kStepDelay = 0.1f;
constexpr float kFirstMargin = 12;  // canvas units around the two slots

}  // namespace

TafangStudy* TafangStudy::Current() {
    PanelManager* panels = PanelManager::current();
    return panels ? panels->get<TafangStudy>() : nullptr;
}

std::string TafangStudy::CreateCarHint(int count) {
    return GetLanguage::Format(TextKey::studyCreateCar, "请创建两辆战车<color=#00FF01FF>({0}/2)</color>",
                               {std::to_string(count)});
}

// The hand becomes a child of this panel. If loading fails, null is returned and the next call
// tries again, so callers must cope with null.
Transform* TafangStudy::hand() {
    if (!mHand) {
        mHand = Engine::current().resources().instantiate(Hand::kTemplatePath, &gameObject(), false);
        if (!mHand) Log::error("TafangStudy: no hand template '" + std::string(Hand::kTemplatePath) + "'");
    }
    return mHand ? &mHand->transform() : nullptr;
}

// The member pointer names the hand to keep. The loop runs over all three even after a match, so
// the others are switched off whatever was shown before; the result is null when the wanted hand
// is not set.
Transform* TafangStudy::showHand(Handle<GameObject> Hand::*which) {
    Hand* holder = hand() ? mHand->getComponent<Hand>() : nullptr;
    if (!holder) return nullptr;
    Transform* shown = nullptr;
    for (auto member : {&Hand::clickHand, &Hand::leftMoveHand, &Hand::topMoveHand}) {
        GameObject* object = (holder->*member).get();
        if (!object) continue;
        object->setActive(member == which);
        if (member == which) shown = &object->transform();
    }
    return shown;
}

Transform* TafangStudy::clickHand() {
    return showHand(&Hand::clickHand);
}

Transform* TafangStudy::leftMoveHand() {
    return showHand(&Hand::leftMoveHand);
}

Transform* TafangStudy::topMoveHand() {
    return showHand(&Hand::topMoveHand);
}

Text* TafangStudy::studyInfoText() {
    Hand* holder = hand() ? mHand->getComponent<Hand>() : nullptr;
    return holder ? holder->infoText.get() : nullptr;
}

void TafangStudy::Highlight(const RectTransform& target, Transform* pointer) {
    if (mask) mask->OnMaskRectShow(target);
    if (pointer) pointer->setPosition(target.position());
}

void TafangStudy::ShowInfo(const std::string& info, Vec2 at, bool above) {
    Text* text = studyInfoText();
    if (!text) return;
    text->gameObject().setActive(true);
    text->setText(info);
    RectTransform* rect = text->rectTransform();
    if (!rect) return;
    // A pivot at the bottom edge makes the text stand on the point, one at the top edge makes it
    // hang below.
    rect->setPivot({0.5f, above ? 0.0f : 1.0f});
    rect->setPosition(at);
    // Slid sideways to stay on the screen.
    const RectTransform* screen = rectTransform();
    if (!screen) return;
    // Measured after the text and position are set, because the overhang depends on both.
    const auto box = rect->worldCorners();
    const auto edges = screen->worldCorners();
    // Corner 0 gives the left edge and corner 2 the right. On a screen from -5 to 5, a box from -6
    // to -2 gives 1 + 0 and moves right by 1; a box from 3 to 6 gives 0 - 1 and moves left by 1.
    const float shift = std::max(edges[0].x - box[0].x, 0.0f) + std::min(edges[2].x - box[2].x, 0.0f);
    rect->setPosition(at + Vec2{shift, 0});
}

void TafangStudy::HideHand() {
    // clickHand() has already switched off the other two hands, so hiding the one it returns
    // leaves none visible.
    if (Transform* shown = clickHand()) shown->gameObject().setActive(false);
    if (Text* text = studyInfoText()) text->gameObject().setActive(false);
}

void TafangStudy::SetUpStep(TafangUIManager& manager, int step) {
    switch (step) {
        case 0:
            if (RectTransform* button = manager.creatCarButtonRect.get()) {
                Highlight(*button, clickHand());
                ShowInfo(CreateCarHint(manager.studyCreateCarCount()), button->position() + Vec2{0, 0.3f}, true);
            }
            break;
        case 1:
        case 5:
            MergeStep(manager);
            break;
        case 2:
            Later(manager, step, 0, GetLanguage::Text(TextKey::studyDrag, "把战车拖动到战区里"),
                  &TafangStudy::topMoveHand);
            break;
        case 3:
            // The box is placed at once, while the hand pointing at it follows after the delay.
            manager.PlaceBox(Door::DoorType::FLYBOX, 2);
            Later(manager, step, 1, GetLanguage::Text(TextKey::studyOpenBox, "点击车辆宝箱"), &TafangStudy::clickHand);
            break;
        case 4:
            Later(manager, step, 0, GetLanguage::Text(TextKey::studyRecall, "让战区里的战车回来"),
                  &TafangStudy::clickHand);
            break;
        case 6:
            close();
            break;
        default:
            break;
    }
}

void TafangStudy::MergeStep(TafangUIManager& manager) {
    // Must come before the highlight and the hint, which both read the position of first.
    FitFirst(manager);
    if (!first) return;
    Highlight(*first, leftMoveHand());
    ShowInfo(GetLanguage::Text(TextKey::studyMerge, kMergeHint), first->position() + Vec2{0, 0.5f}, true);
}

void TafangStudy::FitFirst(TafangUIManager& manager) {
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    // Needs the first two slots and a canvas; otherwise first keeps its old place and size.
    if (!first || !canvas || manager.doors.size() < 2 || !manager.doors[0] || !manager.doors[1]) return;
    // The grid may not have laid out yet when the mode starts in this step.
    if (manager.doorParent)
        if (auto* grid = manager.doorParent->getComponent<GridLayoutGroup>()) grid->layout();
    // The bounds start inside out, so the first corner replaces both of them.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (size_t i = 0; i < 2; ++i)
        for (Vec2 corner : manager.doors[i]->rectTransform()->worldCorners()) {
            lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
            hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
        }
    const float perUnit = canvas->worldPerUnit();
    first->setPivot({0.5f, 0.5f});
    first->setPosition((lo + hi) * 0.5f);
    // World size is turned into canvas units before the margin is added on both sides. At 0.01
    // world units per canvas unit, slots spanning 2 by 1 become 200 by 100, then 224 by 124.
    first->setSize((hi - lo) * (1 / perUnit) + Vec2{kFirstMargin, kFirstMargin} * 2);
}

void TafangStudy::Later(TafangUIManager& manager, int step, int door, std::string info,
                        Transform* (TafangStudy::*pointer)()) {
    // Handles rather than raw pointers, since the controller or the overlay may be gone when the
    // delay ends.
    Handle<TafangUIManager> controller = &manager;
    Handle<TafangStudy> self = this;
    Tweens::delayedCall(manager, kStepDelay, [controller, self, step, door, info, pointer] {
        // If the player has moved on meanwhile, the call is dropped so that it can't cover the
        // newer step's hint.
        if (!controller || !self || controller->studyIndex() != step) return;
        if (Transform* shown = (self.get()->*pointer)()) controller->SetStudy(door, info, *shown);
    });
}

}  // namespace gb

#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Panel.h"
#include "engine/Vec2.h"
#include "merge/Hand.h"

namespace gb {

class GameObject;
class RectTransform;
class TafangUIManager;
class Text;
class Transform;
class UserGuidance;

// The merge mode's tutorial overlay, open on PanelLayer::AlwaysTop from step 0 until step 6: it darkens all
// but the step's target, points the animated hand at it and shows the step's hint.
class TafangStudy : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangStudy";
    static constexpr const char* kMergeHint = "相同的战车<color=#00FF01FF>合并</color>更高级的战车";

    Handle<RectTransform> first;  // the merge target of steps 1 and 5: garage slots 0 and 1
    Handle<UserGuidance> mask;
    Handle<GameObject> mHand;

    // The open overlay, or null.
    static TafangStudy* Current();
    // The step-0 hint for the cars built so far.
    static std::string CreateCarHint(int count);

    // The hand object, loaded from "Study/Hand" on first use.
    Transform* hand();
    // Shows that one of the three hands, hides the other two and returns it.
    Transform* clickHand();
    Transform* leftMoveHand();
    Transform* topMoveHand();
    Text* studyInfoText();

    // Darkens everything but target and puts the hand, if any, on it.
    void Highlight(const RectTransform& target, Transform* pointer);
    // Shows the hint at a world position, resting on it (above) or hanging from it.
    void ShowInfo(const std::string& info, Vec2 at, bool above);
    // Hides the hands and the hint.
    void HideHand();
    // Sets up tutorial step `step` (6 closes the overlay).
    void SetUpStep(TafangUIManager& manager, int step);

private:
    Transform* showHand(Handle<GameObject> Hand::*which);
    // Places `first` over the first two garage slots.
    void FitFirst(TafangUIManager& manager);
    void MergeStep(TafangUIManager& manager);
    // Runs the slot highlight of a step 0.1 s later, if the tutorial is still at that step.
    void Later(TafangUIManager& manager, int step, int door, std::string info, Transform* (TafangStudy::*pointer)());
};

}  // namespace gb

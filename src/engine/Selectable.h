#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Handle.h"
#include "engine/PointerDownHandler.h"
#include "engine/PointerUpHandler.h"

namespace gb {

// Base of the widgets a finger works: whether it responds (interactable) and the tint of its target graphic
// while pressed or disabled.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable() const { return mInteractable; }
    void setInteractable(bool interactable);
    // The graphic tinted by the state: the one set, else the graphic on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic) { mTargetGraphic = graphic, mTargetSet = true; }
    Color pressedColor() const { return mPressedColor; }
    void setPressedColor(Color c) { mPressedColor = c; }
    Color disabledColor() const { return mDisabledColor; }
    void setDisabledColor(Color c) { mDisabledColor = c; }
    bool isPressed() const { return mPressed; }

    void onPointerDown(const PointerEventData& data) override;
    void onPointerUp(const PointerEventData& data) override;
    void onEnable() override;
    void onDisable() override;

private:
    void refreshTint();

    Handle<Graphic> mTargetGraphic;
    bool mTargetSet = false;
    bool mInteractable = true;
    bool mPressed = false;
    Color mPressedColor{0.78f, 0.78f, 0.78f, 1};
    Color mDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace gb

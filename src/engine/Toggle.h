#pragma once

#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Handle.h"
#include "engine/PointerClickHandler.h"
#include "engine/Selectable.h"
#include "engine/ToggleGroup.h"

namespace gb {

// An on/off switch flipped by a tap; its check mark graphic shows while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return mIsOn; }
    // Tells the listeners when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return mGraphic.get(); }
    void setGraphic(Graphic* graphic);
    ToggleGroup* group() const { return mGroup.get(); }
    void setGroup(ToggleGroup* group);
    Event<bool>& onValueChanged() { return mOnValueChanged; }

    void onPointerClick(const PointerEventData& data) override;
    void onDestroy() override;

private:
    void apply(bool on, bool notify);

    bool mIsOn = false;
    Handle<Graphic> mGraphic;
    Handle<ToggleGroup> mGroup;
    Event<bool> mOnValueChanged;
};

}  // namespace gb

#pragma once

#include "engine/DragHandler.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"

namespace gb {

// A value between minValue and maxValue, set by tapping or dragging along the object's rectangle from left
// to right. The fill rectangle stretches from the left up to the value and the handle sits at it.
class Slider : public Selectable, public DragHandler {
public:
    float minValue() const { return mMinValue; }
    void setMinValue(float v);
    float maxValue() const { return mMaxValue; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return mWholeNumbers; }
    void setWholeNumbers(bool whole);
    float value() const { return mValue; }
    // Clamped (and rounded for whole numbers); tells the listeners when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value's place between min and max, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    RectTransform* fillRect() const { return mFillRect.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return mHandleRect.get(); }
    void setHandleRect(RectTransform* rect);
    Event<float>& onValueChanged() { return mOnValueChanged; }

    void onPointerDown(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;

private:
    float constrained(float v) const;
    void apply(float v, bool notify);
    void setFromPointer(const PointerEventData& data);
    void refreshVisuals();

    float mMinValue = 0;
    float mMaxValue = 1;
    float mValue = 0;
    bool mWholeNumbers = false;
    Handle<RectTransform> mFillRect;
    Handle<RectTransform> mHandleRect;
    Event<float> mOnValueChanged;
};

}  // namespace gb

/*
 * Turns pointer positions and setter calls into a value kept inside the range, and lays the fill
 * and handle out to match. Each path that changes the value or its limits ends in apply, which
 * constrains, stores, redraws and then notifies.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/PointerEventData.h"
#include "engine/RectTransform.h"

namespace gb {

// The current value is applied again because the new limit may push it out: value 0.2 with a
// minimum raised to 0.5 becomes 0.5, and listeners are told.
void Slider::setMinValue(float v) {
    mMinValue = v;
    apply(mValue, true);
}

void Slider::setMaxValue(float v) {
    mMaxValue = v;
    apply(mValue, true);
}

void Slider::setWholeNumbers(bool whole) {
    mWholeNumbers = whole;
    apply(mValue, true);
}

void Slider::setValue(float v) {
    apply(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    apply(v, false);
}

float Slider::normalizedValue() const {
    return mMaxValue > mMinValue ? (mValue - mMinValue) / (mMaxValue - mMinValue) : 0;
}

void Slider::setNormalizedValue(float t) {
    setValue(mMinValue + (mMaxValue - mMinValue) * t);
}

void Slider::setFillRect(RectTransform* rect) {
    mFillRect = rect;
    refreshVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    mHandleRect = rect;
    refreshVisuals();
}

void Slider::onPointerDown(const PointerEventData& data) {
    Selectable::onPointerDown(data);
    setFromPointer(data);
}

void Slider::onDrag(const PointerEventData& data) {
    setFromPointer(data);
}

float Slider::constrained(float v) const {
    float lo = std::min(mMinValue, mMaxValue), hi = std::max(mMinValue, mMaxValue);
    // Checked before the clamp, since std::clamp would let NaN through.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return mWholeNumbers ? std::round(v) : v;
}

void Slider::apply(float v, bool notify) {
    float next = constrained(v);
    bool changed = next != mValue;
    mValue = next;
    // Runs even for an unchanged value, as a moved limit shifts its place: value 2 sits at 0.5 in
    // 0..4 but at 0.25 in 0..8.
    refreshVisuals();
    if (changed && notify) mOnValueChanged.invoke(*this, "onValueChanged", mValue);
}

void Slider::setFromPointer(const PointerEventData& data) {
    RectTransform* rt = rectTransform();
    if (!interactable() || !rt) return;
    Rect r = rt->rect();
    if (r.width <= 0) return;
    Vec2 local = rt->inverseTransformPoint(data.worldPosition);
    setNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::refreshVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = mFillRect.get()) {
        fill->setAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
        // With no extra width and the anchors at 0 and t, the fill is exactly t of its parent's
        // width.
        fill->setSizeDelta({0, fill->sizeDelta().y});
        fill->setAnchoredPosition({0, fill->anchoredPosition().y});
    }
    if (RectTransform* handle = mHandleRect.get()) {
        handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
        handle->setAnchoredPosition({0, handle->anchoredPosition().y});
    }
}

}  // namespace gb

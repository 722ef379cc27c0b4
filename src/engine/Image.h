#pragma once

#include "engine/FrameStyle.h"
#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace gb {

// A sprite, or when it has none a solid rectangle, or with rounded corners a frame of the interface's art tinted
// with its colour, filling the object's rectangle.
class Image : public Graphic {
public:
    const Sprite* sprite() const { return mSprite; }
    void setSprite(const Sprite* sprite) { mSprite = sprite; }
    float cornerRadius() const { return mCornerRadius; }
    void setCornerRadius(float radius) { mCornerRadius = radius; }
    FrameStyle frameStyle() const { return mFrameStyle; }
    void setFrameStyle(FrameStyle style) { mFrameStyle = style; }
    // The part shown, 0..1 (a progress bar or a radial timer).
    float fillAmount() const { return mFillAmount; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return mFillMethod; }
    void setFillMethod(FillMethod method) { mFillMethod = method; }
    // Fits the sprite inside the rectangle keeping its proportions, centred.
    bool preserveAspect() const { return mPreserveAspect; }
    void setPreserveAspect(bool preserve) { mPreserveAspect = preserve; }
    // Sizes the rectangle to the sprite's natural size.
    void setNativeSize();

protected:
    void fill(DrawCommand& command) const override;

private:
    const Sprite* mSprite = nullptr;
    float mCornerRadius = 0;
    FrameStyle mFrameStyle = FrameStyle::Panel;
    float mFillAmount = 1;
    FillMethod mFillMethod = FillMethod::Horizontal;
    bool mPreserveAspect = false;
};

}  // namespace gb

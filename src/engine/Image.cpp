/*
 * Turns the image's settings into a draw command; the aspect fit comes last because it shrinks the
 * rectangle the command arrived with.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"

namespace gb {

// std::clamp would let a NaN through, hence the finite test; infinity also gives 0, not 1.
void Image::setFillAmount(float amount) {
    mFillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::setNativeSize() {
    if (mSprite && rectTransform()) rectTransform()->setSize(mSprite->size);
}

void Image::fill(DrawCommand& c) const {
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = mSprite;
    c.cornerRadius = mCornerRadius;
    c.frame = mFrameStyle;
    c.fillMethod = mFillMethod;
    c.fillAmount = mFillAmount;
    if (!mPreserveAspect || !mSprite || mSprite->size.x <= 0 || mSprite->size.y <= 0) return;
    // The smaller ratio keeps both sides inside: a 200x100 sprite in a 100x100 rectangle gets k =
    // 0.5 and becomes 100x50, with 25 free above and below.
    float k = std::min(c.rect.width / mSprite->size.x, c.rect.height / mSprite->size.y);
    Vec2 size = mSprite->size * k;
    Vec2 centre = c.rect.center();
    c.rect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

}  // namespace gb

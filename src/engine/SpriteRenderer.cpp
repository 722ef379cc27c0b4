/*
 * Queues one draw command for a sprite, with a rectangle centred on the object's origin.
 */
#include "engine/SpriteRenderer.h"

#include "engine/DrawList.h"
#include "engine/Transform.h"

namespace gb {

void SpriteRenderer::setSprite(const Sprite* sprite) {
    mSprite = sprite;
    // A 200 x 50 pixel sprite gives a size of 2 x 0.5.
    if (sprite && !mSizeSet) mSize = sprite->size / kPixelsPerUnit;
}

void SpriteRenderer::draw(DrawList& list) const {
    DrawCommand c;
    c.toWorld = transform().localToWorld();
    c.rect = {-mSize.x / 2, -mSize.y / 2, mSize.x, mSize.y};
    c.color = mColor;
    c.order = mSortingOrder;
    c.sprite = mSprite;
    c.flipX = mFlipX;
    list.add(std::move(c));
}

}  // namespace gb

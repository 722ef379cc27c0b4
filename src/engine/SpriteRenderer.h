#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Drawable.h"
#include "engine/Sprite.h"

namespace gb {

// Draws a sprite on a world object, centred on it; size is in world units.
class SpriteRenderer : public Component, public Drawable {
public:
    static constexpr float kPixelsPerUnit = 100;

    const Sprite* sprite() const { return mSprite; }
    // Also takes the sprite's natural size (pixels / 100) unless a size was set.
    void setSprite(const Sprite* sprite);
    Color color() const { return mColor; }
    void setColor(Color c) { mColor = c; }
    Vec2 size() const { return mSize; }
    void setSize(Vec2 s) { mSize = s, mSizeSet = true; }
    bool flipX() const { return mFlipX; }
    void setFlipX(bool flip) { mFlipX = flip; }
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }

    void draw(DrawList& list) const override;

private:
    const Sprite* mSprite = nullptr;
    Color mColor;
    Vec2 mSize{1, 1};
    bool mSizeSet = false;
    bool mFlipX = false;
    int mSortingOrder = 0;
};

}  // namespace gb

#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace gb {

// Fits the game's logical screen into an output of any size: scaled uniformly, centred, bars on the sides left
// over. Both spaces are pixels with the origin top left, y down.
class Letterbox {
public:
    Letterbox(Vec2 logicalSize, Vec2 outputSize);

    float scale() const { return mScale; }
    Vec2 toOutput(Vec2 logical) const { return mOffset + logical * mScale; }
    Vec2 toLogical(Vec2 output) const { return (output - mOffset) / mScale; }
    // The picture's area in output pixels (x, y is its top-left corner).
    Rect viewport() const { return {mOffset.x, mOffset.y, mLogicalSize.x * mScale, mLogicalSize.y * mScale}; }

private:
    Vec2 mLogicalSize;
    float mScale = 1;
    Vec2 mOffset;
};

}  // namespace gb

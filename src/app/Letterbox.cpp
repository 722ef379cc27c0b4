/*
 * Takes the smaller of the two axis ratios, so the whole picture fits: 100 x 200 in 300 x 400
 * gives scale 2 and offset (50, 0).
 */
#include "app/Letterbox.h"

#include <algorithm>

namespace gb {

Letterbox::Letterbox(Vec2 logicalSize, Vec2 outputSize) : mLogicalSize(logicalSize) {
    // An empty size keeps the scale at 1, so toLogical does not divide by zero.
    if (logicalSize.x <= 0 || logicalSize.y <= 0 || outputSize.x <= 0 || outputSize.y <= 0) return;
    mScale = std::min(outputSize.x / logicalSize.x, outputSize.y / logicalSize.y);
    mOffset = (outputSize - logicalSize * mScale) / 2;
}

}  // namespace gb

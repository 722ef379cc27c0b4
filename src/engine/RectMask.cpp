/*
 * Finds the clip rectangle by walking from the object up to its root and narrowing the result at
 * each enabled mask.
 */
#include "engine/RectMask.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScreenSpace.h"

namespace gb {
namespace {
Rect intersect(const Rect& a, const Rect& b) {
    Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    // Rectangles that miss each other give zero size instead of a negative one: x 0..10 and 20..30
    // yield lo 20, hi 10, so width 0 at 20.
    return Rect::fromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}
}  // namespace

std::optional<Rect> RectMask::clipFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        RectMask* mask = o->getComponent<RectMask>();
        RectTransform* rt = o->rectTransform();
        if (!mask || !mask->isActiveAndEnabled() || !rt) continue;
        Rect bounds = ScreenSpace::worldBounds(*rt);
        // The first mask sets the clip, since an empty optional means unclipped, not an empty
        // area.
        clip = clip ? intersect(*clip, bounds) : bounds;
    }
    return clip;
}

}  // namespace gb

/*
 * Each setter stores its value and calls apply, which first has gather drop destroyed graphics and
 * add new ones, then rewrites every member from its remembered alpha and raycast flag. Working
 * from those stored values keeps repeated fades from compounding.
 */
#include "merge/FadeGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Tweens.h"

namespace gb {

void FadeGroup::setAlpha(float value) {
    mAlpha = std::clamp(value, 0.0f, 1.0f);
    apply();
}

void FadeGroup::setBlocksRaycasts(bool value) {
    mBlocksRaycasts = value;
    apply();
}

void FadeGroup::fadeTo(float to, float duration) {
    Tweens::floatTo(
        *this, [this] { return mAlpha; }, to, duration, [this](float value) { setAlpha(value); });
}

void FadeGroup::gather() {
    std::erase_if(mMembers, [](const Member& member) { return !member.graphic; });
    std::vector<Graphic*> graphics;
    gameObject().collectComponentsInChildren(graphics, true);
    for (Graphic* graphic : graphics) {
        const bool known = std::any_of(mMembers.begin(), mMembers.end(),
                                       [graphic](const Member& member) { return member.graphic.get() == graphic; });
        // Read before apply changes the graphic: an own alpha of 0.8 shows as 0.4 at group alpha
        // 0.5 and returns to 0.8 at 1.
        if (!known) mMembers.push_back({graphic, graphic->color().a, graphic->raycastTarget()});
    }
}

void FadeGroup::apply() {
    gather();
    for (const Member& member : mMembers) {
        Graphic& graphic = *member.graphic;
        graphic.setColor(graphic.color().withAlpha(member.alpha * mAlpha));
        graphic.setRaycastTarget(mBlocksRaycasts && member.raycastTarget);
    }
}

}  // namespace gb

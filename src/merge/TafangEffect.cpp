/*
 * Plays one effect from spawn to despawn: onSpawned records the starting state, and update feeds
 * show() a progress from 0 to 1.
 */
#include "merge/TafangEffect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"

namespace gb {

void TafangEffect::onSpawned() {
    // Opacities are read only while the list is empty: a finished effect has faded to 0, and
    // reading that on reuse would keep it invisible.
    if (mFaded.empty()) {
        std::vector<Graphic*> graphics;
        gameObject().collectComponentsInChildren(graphics, true);
        for (Graphic* g : graphics) mFaded.push_back({g, g->color().a});
        mImage = getComponent<Image>();
    }
    mElapsed = 0;
    // show() places the effect relative to this point, so a position set later is overwritten.
    if (RectTransform* rt = rectTransform()) mStart = rt->anchoredPosition();
    show(0);
}

void TafangEffect::update(float dt) {
    mElapsed += dt;
    // A duration of 0 or less ends the effect on its first update.
    if (duration > 0 && mElapsed < duration) {
        show(mElapsed / duration);
        return;
    }
    show(1);
    Engine::current().pools().despawn(&gameObject());
}

void TafangEffect::show(float progress) {
    if (!frames.empty() && mImage) {
        const auto last = static_cast<int>(frames.size()) - 1;
        // With 4 frames, progress 0.5 picks index 2; progress 1 gives 4, clamped to 3.
        mImage->setSprite(frames[static_cast<size_t>(std::clamp(static_cast<int>(progress * frames.size()), 0, last))]);
    }
    transform().setLocalScale(startScale + (endScale - startScale) * progress);
    if (RectTransform* rt = rectTransform()) rt->setAnchoredPosition(mStart + drift * progress);
    // Only the opacity fades: a colour given after the spawn (a critical hit's number) stays.
    const float left = 1 - progress;
    for (const Faded& faded : mFaded)
        if (Graphic* g = faded.graphic.get()) g->setColor(g->color().withAlpha(faded.alpha * left));
}

}  // namespace gb

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PoolListener.h"
#include "engine/Vec2.h"

namespace gb {

class Graphic;
class Image;
struct Sprite;

// A short pooled effect (hit spark, explosion, merge burst): each time it is spawned it grows from startScale to
// endScale, drifts by drift (anchored units) and fades out over duration, then goes back to the pool. An effect
// with frames shows them in turn on its own image, each for an equal share of the duration. It steps itself in
// update: an effect is spawned on most hits, and a tween each would cost more than the effect's own work.
class TafangEffect : public Component, public PoolListener {
public:
    float duration = 0.5f;
    float startScale = 0.5f;
    float endScale = 1.5f;
    Vec2 drift;
    std::vector<const Sprite*> frames;

    void onSpawned() override;
    void update(float dt) override;

private:
    void show(float progress);

    // Every graphic of the effect, with its opacity as built.
    struct Faded {
        Handle<Graphic> graphic;
        float alpha;
    };
    std::vector<Faded> mFaded;
    Handle<Image> mImage;  // shows the frames
    Vec2 mStart;
    float mElapsed = 0;
};

}  // namespace gb

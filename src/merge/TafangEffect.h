#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PoolListener.h"
#include "engine/Vec2.h"

namespace gb {

class Graphic;

// A short pooled effect (hit spark, explosion): each time it is spawned it grows from startScale to endScale,
// drifts by drift (anchored units) and fades out over duration, then goes back to the pool.
class TafangEffect : public Component, public PoolListener {
public:
    float duration = 0.5f;
    float startScale = 0.5f;
    float endScale = 1.5f;
    Vec2 drift;

    void onSpawned() override;

private:
    void show(float progress);

    std::vector<Handle<Graphic>> mGraphics;  // every graphic of the effect, with its colour as built
    std::vector<Color> mColors;
    Vec2 mStart;
};

}  // namespace gb

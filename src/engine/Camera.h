#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

// An orthographic camera: it shows orthographicSize world units above and below its position, plus a shake.
class Camera : public Component {
public:
    float orthographicSize() const { return mOrthographicSize; }
    void setOrthographicSize(float size) { mOrthographicSize = size; }

    // Starts a shake of the given amplitude (world units) that fades out over duration seconds.
    void shake(float amplitude, float duration);
    bool isShaking() const { return mShakeLeft > 0; }
    // Position plus the current shake offset: the centre of what is drawn.
    Vec2 viewCenter() const;
    // Screen pixels (origin top left, y down) and world units.
    Vec2 screenToWorld(Vec2 screen, Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;

    void update(float dt) override;
    void onEnable() override;
    void onDisable() override;

private:
    float mOrthographicSize = 5;
    float mShakeAmplitude = 0;
    float mShakeDuration = 0;
    float mShakeLeft = 0;
    Vec2 mShakeOffset;
};

}  // namespace gb

#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TweenHandle.h"

namespace gb {

class AudioSource;
class RectTransform;
class Text;

// The spinning skill reel of the celebration panels. The strip `move` holds the cells, one cell pitch
// (kCellPitch) apart from the top; it slides down, decelerating, and each time it has gone a pitch the cell
// that left the window at the bottom comes back on top. When it stops, its first cell is the one in the
// window: that cell's description is shown and only its button is enabled, so the reel picks the skill.
class ScrollLottery : public Component {
public:
    static constexpr float kCellPitch = 200;  // canvas units
    static constexpr float kStartSpeed = 30;  // world units per second
    static constexpr float kDeceleration = 10;

    bool isLeveleUp = true;  // descriptions from Skill::allSkills, else from carSkills
    Handle<RectTransform> move;
    float speed = kStartSpeed;
    Handle<Text> skillInfoText;
    Handle<AudioSource> audioSource;
    float lastSpeed = 1;

    // Whether the reel has stopped on its first cell.
    bool stopped() const { return mStopped; }
    // Spins the reel from the start again: full speed, strip at rest, description empty, rolling sound on.
    void Restart();

    void awake() override;
    void start() override { Restart(); }
    void update(float dt) override;

private:
    void Spin(float dt);
    void Settle(float dt);
    void Land();
    // Brings the cell below the window's bottom back on top and restarts the strip.
    void Wrap();

    bool mStopped = false;
    bool mFading = false;
    // The rolling sound's fade-out; a restart ends only these, not other tweens of the reel's object.
    TweenHandle mPitchFade;
    TweenHandle mVolumeFade;
};

}  // namespace gb

#pragma once

#include <string>
#include <vector>

#include "engine/AnimationEvent.h"
#include "engine/AnimationTrack.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

namespace gb {

// Keyed changes of one object over duration seconds, built in code. Only the tracks that have keys are
// applied: position is an offset added to the object's own local position, scale and rotation (degrees) are
// local values, tint and alpha go to the animator's colour target and sprite to its sprite target.
struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    AnimationTrack<Vec2> position;
    AnimationTrack<Vec2> scale;
    AnimationTrack<float> rotation;
    AnimationTrack<Color> tint;
    AnimationTrack<float> alpha;
    AnimationTrack<const Sprite*> sprite;

    // Events are kept in time order; a time outside 0..duration counts as the nearer end.
    AnimationClip& addEvent(float time, std::string method, std::string argument = {});
    const std::vector<AnimationEvent>& events() const { return mEvents; }

private:
    std::vector<AnimationEvent> mEvents;
};

}  // namespace gb

#pragma once

namespace gb {

// An engine service with work in the frame. Engine::step calls, in order: beginFrame (input), the components'
// update, animate (tweens, animators), simulate (trigger contacts), the components' lateUpdate, endFrame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void beginFrame(float /*dt*/) {}
    virtual void animate(float /*dt*/) {}
    virtual void simulate(float /*dt*/) {}
    virtual void endFrame() {}
};

}  // namespace gb

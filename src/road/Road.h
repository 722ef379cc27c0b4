#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class GameObject;

// The endless road: two 50-unit tiles leapfrogging ahead of the car, moved down each frame (frozen in PAUSE and
// RELIFE) by roadSpeed, 30 units per second at rest, faster with the endless difficulty, twice as fast during a
// speed-up.
class Road : public Component {
public:
    static constexpr float kTileLength = 50;

    // The road of the loaded battle, or null.
    static Road* Inst();

    void setRoadsTrans(GameObject* first, GameObject* second) { mRoadsTrans = {first, second}; }
    int roadIndex() const { return mRoadIndex; }
    float speed() const { return mSpeed; }
    // The distance the road moved this frame, world units.
    float roadSpeed() const { return mRoadSpeed; }

    void update(float dt) override;

private:
    std::array<Handle<GameObject>, 2> mRoadsTrans;
    int mRoadIndex = 0;
    float mSpeed = 0;
    float mRoadSpeed = 0;
};

}  // namespace gb

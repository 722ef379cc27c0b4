#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Image;
class RectTransform;
struct Sprite;

// The level's progress bar: the car marker climbs with the distance driven, the first-star mark lights at the
// level's first-star distance, and at the level's distance the finish lights and the bosses are called (run
// state BOSS). Moves only in GAMING; does nothing in the endless war.
class DistanceManager : public Component {
public:
    static constexpr float kBarLength = 1280;

    void setWidgets(RectTransform* firstStar, RectTransform* finish, RectTransform* carTarget,
                    const Sprite* activeStar);
    float totaldis() const { return mTotaldis; }
    float firstStarDis() const { return mFirstStarDis; }
    bool isFirsStarActive() const { return mIsFirsStarActive; }

    void start() override;
    void update(float dt) override;

private:
    void Light(RectTransform* mark);

    std::array<Handle<RectTransform>, 2> mStars;
    Handle<RectTransform> mCarTarget;
    const Sprite* mActiveStar = nullptr;
    float mTotaldis = 0;
    float mFirstStarDis = 0;
    bool mIsFirsStarActive = false;
    bool mIsLevel = false;
};

}  // namespace gb

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Image;
class Text;
struct Sprite;

// The level result: the stars earned now or before (stored per level), the coins paid, the distance and
// the score. Does nothing in the endless war.
class GameOverWindow : public Component {
public:
    static constexpr int kStars = 3;

    const Sprite* activtStar = nullptr;
    std::vector<Handle<Image>> starImages;
    Handle<Text> moneyCount;
    Handle<Text> distanceCount;
    Handle<Text> score;

    void ClickRetry();
    void ClickMain();

    void start() override;

    // Stars earned on this level, before or now (0..3).
    int stars() const { return mStars; }

private:
    // Reads and, when newly earned, stores the three stars of the level.
    int EarnStars(float distance);

    int mStars = 0;
};

}  // namespace gb

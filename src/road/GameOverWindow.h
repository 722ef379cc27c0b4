#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Image;
class Text;
struct Sprite;

// The level result: whether the level was won or lost, the stars (stored per level) telling those earned by this
// run from those the level held before, the coins paid, the distance as the display showed it, and the score.
// Does nothing in the endless war.
class GameOverWindow : public Component {
public:
    static constexpr int kStars = 3;

    // How a star reads.
    enum class StarState { None, Held, Earned };

    const Sprite* activtStar = nullptr;
    std::vector<Handle<Image>> starImages;
    // Under each star: "earned" for this run's, "owned" for one held before, nothing otherwise.
    std::vector<Handle<Text>> starCaptions;
    Handle<Text> title;
    Handle<Text> moneyCount;
    Handle<Text> distanceCount;
    Handle<Text> score;

    void ClickRetry();
    void ClickMain();

    void start() override;

    // Stars earned on this level, before or now (0..3).
    int stars() const { return mStars; }
    StarState starState(int star) const { return mStarStates[static_cast<size_t>(star - 1)]; }

private:
    // Reads and, when newly earned, stores the three stars of the level.
    int EarnStars(float distance);
    void ShowStars();

    int mStars = 0;
    StarState mStarStates[kStars] = {StarState::None, StarState::None, StarState::None};
};

}  // namespace gb

#pragma once

#include "autoplay/RoadSight.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace gb {

class AutoPlayHands;
class StoredSettings;

// Plays one road run the way a player does, from the start screen and back to it: opens the road menu, reads
// the lives, picks the furthest level reached with the map's chapter and level buttons, drives the run (steered
// by RoadSteering, or not at all), takes the free revive (the video, or the simple window's continue) and
// declines the paid one (diamonds), leaves the result or summary window for the menu and goes home.
class RoadRunPlayer {
public:
    struct Run {
        bool played = false;  // the battle opened
        bool ended = false;   // it ended in its result or summary window
        bool won = false;
        int level = 0;
        int pickups = 0;     // pickups that vanished on the car
        int coins = 0;       // what the menu's coin counter gained
        int spent = 0;       // coins spent on upgrades before the run
        int hits = 0;        // times the car's health fell
        double minutes = 0;  // time on the road
    };
    // A run still going after this long is left through the pause window.
    static constexpr double kMaxRunMinutes = 4;

    explicit RoadRunPlayer(AutoPlayHands& hands) : mHands(hands) {}

    // A player who keeps the finger off the road (the comparison for the steering).
    void setSteering(bool steering) { mSteering = steering; }
    // One run from the start screen; nothing is played without a life or when a screen does not open.
    Run play();

    // The level to play: one past the highest level won (its third star), at least the map's active level,
    // within the levels of the table.
    static int furthestLevel(const StoredSettings& settings, int levelCount);

private:
    bool openMenu();
    bool startLevel(int level);
    // Spends the road coins on the car's main gun and armour, the cheaper first, while they are affordable.
    void buyUpgrades();
    void drive(Run& run);
    // One look at the road and one frame of the finger.
    void steer(Vec2& target);
    // The revive window: its free option once, then giving up.
    void revive(GameObject& window);
    void watchVideo();
    // Leaves the run for the menu (through the pause window when it has not ended).
    bool leaveRun(bool ended);
    void goHome();
    // A number shown on a menu label (the lives' "3/5" reads 3); 0 without one.
    int menuNumber(const char* path);
    int menuNumber(const std::string& path) { return menuNumber(path.c_str()); }
    // after - before, held within int (a hostile wallet may sit at either end of its range).
    static int gained(int before, int after);
    bool waitForScene(const char* name);

    AutoPlayHands& mHands;
    RoadSight mSight;
    Handle<GameObject> mVideoTried;
    bool mSteering = true;
};

}  // namespace gb

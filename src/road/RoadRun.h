#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "engine/Vec2.h"

namespace gb {

class GameObject;

// The numbers of a run that the end-of-run windows read from the head-up display, and the revive allowances.
struct RunNumbers {
    int coinCount = 0;
    int score = 0;
    float distance = 0;
    float times = 0;
    int movieRelifeCount = 1;
    int diamondRelifeCount = 2;
    int continueMatchIndex = 0;
};

// How enemies and end-of-run windows reach the player car, the road, the pickups and the head-up display.
// The battle scene's owners fill the hooks; each missing hook has a harmless default (nothing frozen, no
// player car, a still road, nothing to apply), so enemies also run on their own.
class RoadRun {
public:
    struct Hooks {
        std::function<bool()> frozen;                                    // run state PAUSE or RELIFE
        std::function<bool()> spawning;                                  // run state GAMING or INVINCIBLE
        std::function<bool()> won;                                       // run state SUCCESS
        std::function<std::optional<Vec2>()> heroPosition;               // null: no player car
        std::function<float()> roadSpeed;                                // the road's move of this frame
        std::function<void(int)> addScore;                               // the head-up display's score
        std::function<void()> bossDestroyed;                             // run state := SUCCESS
        std::function<void(GameObject&)> bounce;                         // a dropped pickup starts its hop
        std::function<std::optional<int>(GameObject&)> heroBulletPower;  // power of a player's bullet
        std::function<void(GameObject&)> scrollWithRoad;                 // an obstacle moves with the road
        std::function<void()> revive;                                    // car shown and armed, GAMING, speed-up
        std::function<void()> heroReLive;                                // health to maximum
        std::function<void()> gameOver;                                  // run state := GAMEOVER
        std::function<GameObject*()> hud;                                // the head-up display's object
        std::function<RunNumbers*()> numbers;                            // the run's numbers, null without a run
        std::function<float()> viewTop;  // world y of the display's top bar's lower edge: threats stay below it
    };
    static Hooks& hooks();

    static bool Frozen() { return call(hooks().frozen, false); }
    static bool Spawning() { return call(hooks().spawning, true); }
    static bool Won() { return call(hooks().won, false); }
    static std::optional<Vec2> HeroPosition() { return call(hooks().heroPosition, std::optional<Vec2>{}); }
    static float RoadSpeed() { return call(hooks().roadSpeed, 0.0f); }
    static std::optional<int> HeroBulletPower(GameObject& bullet) {
        return call(hooks().heroBulletPower, std::optional<int>{}, bullet);
    }
    static GameObject* Hud() { return call(hooks().hud, static_cast<GameObject*>(nullptr)); }
    static RunNumbers* Numbers() { return call(hooks().numbers, static_cast<RunNumbers*>(nullptr)); }
    // Everything above this world height is hidden by the display's top bar (no display: nothing is).
    static float ViewTop() { return call(hooks().viewTop, std::numeric_limits<float>::max()); }
    // Highest centre height that keeps an object of the half height below the top bar.
    static float HighestInView(float halfHeight) { return ViewTop() - halfHeight; }
    static void AddScore(int amount) { run(hooks().addScore, amount); }
    static void BossDestroyed() { run(hooks().bossDestroyed); }
    static void Bounce(GameObject& pickup) { run(hooks().bounce, pickup); }
    static void ScrollWithRoad(GameObject& obstacle) { run(hooks().scrollWithRoad, obstacle); }
    static void Revive() { run(hooks().revive); }
    static void HeroReLive() { run(hooks().heroReLive); }
    static void GameOver() { run(hooks().gameOver); }

private:
    template <class R, class... Args>
    static R call(const std::function<R(Args...)>& hook, R fallback, auto&&... args) {
        return hook ? hook(args...) : fallback;
    }
    template <class... Args>
    static void run(const std::function<void(Args...)>& hook, auto&&... args) {
        if (hook) hook(args...);
    }
};

}  // namespace gb

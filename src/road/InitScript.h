#pragma once

#include <string>

#include "core/ChangeSignal.h"
#include "engine/Component.h"

namespace gb {

class SceneManager;

// The lives keeper: the current lives and their cap for the whole process, loaded from and saved to the stored
// settings ("Lifes", "MaxLife", "Gems", "RestLifeTimer", "DateOfExit"). One keeper object lives across scene
// loads; it carries the refill timer (LIFESAddCounter), the one place where time turns into lives.
class InitScript : public Component {
public:
    // The keeper of the loaded scenes, or null.
    static InitScript* Instance();
    // The keeper, created (kept across scene loads, with its refill timer) when there is none.
    static InitScript& Ensure(SceneManager& scenes);

    static int Lifes() { return sState.lifes; }
    // Stores and flushes the lives (never below 0) and tells the listeners.
    static void setLifes(int lifes);
    // The cap; 5 before the keeper has loaded.
    static int CapOfLife() { return sState.capOfLife; }
    static int Gems() { return sState.gems; }
    // Seconds until the next life; 0 while the lives are at the cap.
    static float RestLifeTimer() { return sState.restLifeTimer; }
    static void setRestLifeTimer(float seconds) { sState.restLifeTimer = seconds; }
    // The last refill read-out ("mm:ss").
    static const std::string& timeForReps() { return sState.timeForReps; }
    static void setTimeForReps(std::string text) { sState.timeForReps = std::move(text); }
    // Raised with the new lives whenever they change.
    static ChangeSignal<int>& lifesChanged() { return sState.lifesChanged; }

    // Spends `count` lives and returns true; without enough lives opens the life tip ("UI/LifeTip") and returns
    // false, the lives unchanged.
    static bool SpendLife(int count);
    // Stores the refill timer and the current date as "DateOfExit", then flushes.
    static void SaveTimer();

    // Writes the first-start lives when the profile has none and the build's fixed language, then loads.
    void awake() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;

private:
    struct State {
        int lifes = 0;
        int capOfLife = 5;
        int gems = 0;
        float restLifeTimer = 0;
        std::string timeForReps;
        ChangeSignal<int> lifesChanged;
    };

    static void Load();
    static void Save();

    static State sState;
};

}  // namespace gb

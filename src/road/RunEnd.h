#pragma once

#include <string_view>

namespace gb {

class GameObject;

// The steps every end-of-run window shares: one result window per run, for the mode being played; the run's
// coins paid once; retry in the same mode; back to the menu.
class RunEnd {
public:
    static constexpr std::string_view kBattleScene = "001";
    static constexpr std::string_view kMenuScene = "Main";
    static constexpr const char* kResultWindow = "UI/GameOver";
    static constexpr const char* kSummaryWindow = "UI/EndLessSummary";

    // Instantiates a window template under the head-up display (the battle canvas without one).
    static GameObject* OpenWindow(const char* templatePath);
    // The summary in the endless war, the level result otherwise; the window already open when the run has
    // one.
    static GameObject* OpenResult();
    // Run state GAMEOVER, then the mode's result.
    static GameObject* GiveUp();
    // Adds coins to the profile and the coin counter and reports the sub-mode's end, the reward and the balance
    // change from `window` ("summary", "result") to analytics; false (nothing paid) when this run has paid already.
    static bool PayCoins(int coins, const char* window);
    // The analytics sub-mode of every road battle.
    static constexpr const char* kSubMode = "ENDLESS";
    // Loads the battle again in the mode just played.
    static void Retry();
    // Loads the menu on the given page (1 play, 2 upgrades) behind the loading cover.
    static void ToMenu(int mainUIIndex);
};

}  // namespace gb

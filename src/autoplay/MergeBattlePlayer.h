#pragma once

namespace gb {

class AutoPlayHands;
class TafangAICar;
class TafangUIManager;

// Plays the battle strip: a kill pays the enemy's full health and a barrage removes the others unpaid, so fire
// spread over many enemies earns little. The player taps the enemy with the least health left, which turns
// every war car onto it, and taps the next one once it is gone.
class MergeBattlePlayer {
public:
    explicit MergeBattlePlayer(AutoPlayHands& hands) : mHands(hands) {}

    // Makes one move; false when the war cars already aim at the right enemy, there is none, or the tap did not
    // reach it.
    bool act();

private:
    static TafangAICar* weakestEnemy(TafangUIManager& manager);
    static bool allAimAt(TafangUIManager& manager, const TafangAICar& enemy);

    AutoPlayHands& mHands;
};

}  // namespace gb

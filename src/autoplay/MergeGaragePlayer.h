#pragma once

namespace gb {

class AutoPlayHands;
class Door;
class TafangUIManager;

// Plays the garage of the merge mode: follows the tutorial's hand on a fresh profile, then opens boxes,
// merges pairs (calling a car back from battle to merge it), buys cars, keeps the battle strip manned and,
// when the garage is jammed, sells its lowest car.
class MergeGaragePlayer {
public:
    explicit MergeGaragePlayer(AutoPlayHands& hands) : mHands(hands) {}

    // Makes one move; false when there was nothing to do.
    bool act();

private:
    bool playStudy(TafangUIManager& manager, int step);
    bool openBox(TafangUIManager& manager);
    bool merge(TafangUIManager& manager);
    // A car in battle with a twin in the garage comes back.
    bool recallTwin(TafangUIManager& manager);
    bool recallLowest(TafangUIManager& manager);
    bool buy(TafangUIManager& manager);
    // The strongest garage car without a twin goes to battle, two slots kept for buying pairs.
    bool sendToBattle(TafangUIManager& manager, bool keepSlot);
    // A full garage with money to spend and no merge in sight loses its lowest car.
    bool unjam(TafangUIManager& manager);

    bool drag(Door& from, Door& to);
    static Door* garageCar(TafangUIManager& manager, bool strongest);

    AutoPlayHands& mHands;
};

}  // namespace gb

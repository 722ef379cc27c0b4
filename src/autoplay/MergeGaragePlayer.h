#pragma once

#include "autoplay/MergeCarOffers.h"
#include "autoplay/MergeShopPlayer.h"
#include "merge/Door.h"

namespace gb {

class AutoPlayHands;
class TafangUIManager;

// Plays the garage of the merge mode: follows the tutorial's hand on a fresh profile, then opens boxes,
// merges pairs (calling a car back from battle to merge it), buys the car MergeCarChoice picks (through the
// shop when the build button builds another), keeps every battle place manned with the strongest cars and,
// when the garage is jammed, sells its lowest car.
class MergeGaragePlayer {
public:
    explicit MergeGaragePlayer(AutoPlayHands& hands) : mHands(hands), mShop(hands) {}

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
    // The strongest garage car goes to battle while there is a free place.
    bool sendToBattle(TafangUIManager& manager);
    // A full strip makes way for a stronger garage car: its weakest car comes back.
    bool strengthenStrip(TafangUIManager& manager);
    // A full garage with no merge in sight and money for a car as strong as its lowest one sells that car.
    bool unjam(TafangUIManager& manager);

    bool drag(Door& from, Door& to);
    // The strongest or weakest car of the slots of a type (garage cars or cars in battle).
    static Door* find(TafangUIManager& manager, Door::DoorType type, bool strongest);

    AutoPlayHands& mHands;
    MergeShopPlayer mShop;
    MergeCarOffers mOffers;
};

}  // namespace gb

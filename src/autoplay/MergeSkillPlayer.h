#pragma once

#include "autoplay/MergeShopPlayer.h"

namespace gb {

class AutoPlayHands;
class TafangUIManager;

// Spends the merge mode's diamonds the way a sensible player does: on the cheapest useful skill it can pay for
// (first levels are cheapest before the build button moves to dearer cars; garage slots and battle places go
// first among equal prices), and switches the speed boost on again, for a video, whenever it has run out.
class MergeSkillPlayer {
public:
    explicit MergeSkillPlayer(AutoPlayHands& hands) : mHands(hands), mShop(hands) {}

    // Makes one move; false when there was nothing to do.
    bool act();

private:
    // The skill to buy now, or -1.
    static int wantedSkill(TafangUIManager& manager);
    bool boost(TafangUIManager& manager);

    AutoPlayHands& mHands;
    MergeShopPlayer mShop;
};

}  // namespace gb

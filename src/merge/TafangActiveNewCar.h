#pragma once

#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "merge/TafangCelebration.h"
#include "services/AdRewardTarget.h"

namespace gb {

class Button;
class FadeGroup;
class Image;
class RectTransform;
class Text;

// Celebrates a car id reached for the first time: shows the two merged cars and the new one, pays coins and
// diamonds (doubled for a rewarded video) and lets the player win one per-car skill for the new car from a
// reel of nine. It carries the tutorial's merge steps. The battle strip is paused while it is open.
class TafangActiveNewCar : public TafangCelebration, public AdRewardTarget {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangActiveNewCar";

    std::vector<Handle<Button>> skills;  // the reel's cells
    Handle<Image> OldCarImage01, OldCarImage02, NewCarImage;
    Handle<FadeGroup> Rewards;
    Handle<Text> CoinRewardText, DiamondRewardText;
    Handle<Button> ClamDoubleButton;
    Handle<Text> ClamButtonText;  // label of the claim button
    Handle<Image> Skills;         // the reel, faded in by GetSkill
    Handle<Text> SeletText;
    Handle<Image> SkillReward;
    Handle<RectTransform> window;  // the panel's dialog, lit by the tutorial

    // Reveals the reel; the panel's opening animation calls it.
    void GetSkill();
    void DoubleActiveCarRewardSuccess();

    ADS adPlacement() const override { return ADS::DOUBLEACTIVECAR; }
    void AdSuccess() override { DoubleActiveCarRewardSuccess(); }

    void awake() override;
    void onShow() override;
    // A panel still open when the game quits gives the new car skill 1, unless the player has picked one.
    void onApplicationQuit() override;

private:
    static const Sprite* Icon(int skillID);
    void Pick(int skillID);
    void ClickDouble();
    void Claim();
    // Tutorial step 1 is done once either button claims.
    static void FinishMergeStep();
};

}  // namespace gb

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
class Text;

// Celebrates a new experience level: pays coins and diamonds (doubled for a rewarded video) and lets the
// player win one mode-wide skill from a spinning reel of nine. The battle strip is paused while it is open.
class TafangLevelUp : public TafangCelebration, public AdRewardTarget {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangLevelUp";
    // The mode-wide skills without a limit; they fill the reel once fewer than nine others remain.
    static const std::vector<int> kUnlimitedSkills;

    std::vector<Handle<Button>> skills;  // the reel's cells
    Handle<Text> LVText;
    Handle<Image> Skills;  // the reel
    Handle<Text> SkillText;
    Handle<FadeGroup> Rewards;
    Handle<Button> DoubleClamButton;
    Handle<Text> ClamText;  // label of the claim button
    Handle<Text> CoinRewardText, DiamondRewardText;
    Handle<Image> NewSkill;

    // The mode-wide skills not at their limit, in id order.
    static std::vector<int> Candidates();

    void DoubleLevelUpRewardSuccess() { PayRewards(2); }

    ADS adPlacement() const override { return ADS::DOUBLELEVELUP; }
    void AdSuccess() override { DoubleLevelUpRewardSuccess(); }

    void awake() override;
    void onShow() override;
    // A panel still open when the game quits grants skill 0, so the reward on screen is not lost.
    void onApplicationQuit() override;

private:
    static const Sprite* Icon(int skillID);
    void Pick(int skillID);
};

}  // namespace gb

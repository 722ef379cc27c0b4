#include "autoplay/MergeSkillPlayer.h"

#include "autoplay/AutoPlayHands.h"
#include "core/ComputeStringInt.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "merge/Skill.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr const char* kSpeedButton = "Canvas/BottomBar/Speed";
// In order of worth: garage slots, battle places, coins, experience, damage, critical hits, fire rate. Offline
// reward, scrap value and the 1 % discount are not worth the diamonds.
constexpr int kWorth[] = {0, 1, 3, 2, 4, 6, 5, 10};

}  // namespace

bool MergeSkillPlayer::act() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager || manager->studyIndex() < manager->endStudyIndex) return false;
    const int skill = wantedSkill(*manager);
    return (skill >= 0 && mShop.buySkill(skill)) || boost(*manager);
}

int MergeSkillPlayer::wantedSkill(TafangUIManager& manager) {
    const Skill& skills = DataInst<Skill>::Inst();
    int wanted = -1;
    ComputeStringInt cheapest;  // price of the skill wanted
    for (int skill : kWorth) {
        if (skills.isSkillMax(skill)) continue;
        const std::string price = manager.GetSkillDiamond(skill)[0];
        if (!manager.IsCanBuyDiamond(price)) continue;
        if (wanted < 0 || ComputeStringInt(price) < cheapest) wanted = skill, cheapest = ComputeStringInt(price);
    }
    return wanted;
}

bool MergeSkillPlayer::boost(TafangUIManager& manager) {
    return !manager.isSpeed() && mHands.tap(kSpeedButton);
}

}  // namespace gb

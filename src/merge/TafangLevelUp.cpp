/*
 * Runs the level-up panel: onShow pauses play, shows the rewards and fills the reel, and a click
 * on a cell leads to Pick, which grants the skill and reveals it. The rewards are hidden at first
 * and handed to RevealSkill with the result. They are then paid once over by the claim button or
 * twice over after the video.
 */
#include "merge/TafangLevelUp.h"

#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "merge/FadeGroup.h"
#include "merge/ScrollLottery.h"
#include "merge/Skill.h"
#include "merge/SkillDraw.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"
#include "services/AdsTest.h"

namespace gb {

const std::vector<int> TafangLevelUp::kUnlimitedSkills = {2, 3, 4, 5, 7};

std::vector<int> TafangLevelUp::Candidates() {
    const Skill& registry = DataInst<Skill>::Inst();
    std::vector<int> ids;
    for (const auto& [id, entry] : registry.allSkills)
        if (!registry.isSkillMax(id)) ids.push_back(id);
    return ids;
}

// Returns null for an id missing from the skill table, so a caller must accept a cell without a
// picture.
const Sprite* TafangLevelUp::Icon(int skillID) {
    const auto& table = DataInst<Skill>::Inst().allSkills;
    const auto entry = table.find(skillID);
    return entry != table.end() ? UserInfo::GetAllSkillSprite(entry->second[0]) : nullptr;
}

void TafangLevelUp::awake() {
    TafangButton::Bind(DoubleClamButton.get(), *this, [] { AdsTest::WatchLeveUpRewardAD(); });
    TafangButton::Bind(ButtonOf(ClamText.get()), *this, [this] { PayRewards(1); });
}

void TafangLevelUp::onShow() {
    Pause();
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    // Without a manager the panel still opens, showing level 1.
    const int level = manager ? manager->expLV() : 1;
    if (LVText) LVText->setText(std::to_string(level));
    ShowRewards(std::to_string(level), CoinRewardText.get(), DiamondRewardText.get());
    if (NewSkill) NewSkill->gameObject().setActive(false);
    HideRewards(Rewards.get());
    // Cleared on each show, or the pick from an earlier level would block this one.
    mPicked = false;
    // Skills at their limit are left out of the draw, and the unlimited ones top it up to nine.
    const std::vector<int> ids = SkillDraw::Nine(Candidates(), kUnlimitedSkills, Engine::current().random());
    FillReel(skills, ids, Icon, [this](int id) { Pick(id); });
    if (!Skills) return;
    Skills->gameObject().setActive(true);
    if (auto* reel = Skills->getComponent<ScrollLottery>()) reel->Restart();
}

void TafangLevelUp::Pick(int skillID) {
    // One level grants one skill: further clicks on the reel's cells are ignored until the next
    // onShow.
    if (mPicked) return;
    mPicked = true;
    DataInst<Skill>::Inst().SetALLSkill(skillID);
    SoundManager::Play(SoundManager::AudioClips::getCarSkill);
    RevealSkill(Skills.get(), NewSkill.get(), Icon(skillID), SkillText.get(), Rewards.get());
}

void TafangLevelUp::onApplicationQuit() {
    DataInst<Skill>::Inst().SetALLSkill(0);
}

}  // namespace gb

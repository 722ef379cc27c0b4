/*
 * Carries out the steps that celebration panels share: pausing the strip, working out and paying
 * rewards, and filling and revealing the reel. ShowRewards has to run before PayRewards, which
 * multiplies the amounts stored by it. Open panels are counted in one static counter, so the pause
 * flag is cleared only when the count is back at zero.
 */
#include "merge/TafangCelebration.h"

#include "core/ComputeStringInt.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "merge/FadeGroup.h"
#include "merge/SkillItem.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr float kRewardFade = 1;

}  // namespace

void TafangCelebration::Pause() {
    // Counts this panel once, however often Pause is called before the next SetPause.
    if (!mShown) ++sShown;
    mShown = true;
    DataInst<UserInfo>::Inst().isPause = true;
}

void TafangCelebration::SetPause() {
    // Hiding, closing and destroying all come here, and mShown lets only the first of them lower
    // the count. With two panels open, releasing one leaves the count at 1 and the strip paused.
    if (mShown) --sShown;
    mShown = false;
    if (sShown == 0) DataInst<UserInfo>::Inst().isPause = false;
}

void TafangCelebration::ShowRewards(const std::string& diamonds, Text* coinText, Text* diamondText) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) {
        Log::error("TafangCelebration: no merge controller; no rewards");
        return;
    }
    // At level 3 the formula gives 4 x 50 x 3 = 600 coins.
    const int level = manager->expLV();
    coinReward = (manager->doublePower(level) * ComputeStringInt(50) * ComputeStringInt(level)).ToString();
    diamondReward = ComputeStringInt(diamonds).ToString();
    if (coinText) coinText->setText("X" + NumberTool::NumFormat(coinReward));
    if (diamondText) diamondText->setText("X" + NumberTool::NumFormat(diamondReward));
}

// A factor of 2 turns 600 stored coins into 1200. The panel closes even when there is no
// controller to pay into.
void TafangCelebration::PayRewards(int factor) {
    if (TafangUIManager* manager = GameInst<TafangUIManager>::Inst()) {
        manager->AddCoin(ComputeStringInt(coinReward) * ComputeStringInt(factor));
        manager->AddDiamond(ComputeStringInt(diamondReward) * ComputeStringInt(factor));
    }
    close();
}

void TafangCelebration::FillReel(const std::vector<Handle<Button>>& cells, const std::vector<int>& ids,
                                 const std::function<const Sprite*(int)>& icon, const std::function<void(int)>& pick) {
    for (size_t i = 0; i < cells.size(); ++i) {
        Button* cell = cells[i].get();
        if (!cell) continue;
        // With nine cells and seven ids, cells 0 to 6 are shown and 7 and 8 are hidden and
        // skipped.
        cell->gameObject().setActive(i < ids.size());
        if (i >= ids.size()) continue;
        const int id = ids[i];
        if (auto* image = cell->getComponent<Image>()) image->setSprite(icon(id));
        if (auto* item = cell->getComponent<SkillItem>()) item->skillID = id;
        // Without this, refilling the reel would leave the earlier pick on the cell and one tap
        // would grant both.
        cell->onClick().removeAllListeners();
        cell->onClick().addListener([pick, id] { pick(id); });
        cell->setInteractable(false);
    }
}

void TafangCelebration::RevealSkill(Image* reel, Image* won, const Sprite* icon, Text* label, FadeGroup* rewards) {
    if (reel) reel->gameObject().setActive(false);
    if (won) {
        won->gameObject().setActive(true);
        won->setSprite(icon);
    }
    if (label) label->setText(GetLanguage::Text(GetLanguage::LanguageTextEnum::newSkillWon, "恭喜获得新技能"));
    if (rewards) {
        // Taps are accepted from the start of the fade, not after it.
        rewards->setBlocksRaycasts(true);
        rewards->fadeTo(1, kRewardFade);
    }
}

void TafangCelebration::HideRewards(FadeGroup* rewards) {
    if (!rewards) return;
    rewards->setAlpha(0);
    rewards->setBlocksRaycasts(false);
}

Button* TafangCelebration::ButtonOf(Text* label) {
    return label ? label->gameObject().getComponentInParent<Button>() : nullptr;
}

}  // namespace gb

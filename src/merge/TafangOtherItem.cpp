/*
 * Fills one skill row and sells levels from it. Price and level come from the controller through
 * needMoney as a pair of strings; Init shows them and binds the button to Buy. Buy checks and
 * spends the diamonds, stores the doubled price, updates the skill and refreshes the labels
 * itself. The row destroys its own object once the skill is at its limit.
 */
#include "merge/TafangOtherItem.h"

#include "core/ComputeStringFloat.h"
#include "core/GameInst.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "merge/Skill.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"

namespace gb {

std::array<std::string, 2> TafangOtherItem::needMoney() const {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) {
        Log::error("TafangOtherItem: no merge controller; skill " + std::to_string(skillID) + " has no price");
        return {"0", "0"};
    }
    return manager->GetSkillDiamond(skillID);
}

void TafangOtherItem::Init() {
    SetNeedMoneyColor();
    const auto price = needMoney();
    if (needMoneyText) needMoneyText->setText("X" + NumberTool::NumFormat(price[0]));
    const Skill& skill = DataInst<Skill>::Inst();
    const auto entry = skill.allSkills.find(skillID);
    // An id that allSkills lacks keeps the icon and description the row already has; price, level
    // and button are still set up.
    if (entry != skill.allSkills.end()) {
        if (infoText) infoText->setText(Skill::Info(entry->second));
        if (skillImage) skillImage->setSprite(UserInfo::GetAllSkillSprite(entry->second[0]));
    }
    TafangButton::Bind(buyButton.get(), *this, [this] { Buy(); });
    if (lvText) lvText->setText("LV " + price[1]);
}

void TafangOtherItem::SetNeedMoneyColor() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    // Without a controller the price counts as not covered and turns red.
    const bool affordable = manager && manager->IsCanBuyDiamond(needMoney()[0]);
    if (needMoneyText) needMoneyText->setColor(affordable ? Color::white() : Color::red());
}

void TafangOtherItem::Buy() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return;
    const auto [price, level] = needMoney();
    // A red price does not disable the button, so the balance is checked again at each tap.
    if (!manager->IsCanBuyDiamond(price)) {
        manager->SetGameTip(TafangUIManager::TipInfo::NODIAMOND);
        return;
    }
    manager->SpendDiamond(price);
    // Doubles the price just charged, read into a local before the spend: 10 becomes 20.
    const std::string newPrice = (ComputeStringFloat(price) * ComputeStringFloat(2)).IntPart();
    Engine::current().settings().setString(UserInfo::NeedSkillDiamondKey(skillID), newPrice + "_" + level);
    DataInst<Skill>::Inst().SetALLSkill(skillID);
    SetNeedMoneyColor();  // the spend above coloured the old price
    if (lvText) lvText->setText("LV " + (ComputeStringInt(level) + ComputeStringInt(1)).ToString());
    if (needMoneyText) needMoneyText->setText("X" + NumberTool::NumFormat(newPrice));
    // Has to stay last: it may destroy the object this row belongs to, so the labels are updated
    // first.
    RemoveIfMax();
}

void TafangOtherItem::RemoveIfMax() {
    if (DataInst<Skill>::Inst().isSkillMax(skillID)) GameObject::destroy(&gameObject());
}

}  // namespace gb

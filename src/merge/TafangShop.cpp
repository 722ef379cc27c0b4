/*
 * Fills and switches the two tabs of the shop panel. Each show selects the car tab, then ShowCars
 * and ShowSkills go through their lists, get a row object for each entry from Row, give it its id
 * and let the row's component set itself up. Rows are reused between shows, so a row may stand for
 * a different skill than before.
 */
#include "merge/TafangShop.h"

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "merge/Skill.h"
#include "merge/TafangButton.h"
#include "merge/TafangCarItem.h"
#include "merge/TafangOtherItem.h"

namespace gb {
namespace {

// Calls one method on each child that carries an Item component; other children are skipped, and a
// missing parent means nothing to do.
template <class Item>
void forEachRow(RectTransform* parent, void (Item::*action)()) {
    if (!parent) return;
    for (const auto& child : parent->gameObject().children())
        if (Item* item = child->getComponent<Item>()) (item->*action)();
}

void setTabLook(Button* tab, const Sprite* sprite) {
    if (!tab) return;
    if (auto* image = tab->getComponent<Image>()) image->setSprite(sprite);
}

}  // namespace

// Keeps the flag, the tab sprites and the visible list in step. Sprite 0 is the selected look, so
// the chosen tab takes index 0 and the other takes 1.
void TafangShop::setIsCar(bool value) {
    mIsCar = value;
    setTabLook(CarButton.get(), buttonSprites[value ? 0 : 1]);
    setTabLook(OtherButton.get(), buttonSprites[value ? 1 : 0]);
    if (Car) Car->setActive(value);
    if (Other) Other->setActive(!value);
}

void TafangShop::SetMoneyColor() {
    forEachRow(CarItemParent.get(), &TafangCarItem::SetNeedMoneyColor);
}

void TafangShop::SetDiamondColor() {
    forEachRow(OtherItemParent.get(), &TafangOtherItem::SetNeedMoneyColor);
}

void TafangShop::onInit(const std::any& /*data*/) {
    TafangButton::Bind(CloseButton.get(), *this, [this] { close(); });
    TafangButton::Bind(CarButton.get(), *this, [this] { setIsCar(true); });
    TafangButton::Bind(OtherButton.get(), *this, [this] { setIsCar(false); });
}

void TafangShop::onShow() {
    setIsCar(true);
    ShowCars();
    ShowSkills();
}

// Adds at most one child per call, so callers must ask for indices in rising order without gaps.
GameObject* TafangShop::Row(RectTransform& parent, std::string_view path, int index) {
    GameObject& rows = parent.gameObject();
    if (index >= static_cast<int>(rows.childCount())) Engine::current().resources().instantiate(path, &rows, false);
    return rows.child(static_cast<size_t>(index));
}

void TafangShop::ShowCars() {
    if (!CarItemParent) return;
    const int activeCarID = Engine::current().settings().getInt(UserInfo::ACTIVECARID, 0);
    // Car ids start at 1 while rows start at 0: a stored value of 3 fills rows 0 to 2 with cars 1
    // to 3, and 0 leaves the loop without a row.
    for (int index = 0; index < activeCarID; ++index) {
        GameObject* row = Row(*CarItemParent, CarItem, index);
        TafangCarItem* item = row ? row->getComponent<TafangCarItem>() : nullptr;
        if (!item) {
            Log::error("TafangShop: car row " + std::to_string(index) + " has no TafangCarItem");
            return;
        }
        // The id goes in before Init(), because a reused row may still hold what an earlier show
        // gave it.
        item->carID = index + 1;
        row->setName("CarItem" + std::to_string(item->carID));
        item->Init();
    }
}

void TafangShop::ShowSkills() {
    if (!OtherItemParent) return;
    const Skill& skill = DataInst<Skill>::Inst();
    GameObject& rows = OtherItemParent->gameObject();
    int shown = 0;
    for (const auto& entry : skill.allSkills) {
        const int idx = entry.first;
        // Skipped skills don't advance shown, so the rows stay without gaps: if the second of
        // three skills is at its limit, the third takes row 1.
        if (skill.isSkillMax(idx)) continue;  // a skill at its limit has no row
        GameObject* row = Row(*OtherItemParent, kOtherItemPath, shown);
        TafangOtherItem* item = row ? row->getComponent<TafangOtherItem>() : nullptr;
        if (!item) {
            Log::error("TafangShop: skill row " + std::to_string(shown) + " has no TafangOtherItem");
            return;
        }
        ++shown;
        item->skillID = idx;
        row->setName("OtherItem" + std::to_string(idx));
        item->Init();
    }
    // Rows of skills that reached their limit since the last show.
    for (size_t i = static_cast<size_t>(shown); i < rows.childCount(); ++i) GameObject::destroy(rows.child(i));
}

}  // namespace gb

/*
 * Fills a shop row from the player's data and the merge controller, and carries out purchases. The
 * row stores no price: needMoney asks the controller each time, because buying can change it. Init
 * fills the labels and binds the button to Buy, which checks the money, creates the car and shows
 * the new price.
 */
#include "merge/TafangCarItem.h"

#include <cstdio>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {
using TextKey = GetLanguage::LanguageTextEnum;
}  // namespace

// Callers index the result directly, so the fallback without a controller also fills all three
// entries.
std::array<std::string, 3> TafangCarItem::needMoney() const {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) {
        Log::error("TafangCarItem: no merge controller; car " + std::to_string(carID) + " has no price");
        return {"0", "0", "0"};
    }
    return manager->GetCarMoney(carID);
}

void TafangCarItem::Init() {
    SetNeedMoneyColor();
    const auto price = needMoney();
    std::string power;
    bool isCrit = false;
    // Power fills both variables, but the row uses only the damage.
    DataInst<UserInfo>::Inst().Power(carID, power, isCrit);
    if (powerText)
        powerText->setText(GetLanguage::Format(TextKey::carPower, "伤害:{0}", {NumberTool::NumFormat(power)}));
    char interval[32];
    std::snprintf(interval, sizeof interval, "%.2f", DataInst<UserInfo>::Inst().shootSpeed(carID));
    if (shootSpeedText)
        shootSpeedText->setText(GetLanguage::Format(TextKey::carShootSpeed, "发射速度:{0}秒", {interval}));
    if (carImage) carImage->setSprite(UserInfo::GetCarSprite(std::to_string(carID)));
    TafangButton::Bind(buyButton.get(), *this, [this] { Buy(); });
    ShowPrice(price);
}

// Compares the money with the price to pay, entry 2, not the base price. Without a controller the
// label turns red.
void TafangCarItem::SetNeedMoneyColor() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    const bool affordable = manager && manager->IsCanBuyCoin(needMoney()[2]);
    if (needMoneyText) needMoneyText->setColor(affordable ? Color::white() : Color::red());
}

void TafangCarItem::Buy() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) return;
    // The same array serves the money check and CreateCar; the label is then filled from a fresh
    // query.
    const auto price = needMoney();
    if (!manager->IsCanBuyCoin(price[2])) return;
    manager->CreateCar(carID, price);
    ShowPrice(needMoney());
    manager->setCreatCarID(carID);
}

void TafangCarItem::ShowPrice(const std::array<std::string, 3>& price) {
    if (needMoneyText) needMoneyText->setText("X" + NumberTool::NumFormat(price[2]));
    if (lvText) lvText->setText("LV " + price[1]);
}

}  // namespace gb

#include "merge/TafangSpeed.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangSpeed::onInit(const std::any& /*data*/) {
    if (NeedDiamondText) NeedDiamondText->setText("X" + needDiamond);
    BindWatch(clamButton.get());
    TafangButton::Bind(clamDiamondButton.get(), *this, [this] { BuyWithDiamonds(); });
    TafangButton::Bind(ButtonOf(canelText.get()), *this, [this] { Cancel(); });
}

void TafangSpeed::BuyWithDiamonds() {
    TafangUIManager* manager = Manager();
    if (!manager) return;
    if (!manager->IsCanBuyDiamond(needDiamond)) {
        manager->SetGameTip(TafangUIManager::TipInfo::NODIAMOND);
        return;
    }
    manager->SpendDiamond(needDiamond);
    DoubleSpeedSuccess();
}

void TafangSpeed::Cancel() {
    close();
}

void TafangSpeed::DoubleSpeedSuccess() {
    if (TafangUIManager* manager = Manager()) manager->setIsSpeed(true);
    close();
}

}  // namespace gb

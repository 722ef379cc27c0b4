/*
 * Works out two payouts when the panel is set up and pays one of them later. onInit turns the
 * seconds away into coins, stores the plain reward and the video reward as decimal strings and
 * shows them. Claim and OfflineSuccess each add their stored string, recomputing nothing, and
 * close the panel.
 */
#include "merge/TafangOffline.h"

#include "core/ComputeStringFloat.h"
#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "merge/TafangButton.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangOffline::onInit(const std::any& /*data*/) {
    BindWatch(DoubleClamButton.get());
    TafangButton::Bind(ButtonOf(ClamText.get()), *this, [this] { Claim(); });
    TafangUIManager* manager = Manager();
    // The buttons are bound before this exit, so without a controller the claim still closes the
    // panel, with mReward left at "0".
    if (!manager) return;
    const int factor = Engine::current().random().range(5, 20);
    if (DoubleText)
        DoubleText->setText(
            GetLanguage::Format(GetLanguage::LanguageTextEnum::offlineFactor, "{0} 倍", {std::to_string(factor)}));
    const ComputeStringInt power = manager->doublePower(manager->expLV());
    const ComputeStringInt earned = ComputeStringInt(manager->timers().offlineCoinCount()) * power;
    const ComputeStringInt cap = ComputeStringInt(kMaxSeconds) * power;
    const ComputeStringInt capped = NumberTool::IsGreater(cap.ToString(), earned.ToString()) ? cap : earned;
    const float bonus = 1.0f + DataInst<UserInfo>::Inst().addOfflinePersent();
    // IntPart drops the fraction: 14401 coins at a bonus of 1.5 make 21601.5, stored as 21601. The
    // video factor below applies to this already cut amount, so a factor of 5 gives 108005.
    mReward = ComputeStringInt((ComputeStringFloat(capped.ToString()) * bonus).IntPart()).ToString();
    doubleReward = ComputeStringInt((ComputeStringFloat(mReward) * ComputeStringFloat(factor)).IntPart()).ToString();
    ShowLog(manager->timers().offlineCoinCount() + " s away: " + mReward + " coins, " + doubleReward +
            " with the video");
    if (MovieRewardText) MovieRewardText->setText(NumberTool::NumFormat(doubleReward));
    if (OfflineTimeText) OfflineTimeText->setText(manager->timers().tatalHours());
    if (OfflineRewardText) OfflineRewardText->setText(NumberTool::NumFormat(mReward));
}

void TafangOffline::Claim() {
    if (TafangUIManager* manager = Manager()) manager->AddCoin(mReward);
    close();
}

void TafangOffline::OfflineSuccess() {
    if (TafangUIManager* manager = Manager()) manager->AddCoin(doubleReward);
    close();
}

}  // namespace gb

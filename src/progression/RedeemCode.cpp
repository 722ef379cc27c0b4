/*
 * Redeems a typed code for coins in two cloud requests. SetDuihuanma extracts the code, turns away
 * one already marked in the local settings and reads its row; Claim then switches isGet from false
 * to true on condition that it is still false, and coins are granted only if that update changed
 * the row. mBusy covers both requests, so one field redeems one code at a time. Messages appear in
 * the input field itself.
 */
#include "progression/RedeemCode.h"

#include <algorithm>
#include <climits>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "progression/GetCoinTip.h"
#include "road/MainUIManager.h"
#include "road/UIManagerData.h"
#include "services/CloudReply.h"
#include "services/CloudTable.h"
#include "services/Duihuanma.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The local mark lets SetDuihuanma answer a used code without a request.
void remember(const std::string& code) {
    settings().setInt(RedeemCode::RedeemedKey(code), 1);
    settings().save();
}

void grant(int coins) {
    UserInfo& user = DataInst<UserInfo>::Inst();
    const long long total = static_cast<long long>(user.myCoin()) + coins;
    // Added in 64 bits and capped: 2147483000 + 1000 would overflow an int, so the balance stops
    // at 2147483647.
    user.setMyCoin(static_cast<int>(std::min<long long>(total, INT_MAX)));
    // Saved before the tip opens, so a missing window costs only the display and not the coins.
    settings().save();
    GameObject* window = DataInst<UIManagerData>::Inst().OpenUI("GetCoinTip");
    if (GetCoinTip* tip = window ? window->getComponent<GetCoinTip>() : nullptr)
        tip->setCoinCount(coins);
    else
        Log::error("the reward tip UI/GetCoinTip is not available; " + std::to_string(coins) + " coins received");
}

}  // namespace

void RedeemCode::SetDuihuanma(const std::string& typed) {
    const std::string code = Duihuanma::CodeFrom(typed);
    if (code.empty()) {
        if (!typed.empty()) Log::warning("redeem code \"" + typed + "\" is not a code");
        return Show(GetLanguage::Text(TextKey::wrongCode, kWrongCode));
    }
    if (settings().getInt(RedeemedKey(code)) == 1) return Show(GetLanguage::Text(TextKey::usedCode, kUsedCode));
    CloudTable* table = getComponent<CloudTable>();
    if (!table) {
        Log::error("the settings window has no cloud client; the code is not checked");
        return Show(GetLanguage::Text(TextKey::wrongCode, kWrongCode));
    }
    // A further submit is ignored while a request runs; the checks above still answer at once.
    if (mBusy) return;
    mBusy = true;
    table->getRow(CloudTable::Duihuanma, code, this, [this, code](const CloudReply& reply) {
        // Cleared first so that every early return leaves the field usable; Claim sets it again
        // for the second request.
        mBusy = false;
        // Nothing is claimed yet, so dropping the reply when the main menu is gone leaves the code
        // unused.
        if (!MainUIManager::inst()) return;
        if (!reply.ok() || !reply.row()) {
            Log::warning("查询失败, 失败原因为： " + reply.error);
            return Show(GetLanguage::Text(TextKey::wrongCode, kWrongCode));
        }
        const CloudRow& row = *reply.row();
        Log::info("获取的对象为： " + row.values().dump());
        if (row.getBool(Duihuanma::isGet)) {
            // Used according to the cloud, perhaps on another device, so it is marked here too.
            remember(code);
            return Show(GetLanguage::Text(TextKey::usedCode, kUsedCode));
        }
        const long long coins = row.getInt(Duihuanma::coinCount);
        // Checked before Claim, so a bad amount does not use up the code and the cast to int keeps
        // the value.
        if (coins <= 0 || coins > INT_MAX) {
            Log::error("redeem code " + code + " grants " + std::to_string(coins) + " coins; refused");
            return Show(GetLanguage::Text(TextKey::wrongCode, kWrongCode));
        }
        Claim(code, static_cast<int>(coins));
    });
}

void RedeemCode::Claim(const std::string& code, int coins) {
    CloudTable* table = getComponent<CloudTable>();
    CloudRow unused, used;
    unused.set(Duihuanma::isGet, false);
    used.set(Duihuanma::isGet, true);
    mBusy = true;
    // Handled even when the window has closed: the row is marked used, so the coins must not be lost.
    Handle<RedeemCode> self(this);
    // The row changes only if it still matches unused. If two devices both read isGet as false,
    // the first update wins and the second gets changed == false and no coins.
    table->updateRowIf(CloudTable::Duihuanma, code, unused, used, nullptr,
                       [self, code, coins](const CloudReply& reply) {
                           RedeemCode* field = self.get();
                           if (field) field->mBusy = false;
                           // A failed update leaves the code without a local mark, so it can be
                           // entered again.
                           if (!reply.ok()) {
                               Log::warning("更新失败, 失败原因为： " + reply.error);
                               if (field) field->Show(GetLanguage::Text(TextKey::wrongCode, kWrongCode));
                               return;
                           }
                           // Marked in both outcomes: either this update or an earlier one has
                           // used the code.
                           remember(code);
                           if (!reply.changed) {
                               if (field) field->Show(GetLanguage::Text(TextKey::usedCode, kUsedCode));
                               return;
                           }
                           Log::info("redeem code " + code + " granted " + std::to_string(coins) + " coins");
                           // Needs no field, so the coins arrive even after the settings window
                           // has closed.
                           grant(coins);
                           if (field) field->Show("");
                       });
}

void RedeemCode::Show(const std::string& message) {
    // Set without notification so that the message is not taken for newly typed input.
    if (InputField* input = mInput.get()) input->setTextWithoutNotify(message);
}

}  // namespace gb

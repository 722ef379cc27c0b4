/*
 * Rolls a coin gift when the panel opens and pays it once, either plain through the claim button
 * or multiplied after the video. Both amounts are fixed in onInit, so what is paid matches what
 * the labels show.
 */
#include "merge/TafangGetCoin.h"

#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "merge/TafangButton.h"
#include "merge/TafangFormula.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangGetCoin::onInit(const std::any& /*data*/) {
    mGift = ComputeStringInt(TafangFormula::getAIBlood()) * ComputeStringInt(10);
    // The upper bound is exclusive. A health of 12 makes the gift 120, and a factor of 5 makes the
    // video's amount 600.
    const int factor = Engine::current().random().range(2, 20);
    movieGetCoint = mGift * ComputeStringInt(factor);
    if (CoinText) CoinText->setText("X" + NumberTool::NumFormat(mGift.ToString()));
    if (MovieCoinText) MovieCoinText->setText("X" + NumberTool::NumFormat(movieGetCoint.ToString()));
    if (beishuText)
        beishuText->setText(
            GetLanguage::Format(GetLanguage::LanguageTextEnum::coinFactor, "{0}倍", {std::to_string(factor)}));
    BindWatch(clamButton.get());
    TafangButton::Bind(ButtonOf(canelText.get()), *this, [this] { Claim(); });
}

// Without a manager nothing is paid, but the panel still closes.
void TafangGetCoin::Claim() {
    if (TafangUIManager* manager = Manager()) manager->AddCoin(mGift);
    close();
}

void TafangGetCoin::GetMoreCoinSuccess() {
    if (TafangUIManager* manager = Manager()) manager->AddCoin(movieGetCoint);
    close();
}

}  // namespace gb

/*
 * Lays out icon, gap and text as one row around a centre that setWidgets records.
 */
#include "merge/CurrencyAmount.h"

#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace gb {

void CurrencyAmount::setWidgets(Text* amount, RectTransform* icon) {
    mAmount = amount;
    mIcon = icon;
    // Read before arrange moves the label; reading it later would let the pair drift.
    if (amount) mCentre = amount->rectTransform()->anchoredPosition();
    arrange();
}

void CurrencyAmount::arrange() {
    Text* amount = mAmount.get();
    RectTransform* icon = mIcon.get();
    if (!amount || !icon) return;
    const float iconWidth = icon->sizeDelta().x;
    const float textWidth = amount->preferredWidth();
    // An icon of 70 and a text of 98 make a row of 180, starting 90 left of the centre.
    const float left = mCentre.x - (iconWidth + kGap + textWidth) / 2;
    icon->setAnchoredPosition({left + iconWidth / 2, mCentre.y});
    amount->rectTransform()->setAnchoredPosition({left + iconWidth + kGap + textWidth / 2, mCentre.y});
}

}  // namespace gb

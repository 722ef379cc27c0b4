/*
 * Works out a car's price, power and their magnitudes once and hands out the kept result until the
 * inputs change. Each call reads the stored price and the sale again and compares them with those
 * the kept offer was made from.
 */
#include "autoplay/MergeCarOffers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/StoredSettings.h"
#include "merge/TafangUIManager.h"

namespace gb {

const MergeCarOffers::Offer& MergeCarOffers::offer(TafangUIManager& manager, int carID) {
    // Ids below zero share slot 0.
    const auto slot = static_cast<std::size_t>(std::max(carID, 0));
    if (mKept.size() <= slot) mKept.resize(slot + 1);
    Kept& kept = mKept[slot];
    // A car's price follows from its stored price and the sale alone.
    std::string stored = Engine::current().settings().getString(UserInfo::NeedMoneyKey(carID));
    const float sale = DataInst<UserInfo>::Inst().addSale();
    // The made flag keeps a new slot, with its empty text and zero sale, from passing as a match.
    if (kept.made && kept.stored == stored && kept.sale == sale) return kept.offer;
    // Rewritten in place: a reference handed out earlier stays valid but shows the new figures.
    Offer& offer = kept.offer;
    offer.price = ComputeStringInt(manager.GetCarMoney(carID)[2]);
    offer.power = manager.doublePower(carID);
    offer.digits = offer.price.ToString().size() + offer.power.ToString().size();
    offer.log10Price = log10Of(offer.price);
    offer.log10Power = log10Of(offer.power);
    kept.made = true;
    kept.stored = std::move(stored);
    kept.sale = sale;
    return offer;
}

double MergeCarOffers::log10Of(const ComputeStringInt& value) {
    const std::string& text = value.ToString();
    if (text.empty() || text[0] == '-' || text == "0") return -std::numeric_limits<double>::infinity();
    constexpr std::size_t kLead = 15;
    const double lead = std::stod(text.substr(0, kLead));
    // A 5 followed by 19 zeros has a lead of 5e14, so 14.699 plus the 5 digits left out gives
    // 19.699.
    return std::log10(lead) + static_cast<double>(text.size() - std::min(text.size(), kLead));
}

}  // namespace gb

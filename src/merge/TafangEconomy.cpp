/*
 * Prices cars and skills and stores a car's raised price after a purchase. A price comes from the
 * stored "price_count" text when that parses, otherwise from a formula on cached powers of five or
 * two. RaiseCarPrice takes the array GetCarMoney returned, and the text it stores is what the next
 * GetCarMoney reads.
 */
#include "merge/TafangEconomy.h"

#include <algorithm>
#include <optional>

#include "core/ComputeStringFloat.h"
#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/NumberTool.h"
#include "core/ScaledIntPart.h"
#include "core/UserInfo.h"
#include "engine/DigitString.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

// A stored "price_count" pair; nullopt (logged) when it is not two integers.
std::optional<std::array<std::string, 2>> readPricePair(const std::string& key) {
    const std::string stored = settings().getString(key);
    // An empty value goes back without the warning, which is kept for text that fails to parse.
    if (stored.empty()) return std::nullopt;
    const auto sep = stored.find('_');
    if (sep != std::string::npos) {
        std::string price = stored.substr(0, sep), count = stored.substr(sep + 1);
        if (DigitString::matches(price) && DigitString::matches(count))
            return std::array<std::string, 2>{ComputeStringInt(price).ToString(), ComputeStringInt(count).ToString()};
    }
    Log::warning("TafangUIManager: stored " + key + " '" + stored + "' is not price_count; default price");
    return std::nullopt;
}

}  // namespace

bool TafangEconomy::IsCanBuyCoin(const std::string& NeedMoney) const {
    return NumberTool::IsGreater(NeedMoney, mMoney);
}

bool TafangEconomy::IsCanBuyDiamond(const std::string& NeedMoney) const {
    return NumberTool::IsGreater(NeedMoney, mDiamond);
}

ComputeStringInt TafangEconomy::doublePower(int powerIndex) {
    return CachedPower(powers, ComputeStringInt(2), powerIndex);
}

ComputeStringInt TafangEconomy::FivePower(int powerIndex) {
    return CachedPower(fivePowers, ComputeStringInt(5), powerIndex);
}

// Entry n of the cache is base^n, and an index below 1 counts as 1. FivePower(3) grows {1} to {1,
// 5, 25} and returns 25. The cache must start with its 1, because back() needs an element.
ComputeStringInt TafangEconomy::CachedPower(std::vector<ComputeStringInt>& cache, const ComputeStringInt& base,
                                            int powerIndex) {
    const size_t index = static_cast<size_t>(std::max(powerIndex, 1));
    while (cache.size() < index) cache.push_back(cache.back() * base);
    return cache[index - 1];
}

// With nothing stored, car 3 has a base of 25 + 300 = 325 and a count of 0.
std::array<std::string, 3> TafangEconomy::GetCarMoney(int carID) {
    std::array<std::string, 2> pair;
    if (auto stored = readPricePair(UserInfo::NeedMoneyKey(carID)))
        pair = *stored;
    else
        pair = {(FivePower(carID) + ComputeStringInt(100) * ComputeStringInt(carID)).ToString(), "0"};
    const std::string pay = ScaledIntPart::Of(pair[0], 1.0f - DataInst<UserInfo>::Inst().addSale());
    return {pair[0], pair[1], ComputeStringInt(pay).ToString()};
}

// A stored pair makes creatCarID irrelevant; without one, creatCarID 3 gives 2 × 4 = 8.
std::array<std::string, 2> TafangEconomy::GetSkillDiamond(int skillID, int creatCarID) {
    if (auto stored = readPricePair(UserInfo::NeedSkillDiamondKey(skillID))) return *stored;
    return {(ComputeStringInt(2) * doublePower(creatCarID)).ToString(), "0"};
}

void TafangEconomy::RaiseCarPrice(int carID, const std::array<std::string, 3>& paid) {
    // The rise starts from the undiscounted base, so a sale does not lower later prices. A base of
    // 101 becomes 121.2, stored as "121_1" after a first purchase.
    const std::string newBase = (ComputeStringFloat(paid[0]) * ComputeStringFloat("1.2")).IntPart();
    settings().setString(UserInfo::NeedMoneyKey(carID),
                         newBase + "_" + (ComputeStringInt(paid[1]) + ComputeStringInt(1)).ToString());
}

}  // namespace gb

#include "autoplay/MergeCarChoice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/CarArt.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/StoredSettings.h"
#include "merge/Door.h"
#include "merge/TafangUIManager.h"

namespace gb {

int MergeCarChoice::next() {
    const bool lastSlot = freeSlots() <= 1;
    const auto candidate = [&](int id) { return !lastSlot || present(id); };
    const int count = listed();
    // Each price once: a hostile profile's prices are long texts.
    std::vector<ComputeStringInt> prices(static_cast<std::size_t>(count) + 1);
    for (int id = 1; id <= count; ++id) prices[static_cast<std::size_t>(id)] = price(id);
    const auto priceOf = [&](int id) -> const ComputeStringInt& { return prices[static_cast<std::size_t>(id)]; };
    int cheapest = 0;
    for (int id = 1; id <= count; ++id)
        if (candidate(id) && (cheapest == 0 || !perDamageAtMost(priceOf(cheapest), cheapest, priceOf(id), id, 1, 1)))
            cheapest = id;
    for (int id = count; id >= 1 && cheapest != 0; --id)
        if (candidate(id) &&
            perDamageAtMost(priceOf(id), id, priceOf(cheapest), cheapest, kNearNumerator, kNearDenominator) &&
            mManager.IsCanBuyCoin(priceOf(id).ToString()))
            return id;
    return 0;
}

bool MergeCarChoice::affordableFrom(int carID) {
    for (int id = listed(); id >= carID; --id)
        if (mManager.IsCanBuyCoin(price(id).ToString())) return true;
    return false;
}

int MergeCarChoice::listed() {
    const int reached = Engine::current().settings().getInt(UserInfo::ACTIVECARID, 0);
    return std::clamp(std::max(reached, mManager.creatCarID()), 1, CarArt::kCarCount);
}

ComputeStringInt MergeCarChoice::price(int carID) {
    return ComputeStringInt(mManager.GetCarMoney(carID)[2]);
}

bool MergeCarChoice::perDamageAtMost(const ComputeStringInt& priceA, int a, const ComputeStringInt& priceB, int b,
                                     int numerator, int denominator) {
    const ComputeStringInt powerA = mManager.doublePower(a), powerB = mManager.doublePower(b);
    const std::size_t digits =
        priceA.ToString().size() + priceB.ToString().size() + powerA.ToString().size() + powerB.ToString().size();
    if (digits <= kExactDigits)
        return !(priceA * powerB * ComputeStringInt(denominator) > priceB * powerA * ComputeStringInt(numerator));
    // Prices of a hostile profile can run to many thousands of digits: compared by magnitude, in linear time.
    return log10Of(priceA) + log10Of(powerB) + std::log10(denominator) <=
           log10Of(priceB) + log10Of(powerA) + std::log10(numerator);
}

double MergeCarChoice::log10Of(const ComputeStringInt& value) {
    const std::string text = value.ToString();
    if (text.empty() || text[0] == '-' || text == "0") return -std::numeric_limits<double>::infinity();
    constexpr std::size_t kLead = 15;
    const double lead = std::stod(text.substr(0, kLead));
    return std::log10(lead) + static_cast<double>(text.size() - std::min(text.size(), kLead));
}

bool MergeCarChoice::present(int carID) const {
    return std::any_of(mManager.doors.begin(), mManager.doors.end(), [carID](const Handle<Door>& door) {
        return door && door->curDoorType != Door::DoorType::None && door->carID() == carID;
    });
}

int MergeCarChoice::freeSlots() const {
    return static_cast<int>(std::count_if(mManager.doors.begin(), mManager.doors.end(), [](const Handle<Door>& door) {
        return door && door->curDoorType == Door::DoorType::None;
    }));
}

}  // namespace gb

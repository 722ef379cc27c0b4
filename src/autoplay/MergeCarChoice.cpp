/*
 * Picks a car to buy in two passes over the listed ids: the first finds the lowest price per
 * damage, the second goes down from the highest id and takes the first car that is near that price
 * and can be paid for. Prices and powers can outgrow the built-in number types, so they are
 * compared by logarithm first and multiplied out only when that is too close to call.
 */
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
    // Each price and damage once: a hostile profile's prices are long texts.
    std::vector<Offer> offers(static_cast<std::size_t>(count) + 1);
    // Ids start at 1, so entry 0 stays unused and 0 is free to mean no car.
    for (int id = 1; id <= count; ++id) offers[static_cast<std::size_t>(id)] = offer(id);
    const auto offerOf = [&](int id) -> const Offer& { return offers[static_cast<std::size_t>(id)]; };
    int cheapest = 0;
    for (int id = 1; id <= count; ++id)
        if (candidate(id) && (cheapest == 0 || !perDamageAtMost(offerOf(cheapest), offerOf(id), 1, 1))) cheapest = id;
    // Money is checked only in this pass, so the cheapest car sets the measure even when the
    // player cannot pay for it.
    for (int id = count; id >= 1 && cheapest != 0; --id)
        if (candidate(id) && perDamageAtMost(offerOf(id), offerOf(cheapest), kNearNumerator, kNearDenominator) &&
            mManager.IsCanBuyCoin(offerOf(id).price.ToString()))
            return id;
    return 0;
}

bool MergeCarChoice::affordableFrom(int carID) {
    // An id above the listed ones leaves the loop without a turn and gives false.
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

MergeCarChoice::Offer MergeCarChoice::offer(int carID) {
    Offer offer{price(carID), mManager.doublePower(carID)};
    offer.digits = offer.price.ToString().size() + offer.power.ToString().size();
    offer.log10Price = log10Of(offer.price);
    offer.log10Power = log10Of(offer.power);
    return offer;
}

// The divisions are multiplied out, so no fraction is rounded. With a at 300 for 4, b at 100 for 2
// and a factor of 3/2, both products are 1200: exactly 1.5 times still passes.
bool MergeCarChoice::perDamageAtMost(const Offer& a, const Offer& b, int numerator, int denominator) {
    const double left = a.log10Price + b.log10Power + std::log10(denominator);
    const double right = b.log10Price + a.log10Power + std::log10(numerator);
    // Prices of a hostile profile can run to many thousands of digits: compared by magnitude, in linear time.
    if (a.digits + b.digits > kExactDigits) return left <= right;
    // The magnitudes are good to far better than the margin: only a near tie needs the exact products.
    if (std::abs(left - right) > kTieMargin) return left < right;
    // Two infinite magnitudes of the same sign differ by NaN, which fails the margin test above,
    // so zero prices are settled here too.
    return !(a.price * b.power * ComputeStringInt(denominator) > b.price * a.power * ComputeStringInt(numerator));
}

double MergeCarChoice::log10Of(const ComputeStringInt& value) {
    const std::string text = value.ToString();
    if (text.empty() || text[0] == '-' || text == "0") return -std::numeric_limits<double>::infinity();
    constexpr std::size_t kLead = 15;
    const double lead = std::stod(text.substr(0, kLead));
    // Digits past the first 15 count only by their number: a 17-digit value gives the logarithm of
    // its lead plus 2. The min keeps the unsigned subtraction from wrapping on shorter texts.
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

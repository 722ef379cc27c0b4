#pragma once

#include <string>

#include "core/UpgradeType.h"

namespace gb {

struct CarConfig;
struct UpgradeConfig;

// The numbers of the upgrade screen: a level's stat value for a car, the price of the next level and its
// currency.
class UpgradeRules {
public:
    static constexpr int kMaxLevel = 12;

    // MAINGUN, SUBGUN and LIFE count per car.
    static bool IsPerCar(UpgradeType type) { return static_cast<int>(type) <= static_cast<int>(UpgradeType::LIFE); }
    // The first sub gun level is paid in diamonds, every other level in coins.
    static bool PaysDiamonds(UpgradeType type, int lv) { return type == UpgradeType::SUBGUN && lv == 0; }
    // Shared kinds: power1; per-car kinds: power1 raised by the car's percent bonus, cut to a whole number.
    static double StatValue(UpgradeType type, const UpgradeConfig& record, const CarConfig* car);
    // The value as shown: a whole number without fraction, else the shortest decimal form ("1.5").
    static std::string StatText(double value);
    // The price of level lv + 1 (record `next`): shared kinds money1; the first sub gun level the column of the
    // stored car; otherwise money1 with the car's percent surcharge, cut to a whole number.
    static int Price(UpgradeType type, int lv, const UpgradeConfig& next, const CarConfig* car, int storedCar);
};

}  // namespace gb

/*
 * Computes the upgrade screen's values, texts and prices from the configuration records without
 * keeping state; the car's percentages enter only for per-car kinds.
 */
#include "progression/UpgradeRules.h"

#include <charconv>
#include <cmath>

#include "core/CarConfig.h"
#include "core/UpgradeConfig.h"

namespace gb {
namespace {

int carBonus(UpgradeType type, const CarConfig& car) {
    switch (type) {
        case UpgradeType::MAINGUN:
            return car.addMainGun;
        case UpgradeType::SUBGUN:
            return car.addSubGun;
        case UpgradeType::LIFE:
            return car.addLife;
        default:
            return 0;
    }
}

}  // namespace

double UpgradeRules::StatValue(UpgradeType type, const UpgradeConfig& record, const CarConfig* car) {
    if (!IsPerCar(type)) return static_cast<float>(record.power1);
    const int bonus = car ? carBonus(type, *car) : 0;
    // A power1 of 55 with a bonus of 10 gives 60.5, cut to 60.
    return std::trunc(record.power1 * (1 + bonus * 0.01));
}

std::string UpgradeRules::StatText(double value) {
    // The size limit keeps the cast to long long in range.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    // Narrowed to float so that 0.1f widened to double prints as 0.1, without the extra digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

int UpgradeRules::Price(UpgradeType type, int lv, const UpgradeConfig& next, const CarConfig* car, int storedCar) {
    if (!IsPerCar(type)) return next.money1;
    if (PaysDiamonds(type, lv)) return next.money(storedCar);
    const int surcharge = car ? car->spendUpgradeCoin : 0;
    // A money1 of 50 with a surcharge of 25 gives 62.5, cut to 62.
    return static_cast<int>(std::trunc((surcharge * 0.01 + 1) * next.money1));
}

}  // namespace gb

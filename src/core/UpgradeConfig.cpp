/*
 * Maps a column number counted from 1 to one of the numbered price or effect fields through tables
 * of member pointers. Both accessors check the column first, so a wrong number is logged and gives
 * 0 instead of reading past a table.
 */
#include "core/UpgradeConfig.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace gb {
namespace {

// Position i must hold column i + 1, because money(n) reads entry n - 1: money(3) takes entry 2,
// which is money3.
constexpr std::array<int UpgradeConfig::*, UpgradeConfig::kColumns> kMoney = {
    &UpgradeConfig::money1, &UpgradeConfig::money2,  &UpgradeConfig::money3,  &UpgradeConfig::money4,
    &UpgradeConfig::money5, &UpgradeConfig::money6,  &UpgradeConfig::money7,  &UpgradeConfig::money8,
    &UpgradeConfig::money9, &UpgradeConfig::money10, &UpgradeConfig::money11, &UpgradeConfig::money12};

constexpr std::array<double UpgradeConfig::*, UpgradeConfig::kColumns> kPower = {
    &UpgradeConfig::power1, &UpgradeConfig::power2,  &UpgradeConfig::power3,  &UpgradeConfig::power4,
    &UpgradeConfig::power5, &UpgradeConfig::power6,  &UpgradeConfig::power7,  &UpgradeConfig::power8,
    &UpgradeConfig::power9, &UpgradeConfig::power10, &UpgradeConfig::power11, &UpgradeConfig::power12};

// The level and field name serve the log line alone; the check depends on n.
bool validColumn(int n, int lv, const char* field) {
    if (n >= 1 && n <= UpgradeConfig::kColumns) return true;
    Log::error("UpgradeConfig LV " + std::to_string(lv) + ": no column " + field + std::to_string(n) +
               " (columns are 1.." + std::to_string(UpgradeConfig::kColumns) + ")");
    return false;
}

}  // namespace

int UpgradeConfig::money(int n) const {
    return validColumn(n, LV, "money") ? this->*kMoney[n - 1] : 0;
}

double UpgradeConfig::power(int n) const {
    return validColumn(n, LV, "power") ? this->*kPower[n - 1] : 0;
}

}  // namespace gb

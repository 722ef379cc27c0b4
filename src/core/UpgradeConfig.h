#pragma once

#include "engine/JsonMapper.h"

namespace gb {

// One level of one upgrade. Column n (1..12) is chosen by the caller: the car id for per-car uses, 1 otherwise.
struct UpgradeConfig {
    static constexpr int kColumns = 12;

    int LV = 0;
    int money1 = 0, money2 = 0, money3 = 0, money4 = 0, money5 = 0, money6 = 0;
    int money7 = 0, money8 = 0, money9 = 0, money10 = 0, money11 = 0, money12 = 0;
    double power1 = 0, power2 = 0, power3 = 0, power4 = 0, power5 = 0, power6 = 0;
    double power7 = 0, power8 = 0, power9 = 0, power10 = 0, power11 = 0, power12 = 0;

    // The price in column n; 0 (logged) for a column outside 1..12.
    int money(int n) const;
    // The effect value in column n; 0 (logged) for a column outside 1..12.
    double power(int n) const;
};

GB_JSON_RECORD(UpgradeConfig, LV, money1, money2, money3, money4, money5, money6, money7, money8, money9, money10,
               money11, money12, power1, power2, power3, power4, power5, power6, power7, power8, power9, power10,
               power11, power12)

}  // namespace gb

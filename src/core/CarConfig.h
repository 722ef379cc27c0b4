#pragma once

#include <string>

#include "engine/JsonMapper.h"

namespace gb {

// One road-mode player car. The add* fields are percent bonuses, spendUpgradeCoin a percent surcharge on
// upgrade prices.
struct CarConfig {
    int ID = 0;
    int index = 0;  // position in the car list
    int price = 0;
    int addMoney = 0;
    int addMainGun = 0;
    int addSubGun = 0;
    int addLife = 0;
    int spendUpgradeCoin = 0;
    int priceType = 0;  // 0 = coins, 1 = diamonds
    std::string name;   // template name under "HeroCars/"
};

GB_JSON_RECORD(CarConfig, ID, index, price, addMoney, addMainGun, addSubGun, addLife, spendUpgradeCoin, priceType, name)

}  // namespace gb

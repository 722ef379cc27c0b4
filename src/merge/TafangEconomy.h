#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ComputeStringInt.h"

namespace gb {

// The merge mode's wallet and prices: money and diamonds as decimal texts, the powers of two and five that prices
// and rewards grow by (cached), and the stored prices of cars and skills. Holds no labels: its owner shows them.
class TafangEconomy {
public:
    const std::string& money() const { return mMoney; }
    void setMoney(const std::string& value) { mMoney = value; }
    const std::string& diamond() const { return mDiamond; }
    void setDiamond(const std::string& value) { mDiamond = value; }

    bool IsCanBuyCoin(const std::string& NeedMoney) const;
    bool IsCanBuyDiamond(const std::string& NeedMoney) const;
    ComputeStringInt doublePower(int powerIndex);
    ComputeStringInt FivePower(int powerIndex);

    // A car's base price, purchase count and the price charged (the base less the sale discount).
    std::array<std::string, 3> GetCarMoney(int carID);
    // A skill's diamond price and level; the first price doubles with the car the build button buys.
    std::array<std::string, 2> GetSkillDiamond(int skillID, int creatCarID);
    // Stores the car's price after a purchase at `paid` (as GetCarMoney gave it): the base a fifth up, one more
    // bought.
    static void RaiseCarPrice(int carID, const std::array<std::string, 3>& paid);

private:
    static ComputeStringInt CachedPower(std::vector<ComputeStringInt>& cache, const ComputeStringInt& base,
                                        int powerIndex);

    std::string mMoney = "0";
    std::string mDiamond = "0";
    std::vector<ComputeStringInt> powers{ComputeStringInt(1)};
    std::vector<ComputeStringInt> fivePowers{ComputeStringInt(1)};
};

}  // namespace gb

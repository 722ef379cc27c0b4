#pragma once

#include "engine/Component.h"

namespace gb {

// A row of the car-change strip: the car it shows. Children by position: the gun display (base image, main
// gun image, sub gun object), the locked cover (buy button, price text, currency icon) and the owned mark.
class CarItem : public Component {
public:
    static constexpr size_t kGuns = 0, kLocked = 1, kOwned = 2;
    static constexpr size_t kGunBase = 0, kMainGun = 1, kSubGun = 2;
    static constexpr size_t kBuy = 0, kPrice = 1, kIcon = 2;

    int carID() const { return mCarID; }
    void setCarID(int id) { mCarID = id; }

private:
    int mCarID = 1;
};

}  // namespace gb

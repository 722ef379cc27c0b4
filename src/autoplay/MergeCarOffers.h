#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "core/ComputeStringInt.h"

namespace gb {

class TafangUIManager;

// The listed cars' prices and damages as the car choice weighs them, kept from call to call: a car's offer is
// worked out again only when its stored price or the sale has changed since.
class MergeCarOffers {
public:
    struct Offer {
        ComputeStringInt price;
        ComputeStringInt power;
        std::size_t digits = 0;  // of the price and the power together
        double log10Price = 0;
        double log10Power = 0;
    };

    // The offer stays in place while this object lives.
    const Offer& offer(TafangUIManager& manager, int carID);
    // log10 of a positive value from its leading digits and length; minus infinity for zero or less.
    static double log10Of(const ComputeStringInt& value);

private:
    struct Kept {
        bool made = false;
        std::string stored;  // the stored price the offer was worked out from
        float sale = 0;
        Offer offer;
    };
    std::deque<Kept> mKept;  // by car id; growing keeps the offers handed out in place
};

}  // namespace gb

#pragma once

#include <cstddef>

#include "core/ComputeStringInt.h"

namespace gb {

class TafangUIManager;

// Which car a sensible player buys next. A car of id n deals 2^(n-1), as much as 2^(n-1) cars of id 1 merged,
// so cars are compared by their price per damage; among those near the cheapest the highest id wins, since it
// takes one garage slot for what smaller cars need many slots and merges for. With one free slot left only the
// cars that merge at once (a twin is in the garage or in battle) are candidates, so the garage keeps moving.
class MergeCarChoice {
public:
    explicit MergeCarChoice(TafangUIManager& manager) : mManager(manager) {}

    // The car to buy now (0: none the player can pay for and place well).
    int next();
    // Whether a listed car of the id or a higher one can be paid for, wherever it would go.
    bool affordableFrom(int carID);

private:
    // Ids the shop lists (those reached by merging) and the build button's own.
    int listed();
    // A listed car's price and damage, with their lengths and magnitudes.
    struct Offer {
        ComputeStringInt price;
        ComputeStringInt power;
        std::size_t digits = 0;
        double log10Price = 0;
        double log10Power = 0;
    };
    ComputeStringInt price(int carID);
    Offer offer(int carID);
    // a's price per damage <= factor * b's, factor as numerator / denominator.
    static bool perDamageAtMost(const Offer& a, const Offer& b, int numerator, int denominator);
    // log10 of a positive value from its leading digits and length; minus infinity for zero or less.
    static double log10Of(const ComputeStringInt& value);
    bool present(int carID) const;
    int freeSlots() const;

    static constexpr int kNearNumerator = 3, kNearDenominator = 2;  // "near the cheapest": at most 1.5 times
    // Up to this many digits in all the factors, per-damage prices are compared exactly.
    static constexpr std::size_t kExactDigits = 400;
    // Magnitudes from 15 leading digits are good to about 1e-13 in log10; closer than this, exact products decide.
    static constexpr double kTieMargin = 1e-9;
    TafangUIManager& mManager;
};

}  // namespace gb

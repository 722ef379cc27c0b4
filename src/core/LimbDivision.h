#pragma once

#include "core/LimbMath.h"

namespace gb {

// Truncating division of base-10^9 limb integers (see LimbMath). Short quotients or divisors use long division;
// long ones multiply by a reciprocal found by Newton's iteration, so they cost a few products.
class LimbDivision {
public:
    using Limbs = LimbMath::Limbs;
    using View = LimbMath::View;

    // floor(u / v); requires v != 0.
    static Limbs divide(View u, View v);

private:
    static Limbs divideBySmall(View u, std::uint32_t v);
    // Requires v to have at least two limbs and u at least as many as v.
    static Limbs divideLong(View u, View v);
    // A value at most floor(B^k / x) and at most a few units below it; requires k >= x's limbs.
    static Limbs reciprocal(View x, std::size_t k);
    static Limbs divideByReciprocal(View u, View v);
    static Limbs exactReciprocal(View x, std::size_t k);
};

}  // namespace gb

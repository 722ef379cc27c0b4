#pragma once

#include "core/LimbMath.h"

namespace gb {

// Truncating division of base-10^9 limb integers (see LimbMath). Short quotients come from long division; long
// ones from recursive division, which splits the quotient in halves and costs a few of LimbMath's products.
class LimbDivision {
public:
    using Limbs = LimbMath::Limbs;
    using View = LimbMath::View;

    // floor(u / v); requires v != 0.
    static Limbs divide(View u, View v);

private:
    struct Result {
        Limbs quotient;
        Limbs remainder;
    };

    static Limbs divideBySmall(View u, std::uint32_t v);
    // Requires v to have at least two limbs and a top limb of at least B / 2, and u < v * B^m.
    static Result divideNormalised(View u, View v, std::size_t m);
    static Result divideLong(View u, View v);
    static Result divideRecursive(View u, View v, std::size_t m);
};

}  // namespace gb

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gb {

// Arithmetic on non-negative integers held as base-10^9 limbs, least significant first. Inputs may carry high
// zero limbs; results are sized for the largest possible value and may carry them too.
class LimbMath {
public:
    using Limbs = std::vector<std::uint32_t>;
    using View = std::span<const std::uint32_t>;

    static constexpr std::uint32_t kBase = 1'000'000'000;

    // The limbs without their high zero limbs.
    static View significant(View x);
    static void dropHighZeros(Limbs& x);
    // -1, 0 or 1 as a is below, equal to or above b.
    static int compare(View a, View b);
    // acc += x * 10^(9 * shift); acc must be long enough to hold the sum.
    static void addShifted(std::span<std::uint32_t> acc, View x, std::size_t shift);
    // acc -= x; requires acc >= x.
    static void subtract(std::span<std::uint32_t> acc, View x);
    // The product, a.size() + b.size() limbs: schoolbook for short operands, Karatsuba above.
    static Limbs multiply(View a, View b);
    // The product into out, which has a.size() + b.size() limbs.
    static void multiplyInto(View a, View b, std::span<std::uint32_t> out);

private:
    static void schoolbook(View a, View b, std::span<std::uint32_t> out);
    static Limbs karatsuba(View a, View b);
    static Limbs sum(View a, View b);
};

}  // namespace gb

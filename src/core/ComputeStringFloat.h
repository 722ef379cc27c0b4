#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ComputeStringInt.h"

namespace gb {

// A signed decimal fraction of any length, held as canonical text: an optional "-", integer digits without a
// leading zero ("0" below one) and optionally "." and fraction digits not ending in 0; integers carry no point.
// Used to scale a big value by a fractional factor and cut it back to an integer (IntPart).
//
// Text that is not a decimal number counts as 0 and logs a warning (see ComputeStringInt). There is no
// fractional addition, subtraction or comparison: convert IntPart back to ComputeStringInt for those.
class ComputeStringFloat : public ComputeStringInt {
public:
    // Fraction digits a division computes before truncating.
    static constexpr std::int32_t DividResaultPrecision = 50;

    ComputeStringFloat() = default;
    ComputeStringFloat(const char* body);
    ComputeStringFloat(std::string_view body);
    ComputeStringFloat(const std::string& body);
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) ComputeStringFloat(T value)
        : ComputeStringFloat(std::to_string(static_cast<std::int64_t>(value))) {}

    // Position of the point counted from the first significant digit (12.5 -> 2, 0.05 -> -1, 0 -> 1).
    std::int64_t DotIndex() const { return mDotIndex; }
    // The significant digits without sign and point (12.5 -> 125, 0.05 -> 5, 0 -> 0).
    const std::string& BodyNoDotNoSignal() const { return mBodyNoDotNoSignal; }
    // The magnitude's integer digits, cut (not rounded): -12.5 -> 12.
    std::string IntPart() const;
    // The magnitude's fraction digits ("0" when there are none): 0.05 -> 05.
    std::string FloatPart() const;
    int FloatPartLength() const;

    static std::string Trim(std::string_view numStr);

    // Exact product.
    friend ComputeStringFloat operator*(const ComputeStringFloat& a, const ComputeStringFloat& b);
    // Product with a machine factor, taken by its shortest decimal text ("1.15", never "1e-05" or "1,15").
    template <typename T>
    requires std::same_as<T, float> || std::same_as<T, double>
    friend ComputeStringFloat operator*(const ComputeStringFloat& a, T factor) { return a * FromFactor(factor); }
    // Product with an integer value, taken by its text: 12.5 * 2 is 25.
    template <typename T>
    requires std::same_as<T, ComputeStringInt>
    friend ComputeStringFloat operator*(const ComputeStringFloat& a, const T& b) {
        return a * ComputeStringFloat(b.Body());
    }
    template <typename T>
    requires std::same_as<T, ComputeStringInt>
    friend ComputeStringFloat operator*(const T& a, const ComputeStringFloat& b) {
        return ComputeStringFloat(a.Body()) * b;
    }
    // Quotient truncated toward zero after DividResaultPrecision fraction digits; throws DivideByZeroError
    // when b is zero.
    friend ComputeStringFloat operator/(const ComputeStringFloat& a, const ComputeStringFloat& b);

    friend void operator+(const ComputeStringFloat&, const ComputeStringFloat&) = delete;
    friend void operator-(const ComputeStringFloat&, const ComputeStringFloat&) = delete;
    friend void operator>(const ComputeStringFloat&, const ComputeStringFloat&) = delete;
    friend void operator<(const ComputeStringFloat&, const ComputeStringFloat&) = delete;
    friend void operator==(const ComputeStringFloat&, const ComputeStringFloat&) = delete;
    friend void operator!=(const ComputeStringFloat&, const ComputeStringFloat&) = delete;

private:
    static ComputeStringFloat FromFactor(float factor);
    static ComputeStringFloat FromFactor(double factor);

    std::int64_t mDotIndex = 1;
    std::string mBodyNoDotNoSignal = "0";
};

}  // namespace gb

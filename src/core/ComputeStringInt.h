#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace gb {

class ComputeStringFloat;

// A signed integer of any length, held as its canonical decimal text: an optional "-" and digits without a
// leading zero; zero is exactly "0". The text is also the stored form of money and experience values.
// Arithmetic computes on machine words and returns new values; a value never changes once made.
//
// Text that is not a decimal integer (after surrounding white space and one optional sign: one or more ASCII
// digits and nothing else) counts as 0 and logs a warning; null and empty text are 0 without a warning.
// A fraction used through this type (a sliced ComputeStringFloat) counts as its integer part in sums,
// differences, comparisons and quotients; a product keeps the fraction (-12.5 * 2 is -25).
class ComputeStringInt {
public:
    ComputeStringInt() = default;
    ComputeStringInt(const char* numStr);
    ComputeStringInt(std::string_view numStr);
    ComputeStringInt(const std::string& numStr);
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) ComputeStringInt(T value)
        : ComputeStringInt(CanonicalBody{std::to_string(static_cast<std::int64_t>(value))}) {}

    static const ComputeStringInt& Zero();

    const std::string& Body() const { return mBody; }
    const std::string& ToString() const { return mBody; }
    operator const std::string&() const { return mBody; }

    // Number of digits: the text's length less a leading sign.
    int Length() const;
    // The digit (0-9) at position i from the most significant one, the sign skipped; 0 (and a warning)
    // for a position outside the digits.
    int operator[](int i) const;
    // False only for a value below zero.
    bool IsPositive() const;
    ComputeStringInt Absolute() const;
    ComputeStringFloat ToComputeStringFloat() const;

    // The canonical text of numStr, or "0" (see above).
    static std::string Trim(std::string_view numStr);

    friend bool operator>(const ComputeStringInt& a, const ComputeStringInt& b);
    friend bool operator<(const ComputeStringInt& a, const ComputeStringInt& b) { return b > a; }
    friend bool operator==(const ComputeStringInt& a, const ComputeStringInt& b) { return !(a > b) && !(b > a); }
    friend bool operator!=(const ComputeStringInt& a, const ComputeStringInt& b) { return !(a == b); }

    friend ComputeStringInt operator+(const ComputeStringInt& a, const ComputeStringInt& b);
    friend ComputeStringInt operator-(const ComputeStringInt& a, const ComputeStringInt& b);
    friend ComputeStringInt operator*(const ComputeStringInt& a, const ComputeStringInt& b);
    // Truncates toward zero; throws DivideByZeroError when b is zero.
    friend ComputeStringInt operator/(const ComputeStringInt& a, const ComputeStringInt& b);

protected:
    // Text already in canonical form, taken as it stands.
    struct CanonicalBody {
        std::string text;
    };
    explicit ComputeStringInt(CanonicalBody body) : mBody(std::move(body.text)) {}

private:
    std::string mBody = "0";
};

}  // namespace gb

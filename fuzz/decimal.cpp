// The decimal number types against GMP: parsing, comparison, integer arithmetic and the fractional product and
// quotient must agree exactly.
#include <gmpxx.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ComputeStringFloat.h"
#include "core/ComputeStringInt.h"
#include "core/DivideByZeroError.h"
#include "engine/Log.h"

namespace {

// The integer the text names by the documented grammar: white space, one optional sign, digits, white space.
mpz_class reference(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    std::string_view digits = text;
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    mpz_class value(std::string(digits), 10);
    return text.starts_with('-') ? mpz_class(-value) : value;
}

// The fraction the text names: the integer grammar with one "." among the digits.
mpq_class fraction(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    const std::string_view tail = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    digits += tail;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, tail.size());
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string_view left = input.substr(0, cut);
    const std::string_view right = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);

    const gb::ComputeStringInt a(left), b(right);
    const mpz_class ra = reference(left), rb = reference(right);
    check(a.ToString() == ra.get_str());
    check(b.ToString() == rb.get_str());
    check((a > b) == (ra > rb));
    check((a == b) == (ra == rb));
    check((a + b).ToString() == mpz_class(ra + rb).get_str());
    check((a - b).ToString() == mpz_class(ra - rb).get_str());
    check((a * b).ToString() == mpz_class(ra * rb).get_str());
    try {
        const std::string quotient = (a / b).ToString();  // before GMP's division, which traps on 0
        check(rb != 0);
        check(quotient == mpz_class(ra / rb).get_str());  // GMP's / truncates toward zero too
    } catch (const gb::DivideByZeroError&) {
        check(rb == 0);
    }

    // Fractions: the canonical value, and the product cut to its integer part, against exact rationals.
    const gb::ComputeStringFloat fa(left), fb(right);
    const mpq_class qa = fraction(left), qb = fraction(right);
    check(fraction(fa.ToString()) == qa);
    check(fraction(fb.ToString()) == qb);
    const mpq_class exact = qa * qb;
    const mpz_class magnitude = mpz_class(abs(exact.get_num())) / exact.get_den();
    check((fa * fb).IntPart() == magnitude.get_str());

    // The quotient's magnitude cut after its fraction digits.
    try {
        const gb::ComputeStringFloat quotient = fa / fb;
        check(qb != 0);
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, gb::ComputeStringFloat::DividResaultPrecision);
        const mpz_class cut =
            mpz_class(abs(qa.get_num()) * qb.get_den() * scale) / mpz_class(qa.get_den() * abs(qb.get_num()));
        mpq_class expected(cut, scale);
        expected.canonicalize();
        check(abs(fraction(quotient.ToString())) == expected);
        check(quotient.IntPart() == mpz_class(cut / scale).get_str());
    } catch (const gb::DivideByZeroError&) {
        check(qb == 0);
    }
    return 0;
}

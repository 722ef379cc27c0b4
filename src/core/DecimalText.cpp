#include "core/DecimalText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/Log.h"

namespace gb {
namespace {

std::string_view trimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

// Eight characters at a time: a byte is a digit when neither byte - '0' nor byte + 0x46 sets its top bit. A
// borrow or carry between bytes only starts at a byte that is itself flagged, so a word is flagged exactly when
// one of its characters is not a digit.
bool DecimalText::allDigits(std::string_view text) {
    constexpr std::uint64_t kZeros = 0x3030303030303030;
    constexpr std::uint64_t kAboveNine = 0x4646464646464646;
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (((word - kZeros) | (word + kAboveNine)) & kTopBits) {
            return false;
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

std::string DecimalText::canonical(std::string_view text, Kind kind) {
    if (text.empty()) {
        return "0";
    }
    std::string_view number = trimWhiteSpace(text);
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) {
        number.remove_prefix(1);
    }
    const auto point = kind == Kind::Fraction ? number.find('.') : std::string_view::npos;
    std::string_view integer = number.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    if (integer.size() + fraction.size() == 0 || !allDigits(integer) || !allDigits(fraction)) {
        Log::warning("\"" + std::string(text.substr(0, 64)) + "\" is not a decimal " +
                     (kind == Kind::Integer ? "integer" : "number") + ", using 0");
        return "0";
    }
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    fraction.remove_suffix(fraction.size() - std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    if (integer.empty() && fraction.empty()) {
        return "0";
    }
    std::string result = negative ? "-" : "";
    result += integer.empty() ? "0" : integer;
    if (!fraction.empty()) {
        result += '.';
        result += fraction;
    }
    return result;
}

}  // namespace gb

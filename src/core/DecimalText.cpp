#include "core/DecimalText.h"

#include <algorithm>

#include "engine/Log.h"

namespace gb {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

std::string_view trimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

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

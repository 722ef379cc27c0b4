/*
 * Converts digit text to a 128-bit integer and back, printing through two 64-bit halves because
 * std::to_chars need not accept the wide type.
 */
#include "core/WideDecimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace gb {
namespace {

// Largest power of ten that a 64-bit integer holds, so both halves of a 38-digit value fit.
constexpr std::uint64_t kTenToNineteen = 10'000'000'000'000'000'000u;

}  // namespace

WideDecimal::Value WideDecimal::parse(std::string_view digits) {
    // Empty text gives 0.
    Value value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

std::string WideDecimal::text(Value value, bool negative) {
    // At most two 19-digit halves; the lower one padded with zeros when there is an upper one.
    const auto high = static_cast<std::uint64_t>(value / kTenToNineteen);
    const auto low = static_cast<std::uint64_t>(value % kTenToNineteen);
    char buffer[2 * 19 + 1];
    char* end = buffer;
    if (negative && value != 0) {
        *end++ = '-';
    }
    if (high != 0) {
        end = std::to_chars(end, buffer + sizeof buffer, high).ptr;
        char lowDigits[19];
        const char* lowEnd = std::to_chars(lowDigits, lowDigits + sizeof lowDigits, low).ptr;
        const auto written = static_cast<std::size_t>(lowEnd - lowDigits);
        // to_chars writes no leading zeros: 10^19 + 5 splits into 1 and 5, and without 18 zeros
        // between them would read 15.
        end = std::fill_n(end, 19 - written, '0');
        end = std::copy(static_cast<const char*>(lowDigits), lowEnd, end);
    } else {
        end = std::to_chars(end, buffer + sizeof buffer, low).ptr;
    }
    return std::string(buffer, end);
}

}  // namespace gb

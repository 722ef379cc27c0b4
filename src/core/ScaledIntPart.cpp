/*
 * Remembers results in a fixed table for each thread, so no locking is needed. A text and factor
 * pair maps to one slot: a match returns the stored string, and a miss computes the value and
 * overwrites whatever the slot held.
 */
#include "core/ScaledIntPart.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/ComputeStringFloat.h"

namespace gb {
namespace {

struct Remembered {
    bool used = false;
    std::uint32_t factorBits = 0;
    std::string text;
    std::string result;
};

constexpr std::size_t kRemembered = 512;

}  // namespace

std::string ScaledIntPart::Of(const std::string& text, float factor) {
    thread_local std::array<Remembered, kRemembered> remembered;
    // Comparing bits makes the match exact: 0.0 and -0.0 count as different factors, while a NaN
    // still matches itself.
    const auto factorBits = std::bit_cast<std::uint32_t>(factor);
    const std::size_t key = std::hash<std::string_view>{}(text) ^ (factorBits * std::size_t{0x9E3779B97F4A7C15});
    Remembered& slot = remembered[key % kRemembered];
    // Different pairs can share a slot, so the whole text and factor are compared, not just the
    // key.
    if (slot.used && slot.factorBits == factorBits && slot.text == text) return slot.result;
    slot.result = (ComputeStringFloat(text) * factor).IntPart();
    slot.text = text;
    slot.factorBits = factorBits;
    slot.used = true;
    return slot.result;
}

}  // namespace gb

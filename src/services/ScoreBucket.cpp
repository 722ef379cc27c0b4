/*
 * Cuts scores into buckets of their first kLength code points and finds the text bound just above
 * a bucket. Lengths are counted in code points, while the strings are cut at byte offsets. The
 * helpers assume well-formed UTF-8: prefixBytes steps forward over whole characters, and end uses
 * lastStart, decoded and encoded to replace the last one.
 */
#include "services/ScoreBucket.h"

#include <cstdint>

namespace gb {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The start of the code point that ends at the end of text.
size_t lastStart(std::string_view text) {
    // The text must not be empty, or size() - 1 would wrap round; end checks this before the call.
    size_t at = text.size() - 1;
    while (at > 0 && isContinuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

// Takes exactly one whole code point and joins its payload bits: the bytes E4 B8 AD give 0x4 << 12
// | 0x38 << 6 | 0x2D, which is 0x4E2D.
uint32_t decoded(std::string_view c) {
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(c[i])); };
    if (c.size() == 1) return byte(0);
    if (c.size() == 2) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    if (c.size() == 3) return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

std::string encoded(uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Bytes of the first `count` code points.
size_t prefixBytes(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && isContinuation(static_cast<unsigned char>(text[at]))) ++at;
    }
    return at;
}

}  // namespace

std::string ScoreBucket::of(std::string_view score) {
    return std::string(score.substr(0, prefixBytes(score, kLength)));
}

bool ScoreBucket::filled(std::string_view score) {
    // True when bytes are left after the first kLength - 1 = 4 characters: "1234" gives 4 < 4,
    // false, and "12345" gives 4 < 5, true.
    return prefixBytes(score, kLength - 1) < score.size();
}

std::optional<std::string> ScoreBucket::end(std::string_view bucket) {
    // UTF-8 byte order follows code point order, so raising the last character by one gives the
    // bound: "12399" becomes "1239:". A final U+10FFFF cannot be raised, so it is dropped and the
    // character before it is raised instead.
    while (!bucket.empty()) {
        const size_t start = lastStart(bucket);
        const uint32_t cp = decoded(bucket.substr(start));
        bucket = bucket.substr(0, start);
        if (cp < 0x10FFFF) {
            const uint32_t next = cp + 1 == 0xD800 ? 0xE000 : cp + 1;  // surrogates are no characters
            return std::string(bucket) + encoded(next);
        }
    }
    return std::nullopt;
}

std::string ScoreBucket::board(std::string_view boardKey, std::string_view boardValue) {
    if (boardKey == "province") return "p:" + std::string(boardValue);
    if (boardKey == "city") return "c:" + std::string(boardValue);
    // Other keys, the empty one included, give the world board.
    return {};
}

}  // namespace gb

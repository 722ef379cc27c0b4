/*
 * Validates, decodes and cuts UTF-8 text. sequenceLength alone judges what is well formed, and
 * codePoint, sanitized and isWide ask it before using a sequence. length, popBack and prefix
 * merely look for bytes that are not continuations, so their counts are right only for well-formed
 * text.
 */
#include "engine/Utf8.h"

namespace gb {
namespace {
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Checks nothing: n must be 1 to 4 and s must hold n bytes. E2 82 AC gives 0x2000 | 0x80 | 0x2C =
// 0x20AC.
char32_t decode(std::string_view s, size_t n) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (n) {
        case 1:
            return b(0);
        case 2:
            return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
        default:
            return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}
}  // namespace

size_t Utf8::sequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || text.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i]))) return 0;
    char32_t cp = decode(text, n);
    // Smallest code point that needs n bytes. It rejects overlong forms: C0 80 decodes to 0, below
    // 0x80.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

char32_t Utf8::codePoint(std::string_view text) {
    const size_t n = sequenceLength(text);
    return n ? decode(text, n) : 0;
}

std::string Utf8::sanitized(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        size_t n = sequenceLength(text);
        if (n) out.append(text.substr(0, n));
        // Dropping one byte at a time finds the next good sequence: 41 FF 42 becomes 41 42.
        text.remove_prefix(n ? n : 1);
    }
    return out;
}

size_t Utf8::length(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

bool Utf8::popBack(std::string& text) {
    if (text.empty()) return false;
    size_t i = text.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(text[i]))) --i;
    text.erase(i);
    return true;
}

std::string_view Utf8::prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        // Stops at the lead byte after the last wanted code point, so its continuation bytes are
        // kept: 61 C3 A9 62 with count 2 gives 3 bytes.
        if (!isContinuation(static_cast<unsigned char>(text[i])) && seen++ == count) break;
    }
    return text.substr(0, i);
}

bool Utf8::isWide(std::string_view sequence) {
    size_t n = sequenceLength(sequence);
    // Shorter sequences end below 0x800, under the lowest wide range.
    if (n < 3) return false;
    char32_t cp = decode(sequence, n);
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
           cp >= 0x20000;
}

}  // namespace gb

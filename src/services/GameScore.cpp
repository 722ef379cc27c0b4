/*
 * Builds the address text and cleans nicknames by working on whole UTF-8 sequences, so that
 * neither filtering nor cutting splits a character's bytes.
 */
#include "services/GameScore.h"

#include <algorithm>
#include <vector>

#include "engine/Utf8.h"

namespace gb {
namespace {

bool isControl(std::string_view sequence) {
    // Where char is signed, the lead byte of a multi-byte sequence would be negative and pass for
    // a control character without this cast.
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (first < 0x20 || first == 0x7f) return true;
    // C1 controls U+0080..U+009F are encoded C2 80..C2 9F.
    return sequence.size() == 2 && first == 0xc2 && static_cast<unsigned char>(sequence[1]) < 0xa0;
}

bool isSpace(std::string_view sequence) {
    return sequence == " " || sequence == "\u3000" || sequence == "\u00a0";
}

}  // namespace

std::string GameScore::Address(std::string_view country, std::string_view province, std::string_view city) {
    return std::string(country) + "_" + std::string(province) + "_" + std::string(city) + "_";
}

std::string GameScore::CleanName(std::string_view name) {
    // kept holds views into this string, so it must stay alive and unchanged until the result is
    // built.
    const std::string valid = Utf8::sanitized(name);
    std::vector<std::string_view> kept;
    for (std::string_view rest = valid; !rest.empty();) {
        const std::string_view sequence = rest.substr(0, Utf8::sequenceLength(rest));
        if (!isControl(sequence)) kept.push_back(sequence);
        rest.remove_prefix(sequence.size());
    }
    auto first = std::find_if_not(kept.begin(), kept.end(), isSpace);
    kept.erase(kept.begin(), first);
    // Leading space is already gone and does not use up the limit. Trailing space is trimmed after
    // the cut, because the cut can expose some: 15 letters, a space and more text end as the 15
    // letters.
    if (kept.size() > kMaxNameLength) kept.resize(kMaxNameLength);
    while (!kept.empty() && isSpace(kept.back())) kept.pop_back();
    std::string result;
    for (std::string_view sequence : kept) result += sequence;
    return result;
}

}  // namespace gb

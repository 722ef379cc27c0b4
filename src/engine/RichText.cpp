/*
 * Turns label text with colour tags into runs of one colour and a plain text without the tags it
 * understood. Three passes do the work: tokenize cuts the input into text, open and close tokens,
 * pair marks the opens and closes that belong together, and the loop in parse keeps a stack of
 * colours while it emits the text. The first two write a fault only while it is still empty, so a
 * fault from tokenize hides one from pair. Tokens are views into the input, which must stay alive
 * until parse returns.
 */
#include "engine/RichText.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace gb {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Token {
    enum class Kind { Text, Open, Close };
    Kind kind = Kind::Text;
    std::string_view raw;
    Color color;
    bool matched = false;  // an Open or Close that has its partner
};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> hexColour(std::string_view text) {
    // Seven characters are the # and six digits, nine add two digits of alpha; eight digits just
    // fill the 32 bits of value.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                            ? c - '0'
                                                            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    if (text.size() == 7) return Color::hex(value);
    // For #FF000080 the shift leaves FF0000 as the colour, and the low byte 80 gives an alpha of
    // 128/255, about 0.5.
    return Color::hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

// A "<" that starts a word of letters ("<b>", "</i>", "<size=4>") reads as a tag; "a < b" does not.
bool looksLikeTag(std::string_view rest) {
    const size_t start = rest.size() > 1 && rest[1] == '/' ? 2 : 1;
    return start < rest.size() && std::isalpha(static_cast<unsigned char>(rest[start])) &&
           rest.find('>') != std::string_view::npos;
}

// Extends the last text token when raw begins in memory exactly where that token ends, so "a < b",
// which arrives as three pieces, becomes one token again.
void appendText(std::vector<Token>& tokens, std::string_view raw) {
    if (!tokens.empty() && tokens.back().kind == Token::Kind::Text &&
        tokens.back().raw.data() + tokens.back().raw.size() == raw.data())
        tokens.back().raw = std::string_view(tokens.back().raw.data(), tokens.back().raw.size() + raw.size());
    else
        tokens.push_back({Token::Kind::Text, raw, {}, false});
}

std::vector<Token> tokenize(std::string_view text, std::string& fault) {
    std::vector<Token> tokens;
    auto note = [&fault](std::string what) {
        if (fault.empty()) fault = std::move(what);
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            appendText(tokens, text.substr(i));
            break;
        }
        if (lt > i) appendText(tokens, text.substr(i, lt - i));
        const std::string_view rest = text.substr(lt);
        if (rest.starts_with(kClose)) {
            tokens.push_back({Token::Kind::Close, rest.substr(0, kClose.size()), {}, false});
            i = lt + kClose.size();
            continue;
        }
        const size_t gt = rest.find('>');
        if (rest.starts_with(kOpen) && gt == std::string_view::npos) {
            note("malformed colour " + std::string(rest));
            appendText(tokens, rest.substr(0, 1));
            i = lt + 1;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            const std::string_view tag = rest.substr(0, gt + 1);
            // A tag of 15 characters, less the 7 of the prefix and the closing bracket, leaves the
            // 7 that hexColour expects.
            if (std::optional<Color> colour = hexColour(tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1))) {
                tokens.push_back({Token::Kind::Open, tag, *colour, false});
            } else {
                note("malformed colour " + std::string(tag));
                // The whole tag becomes text, so its close tag pairs with an enclosing open tag
                // or, without one, is shown as text too.
                appendText(tokens, tag);
            }
            i = lt + tag.size();
            continue;
        }
        if (looksLikeTag(rest)) note("unknown tag " + std::string(rest.substr(0, gt + 1)));
        appendText(tokens, rest.substr(0, 1));
        i = lt + 1;
    }
    return tokens;
}

// Pairs each close with the nearest open before it; what stays unpaired is shown as text.
void pair(std::vector<Token>& tokens, std::string& fault) {
    // The pointers stay valid because tokens does not grow in this function.
    std::vector<Token*> open;
    for (Token& token : tokens) {
        if (token.kind == Token::Kind::Open) {
            open.push_back(&token);
        } else if (token.kind == Token::Kind::Close && !open.empty()) {
            open.back()->matched = token.matched = true;
            open.pop_back();
        } else if (token.kind == Token::Kind::Close && fault.empty()) {
            fault = "</color> without an opening tag";
        }
    }
    // The front is the leftmost open without a partner: of two opens and one close, the close
    // takes the inner open and the outer one is named here.
    if (!open.empty() && fault.empty()) fault = "unclosed " + std::string(open.front()->raw);
}

void addRun(std::vector<RichText::Run>& runs, std::string_view text, const std::optional<Color>& colour) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == colour)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), colour});
}

}  // namespace

RichText::Parsed RichText::parse(std::string_view text) {
    Parsed parsed;
    std::vector<Token> tokens = tokenize(text, parsed.fault);
    pair(tokens, parsed.fault);
    std::vector<Color> colours;
    for (const Token& token : tokens) {
        const std::optional<Color> current = colours.empty() ? std::nullopt : std::optional<Color>(colours.back());
        // Unpaired tags take the colour around them. Each piece goes to both outputs, so the runs
        // joined together equal plain.
        if (token.kind == Token::Kind::Text || !token.matched) {
            addRun(parsed.runs, token.raw, current);
            parsed.plain += token.raw;
        } else if (token.kind == Token::Kind::Open) {
            colours.push_back(token.color);
        } else {
            // A matched close comes after its matched open, so the stack is not empty here.
            colours.pop_back();
        }
    }
    return parsed;
}

}  // namespace gb

/*
 * Expands brace placeholders in one pass from left to right, copying the text between them
 * unchanged. The two-argument form handles plain {0} and {1} directly and hands the whole text to
 * the list form as soon as it meets any other brace. Inserted arguments are not scanned again, so
 * braces inside an argument stay as they are.
 */
#include "core/TextFormat.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace gb {
namespace {

// At most three digits are accepted, which keeps the later stoul within range.
bool isIndex(std::string_view digits) {
    return !digits.empty() && digits.size() < 4 &&
           std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "one|other" of a count placeholder: the first word for the argument "1", the second for any other.
std::string_view choice(std::string_view choices, const std::string& arg) {
    // With "level|levels" the argument "3" gives "levels". Without a bar the text serves every
    // count.
    const std::size_t bar = choices.find('|');
    if (bar == std::string_view::npos) return choices;
    return arg == "1" ? choices.substr(0, bar) : choices.substr(bar + 1);
}

// Whether format[at] opens the plain placeholder of argument 0 or 1 ("{0}", "{1}"); sets the index.
bool plainPlaceholder(std::string_view format, std::size_t at, std::size_t& index) {
    if (at + 2 >= format.size() || format[at + 2] != '}' || (format[at + 1] != '0' && format[at + 1] != '1'))
        return false;
    index = static_cast<std::size_t>(format[at + 1] - '0');
    return true;
}

}  // namespace

std::string TextFormat::Format(std::string_view format, std::string_view arg0, std::string_view arg1) {
    const std::string_view args[] = {arg0, arg1};
    std::string out;
    out.reserve(format.size() + arg0.size() + arg1.size());
    std::size_t pos = 0;
    for (std::size_t open = format.find('{'); open != std::string_view::npos; open = format.find('{', pos)) {
        std::size_t index = 0;
        // The output built so far is dropped and the list form starts again from the beginning, so
        // nothing appears twice.
        if (!plainPlaceholder(format, open, index))
            return Format(format, std::vector<std::string>{std::string(arg0), std::string(arg1)});
        out.append(format.substr(pos, open - pos)).append(args[index]);
        pos = open + 3;
    }
    out.append(format.substr(pos));
    return out;
}

std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t pos = 0;
    while (pos < format.size()) {
        std::size_t open = format.find('{', pos);
        std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        // An opening brace that is never closed ends the loop, and the rest is copied as plain
        // text below.
        if (close == std::string_view::npos) break;
        const std::string_view inside = format.substr(open + 1, close - open - 1);
        const std::size_t bar = inside.find('|');
        // For {0|level|levels} the digits are "0" and choice gets "level|levels". Without a bar,
        // substr(0, npos) takes the whole inside.
        const std::string_view digits = inside.substr(0, bar);
        const bool indexed = isIndex(digits);
        out.append(format.substr(pos, open - pos));
        std::size_t index = indexed ? std::stoul(std::string(digits)) : 0;
        if (indexed && index < args.size()) {
            if (bar == std::string_view::npos)
                out += args[index];
            else
                out.append(choice(inside.substr(bar + 1), args[index]));
        } else {
            if (indexed)
                Log::warning("TextFormat: no argument for {" + std::string(digits) + "} in \"" + std::string(format) +
                             "\"");
            out.append(format.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    out.append(format.substr(pos));
    return out;
}

}  // namespace gb

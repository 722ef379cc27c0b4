#include "core/TextFormat.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace gb {

std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t pos = 0;
    while (pos < format.size()) {
        std::size_t open = format.find('{', pos);
        std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view digits = format.substr(open + 1, close - open - 1);
        bool isIndex = !digits.empty() && digits.size() < 4 &&
                       std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        out.append(format.substr(pos, open - pos));
        std::size_t index = isIndex ? std::stoul(std::string(digits)) : 0;
        if (isIndex && index < args.size()) {
            out += args[index];
        } else {
            if (isIndex)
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

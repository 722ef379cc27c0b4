#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gb {

// The words a nickname may not contain: every text file of the resource folder "minganci", one word a line.
class ForbiddenWords {
public:
    static constexpr const char* kFolder = "minganci";

    // Appends the words of every list (empty lines dropped); a missing folder is logged and adds nothing.
    static void AppendTo(std::vector<std::string>& words);
    // The first word of the list that the text contains, or empty.
    static std::string FindIn(std::string_view text, const std::vector<std::string>& words);
};

}  // namespace gb

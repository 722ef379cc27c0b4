#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gb {

// Fills the placeholders {0}, {1}, ... of a format text with its arguments. A placeholder {0|one|other} picks a
// word by its argument's count: "one" for 1, "other" for any other ("Win {0} {0|level|levels}").
class TextFormat {
public:
    // A placeholder without an argument is kept as written (logged); other braces are plain text.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    // The same for two arguments without building a list: labels formatted on every frame or hit.
    static std::string Format(std::string_view format, std::string_view arg0, std::string_view arg1);
};

}  // namespace gb

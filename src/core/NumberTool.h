#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gb {

// Display and affordability helpers for big numbers held as decimal text.
class NumberTool {
public:
    // A short label with a large-number unit of the loaded language table (the Chinese units before a table is
    // loaded or when the table has none): 999 -> 999, 1234 -> 1.2千, 12345 -> 1.2万, 123456789012 -> 1234.5亿,
    // and 大数 from 73 characters on; in English 1234 -> 1.2K, 12345678 -> 12.3M. The fraction digit is cut,
    // never rounded.
    // A negative text is formatted by its magnitude with "-" in front (-1234 -> -1.2千). Other text is only cut.
    // `_values` is ignored.
    static std::string NumFormat(std::string_view _num, std::span<const std::string> _values = {});

    // Whether the number num2 is greater than or equal to num1: IsGreater(price, balance) asks whether the
    // balance covers the price. Text that is not an integer counts as 0 (with a warning).
    static bool IsGreater(std::string_view num1, std::string_view num2);
};

}  // namespace gb

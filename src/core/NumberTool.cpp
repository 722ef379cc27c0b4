#include "core/NumberTool.h"

#include <algorithm>
#include <array>

#include "core/ComputeStringInt.h"

namespace gb {
namespace {

struct Unit {
    std::size_t power;
    std::string_view name;
};

// Units from 万 on, each covering four more digits than the one before; the last one has no upper bound.
constexpr std::array<Unit, 18> kUnits{{
    {4, "万"},
    {8, "亿"},
    {12, "兆"},
    {16, "京"},
    {20, "垓"},
    {24, "姊"},
    {28, "穰"},
    {32, "沟"},
    {36, "涧"},
    {40, "正"},
    {44, "载"},
    {48, "极"},
    {52, "恒何沙"},
    {56, "阿僧祗"},
    {60, "那由他"},
    {64, "不可思议"},
    {68, "无量"},
    {72, "大数"},
}};

std::string withUnit(std::string_view digits, std::size_t power, std::string_view unit) {
    const std::size_t integerLength = digits.size() - power;
    std::string label(digits.substr(0, integerLength));
    label += '.';
    label += digits[integerLength];
    label += unit;
    return label;
}

std::string formatMagnitude(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length <= 3) {
        return std::string(digits);
    }
    if (length == 4) {
        return withUnit(digits, 3, "千");
    }
    const std::size_t index = std::min((length - 5) / 4, kUnits.size() - 1);
    return withUnit(digits, kUnits[index].power, kUnits[index].name);
}

}  // namespace

std::string NumberTool::NumFormat(std::string_view _num, std::span<const std::string> /*_values*/) {
    if (_num.starts_with('-')) {
        return "-" + formatMagnitude(_num.substr(1));
    }
    return formatMagnitude(_num);
}

bool NumberTool::IsGreater(std::string_view num1, std::string_view num2) {
    return !(ComputeStringInt(num1) > ComputeStringInt(num2));
}

}  // namespace gb

#include "core/NumberTool.h"

#include <vector>

#include "core/ComputeStringInt.h"
#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "core/NumberUnit.h"
#include "core/TextFormat.h"

namespace gb {
namespace {

// The Chinese units: 千 at three digits, then one unit every four digits; the last one has no upper bound.
const std::vector<NumberUnit>& chineseUnits() {
    static const std::vector<NumberUnit> units{
        {3, "{0}.{1}千"},        {4, "{0}.{1}万"},      {8, "{0}.{1}亿"},      {12, "{0}.{1}兆"},
        {16, "{0}.{1}京"},       {20, "{0}.{1}垓"},     {24, "{0}.{1}姊"},     {28, "{0}.{1}穰"},
        {32, "{0}.{1}沟"},       {36, "{0}.{1}涧"},     {40, "{0}.{1}正"},     {44, "{0}.{1}载"},
        {48, "{0}.{1}极"},       {52, "{0}.{1}恒何沙"}, {56, "{0}.{1}阿僧祗"}, {60, "{0}.{1}那由他"},
        {64, "{0}.{1}不可思议"}, {68, "{0}.{1}无量"},   {72, "{0}.{1}大数"},
    };
    return units;
}

// The loaded language's units, or the Chinese ones before a table is loaded or when it has none.
const std::vector<NumberUnit>& units() {
    if (!GetLanguage::HasTable()) return chineseUnits();
    const LanguageConfig* record = GetConfig::GetInst().languagesConfig().GetCfg();
    return record && !record->numberUnits.empty() ? record->numberUnits : chineseUnits();
}

std::string formatMagnitude(std::string_view digits) {
    const NumberUnit* chosen = nullptr;
    for (const NumberUnit& unit : units())
        if (static_cast<std::size_t>(unit.power) < digits.size()) chosen = &unit;
    if (!chosen) return std::string(digits);
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(chosen->power);
    return TextFormat::Format(chosen->format, digits.substr(0, integerLength), digits.substr(integerLength, 1));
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

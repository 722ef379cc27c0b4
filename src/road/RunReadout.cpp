/*
 * Turns run figures into text with exactly two decimals, so 12.5 kilometres reads "12.50" followed
 * by the unit.
 */
#include "road/RunReadout.h"

#include <cstdio>

#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/UserConfig.h"

namespace gb {

std::string RunReadout::TwoDecimals(float value) {
    // snprintf cuts longer text to 31 characters plus the terminator, so a huge value cannot
    // overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string RunReadout::Distance(float kilometres, bool chineseBuild) {
    return TwoDecimals(kilometres) +
           (chineseBuild ? "公里" : GetLanguage::Text(GetLanguage::LanguageTextEnum::distanceUnit, "KM"));
}

bool RunReadout::ChineseBuild() {
    const UserConfig* build = GameInst<UserConfig>::Inst();
    // A missing UserConfig counts as not Chinese.
    return build && build->languageType() == LanguageType::CHINESE;
}

}  // namespace gb

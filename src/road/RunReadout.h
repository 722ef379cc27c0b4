#pragma once

#include <string>

namespace gb {

// How a run's figures read, alike on the head-up display and on the end-of-run windows.
class RunReadout {
public:
    // The value with two decimals ("12.34").
    static std::string TwoDecimals(float value);
    // Kilometres with two decimals and the unit: "公里" in the Chinese build, else the language's unit ("12.34KM").
    static std::string Distance(float kilometres, bool chineseBuild);
    // Whether the build's language is Chinese.
    static bool ChineseBuild();
};

}  // namespace gb

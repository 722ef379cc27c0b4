// Every configuration table's records from any text: a list or nothing, never a crash. The first byte picks
// the record type.
#include <cstdint>
#include <string_view>

#include "core/AchievementConfig.h"
#include "core/AchievementDayConfig.h"
#include "core/BuildSettings.h"
#include "core/CarConfig.h"
#include "core/LanguageConfig.h"
#include "core/SceneConfig.h"
#include "core/UpgradeConfig.h"
#include "engine/JsonMapper.h"
#include "engine/Log.h"

// libFuzzer calls this once before the first input; with the echo off, messages logged for bad
// input don't flood the fuzzer's own stderr.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    return 0;
}

// Results are discarded, so the only failures this can find are crashes, escaping exceptions and
// sanitizer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // An empty input has no selector byte to read.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Remainders 0 to 5 pick a list type and 6 falls to the default, the single BuildSettings
    // object: a first byte of 13 gives 6. A new case needs the divisor raised too.
    switch (data[0] % 7) {
        case 0:
            (void)gb::JsonMapper::parseList<gb::CarConfig>(text, "fuzz");
            break;
        case 1:
            (void)gb::JsonMapper::parseList<gb::SceneConfig>(text, "fuzz");
            break;
        case 2:
            (void)gb::JsonMapper::parseList<gb::UpgradeConfig>(text, "fuzz");
            break;
        case 3:
            (void)gb::JsonMapper::parseList<gb::AchievementConfig>(text, "fuzz");
            break;
        case 4:
            (void)gb::JsonMapper::parseList<gb::AchievementDayConfig>(text, "fuzz");
            break;
        case 5:
            (void)gb::JsonMapper::parseList<gb::LanguageConfig>(text, "fuzz");
            break;
        default:
            (void)gb::JsonMapper::parseObject<gb::BuildSettings>(text, "fuzz");
            break;
    }
    return 0;
}

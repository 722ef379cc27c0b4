#pragma once

#include <string>

#include "engine/JsonMapper.h"

namespace gb {

// The build's settings as stored in "Configs/BuildSettings"; members the file lacks keep these defaults.
struct BuildSettings {
    int languageType = 1;           // LanguageType
    int curADType = 4;              // ad network, 0..7
    int curPurchaserType = 3;       // purchase service, 0..3; 0 = no purchases
    std::string curQudao = "NONE";  // member name of UserConfig::QUDAO
    std::string logAppKey;          // the log service's app key, 32 hexadecimal digits; empty = none
};

GB_JSON_RECORD(BuildSettings, languageType, curADType, curPurchaserType, curQudao, logAppKey)

}  // namespace gb

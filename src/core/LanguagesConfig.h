#pragma once

#include "core/ConfigTable.h"
#include "core/LanguageConfig.h"

namespace gb {

// The texts of one language; only the first record is used.
class LanguagesConfig : public ConfigTable<LanguageConfig> {
public:
    // The file's member that holds the array of records.
    static constexpr const char* kMember = "languages";

    using ConfigTable::ConfigTable;

    // The language's record; null for a table without records.
    const LanguageConfig* GetCfg() const { return first(); }
};

}  // namespace gb

#pragma once

#include <optional>
#include <string>

#include "core/LanguageConfig.h"
#include "core/UserInfo.h"

namespace gb {

// What an achievement kind (1..17) counts and how it is described.
struct AchievementKind {
    // The event counter the kind reads; none for the kinds that only describe.
    std::optional<UserInfo::EventCounter> counter;
    // The language field with the description (a format text with {0} for the target); null for none.
    std::string LanguageConfig::*description = nullptr;

    static AchievementKind Of(int type);
    // The description of the loaded language formatted with the target; empty without one.
    std::string Describe(int count) const;
};

}  // namespace gb

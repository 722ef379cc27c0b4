/*
 * Maps an achievement's type number to the counter that measures it and the language field that
 * describes it. Of picks the table entry, and Describe later reads the field from the loaded
 * language and inserts the target.
 */
#include "progression/AchievementKind.h"

#include "core/GetConfig.h"
#include "core/TextFormat.h"

namespace gb {
namespace {

using Counter = UserInfo::EventCounter;

// The position is the type number minus one, so entries can't be reordered or removed without
// changing what the configured types mean.
const AchievementKind kKinds[] = {
    {Counter::MATCH, &LanguageConfig::completeMatch},
    {Counter::COIN, &LanguageConfig::getMoneyInGame},
    {Counter::UPGRADE, &LanguageConfig::refitcar},
    {Counter::HEART, &LanguageConfig::takeMedical},
    {Counter::LIFE, &LanguageConfig::takeDrone},
    {Counter::MAINGUN, &LanguageConfig::takeFire},
    {Counter::BLOOD, &LanguageConfig::takeSpeedUp},
    {Counter::MAGNET, &LanguageConfig::takeStone},
    {Counter::DESTROYPLAN, &LanguageConfig::destroyCar},
    {Counter::LEVEL, &LanguageConfig::byPass},
    {std::nullopt, &LanguageConfig::haveCar},
    {std::nullopt, &LanguageConfig::destroyMyCar},
    {std::nullopt, &LanguageConfig::travelDistance},
    {std::nullopt, &LanguageConfig::travelGet},
    {std::nullopt, &LanguageConfig::destroyCars},
    {std::nullopt, &LanguageConfig::getsprintEffect},
    {Counter::BOSS, &LanguageConfig::killBOSS},
};

}  // namespace

AchievementKind AchievementKind::Of(int type) {
    constexpr int kinds = sizeof kKinds / sizeof kKinds[0];
    // Type 1 gives the MATCH entry and 17 the BOSS one; 0 or 18 gives an empty kind, with neither
    // counter nor description.
    return type >= 1 && type <= kinds ? kKinds[type - 1] : AchievementKind{};
}

std::string AchievementKind::Describe(int count) const {
    const LanguageConfig* language = GetConfig::GetInst().languagesConfig().GetCfg();
    // Both pointers are needed by the member access below.
    if (!description || !language) return "";
    return TextFormat::Format(language->*description, {std::to_string(count)});
}

}  // namespace gb

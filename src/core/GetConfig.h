#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchievementsConfig.h"
#include "core/AchievementsDaysConfig.h"
#include "core/CarsConfig.h"
#include "core/LanguagesConfig.h"
#include "core/ScenesConfig.h"
#include "core/UpgradeType.h"
#include "core/UpgradesConfig.h"

namespace gb {

// The configuration tables, loaded from the JSON text resources under "Configs/" and kept for the process.
// Each loader loads its table on its own: on success it replaces that table and returns true; on failure it
// logs the file and the fault, keeps the table it had (empty before the first load) and returns false.
class GetConfig {
public:
    static constexpr int kUpgradeTypes = 8;

    static GetConfig& GetInst();
    // Drops the instance and its tables; the next GetInst() starts empty (tests).
    static void ResetInst();

    // The resource path of the table loaded last.
    const std::string& JsonAssetPath() const { return mJsonAssetPath; }

    const ScenesConfig& scenesConfig() const { return mScenesConfig; }
    const LanguagesConfig& languagesConfig() const { return mLanguagesConfig; }
    const AchievementsConfig& achievementsConfig() const { return mAchievementsConfig; }
    const AchievementsDaysConfig& achievementDaysConfig() const { return mAchievementDaysConfig; }
    const CarsConfig& carsConfig() const { return mCarsConfig; }
    // The table of an upgrade kind (MAINGUN gives the main-gun table).
    const UpgradesConfig& upgradesConfig(UpgradeType type) const;
    // The table of an upgrade kind by its number; null (logged) outside 0..7.
    const UpgradesConfig* upgradesConfigOf(int type) const;

    bool GetScenes();
    // The file of the stored language (LANGUAGE): "chinese", "korea", else "english"; an unknown stored text
    // (logged) gives the build's language.
    bool GetLanguages();
    bool GetAchievement();
    bool GetAchievementDay();
    bool GetCars();
    bool GetMainGunUpgrade();
    bool GetLifeUpgrade();
    bool GetmagnetUpgrade();
    bool GetDoubleUpgrade();
    bool GetHurtUpgrade();
    bool GeTreatUpgrade();
    bool GeSpeedUpUpgrade();
    bool GeSubGunUpgrade();

    // Runs every loader in the start-up order; gives the resource paths of the tables that failed.
    std::vector<std::string> LoadAll();

    // The language file name under "Configs/Language/" for a stored language text.
    static std::string_view LanguageFileName(std::string_view storedLanguage);

private:
    GetConfig() = default;

    template <class Table>
    bool load(std::string_view fileName, Table& table);
    bool loadUpgrade(UpgradeType type);

    static std::unique_ptr<GetConfig> inst;

    std::string mJsonAssetPath;
    ScenesConfig mScenesConfig;
    LanguagesConfig mLanguagesConfig;
    AchievementsConfig mAchievementsConfig;
    AchievementsDaysConfig mAchievementDaysConfig;
    CarsConfig mCarsConfig;
    std::array<UpgradesConfig, kUpgradeTypes> mUpgradesConfigs;
};

}  // namespace gb

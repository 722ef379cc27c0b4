/*
 * Reads the game's JSON configuration tables into the typed members of one shared GetConfig
 * object. Each table's loader only pairs a file name with its destination; load does the reading,
 * parsing and checking for them all and reports success as a bool. LoadAll runs every loader in
 * its list and returns the paths of those that failed.
 */
#include "core/GetConfig.h"

#include <nlohmann/json.hpp>

#include "core/StoredLanguage.h"
#include "engine/Engine.h"
#include "engine/JsonMapper.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace gb {
namespace {

constexpr std::string_view kFolder = "Configs/";

// File names of the upgrade tables, by UpgradeType value.
constexpr std::array<std::string_view, GetConfig::kUpgradeTypes> kUpgradeFiles = {
    "mainGunUpgrade", "subGunUpgrade", "lifeUpgrade",    "magnetUpgrade",
    "doubleUpgrade",  "hurtUpgrade",   "speedUpUpgrade", "treatUpgrade"};

// The mapper accepts any single member; a table also requires its own member name.
bool holdsMember(std::string_view text, const std::string& path, const char* member) {
    // With exceptions turned off, malformed text yields a discarded value, for which is_object()
    // is false, so it ends in the error below instead of a throw.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object() && document.contains(member)) return true;
    Log::error("JSON " + path + ": the records must be held by the member \"" + member + "\"");
    return false;
}

}  // namespace

std::unique_ptr<GetConfig> GetConfig::inst;

GetConfig& GetConfig::GetInst() {
    if (!inst) inst.reset(new GetConfig());
    return *inst;
}

// Destroys the tables too, so references and pointers obtained from the old object must not be
// used afterwards. The next GetInst makes a new object that has to be loaded again.
void GetConfig::ResetInst() {
    inst.reset();
}

template <class Table>
bool GetConfig::load(std::string_view fileName, Table& table) {
    using Record = typename std::decay_t<decltype(table.records())>::value_type;
    // Set before the first possible failure, because LoadAll reads it to name the table that
    // failed.
    mJsonAssetPath = std::string(kFolder) + std::string(fileName);
    if (!Engine::exists()) {
        Log::error("GetConfig: no engine to read " + mJsonAssetPath + " from");
        return false;
    }
    std::optional<std::string> text = Engine::current().resources().text(mJsonAssetPath);
    if (!text) return false;
    std::optional<std::vector<Record>> records = JsonMapper::parseList<Record>(*text, mJsonAssetPath);
    if (!records || !holdsMember(*text, mJsonAssetPath, Table::kMember)) return false;
    // Replaced only after every check has passed, so a failed load leaves the table's earlier
    // contents in place.
    table = Table(std::move(*records), mJsonAssetPath);
    return true;
}

// Does no range check, so type must be a real table index; upgradesConfigOf is the checked way in
// for a plain int.
const UpgradesConfig& GetConfig::upgradesConfig(UpgradeType type) const {
    return mUpgradesConfigs[static_cast<std::size_t>(type)];
}

const UpgradesConfig* GetConfig::upgradesConfigOf(int type) const {
    // The lower bound matters as much as the upper: a negative type would become a huge index in
    // the cast.
    if (type >= 0 && type < kUpgradeTypes) return &mUpgradesConfigs[static_cast<std::size_t>(type)];
    Log::error("GetConfig: no upgrade kind " + std::to_string(type));
    return nullptr;
}

// One index picks both the file and the table, so kUpgradeFiles must stay in the order of the
// UpgradeType values.
bool GetConfig::loadUpgrade(UpgradeType type) {
    auto index = static_cast<std::size_t>(type);
    return load(kUpgradeFiles[index], mUpgradesConfigs[index]);
}

bool GetConfig::GetScenes() {
    return load("scenes", mScenesConfig);
}

// Asks for the stored language on each call, so calling it again after a change replaces the
// texts. "KOREA" loads "Configs/Language/korea".
bool GetConfig::GetLanguages() {
    return load("Language/" + std::string(LanguageFileName(StoredLanguage::ToLoad())), mLanguagesConfig);
}

bool GetConfig::GetAchievement() {
    return load("achievements", mAchievementsConfig);
}
bool GetConfig::GetAchievementDay() {
    return load("achievementsDay", mAchievementDaysConfig);
}
bool GetConfig::GetCars() {
    return load("cars", mCarsConfig);
}
bool GetConfig::GetMainGunUpgrade() {
    return loadUpgrade(UpgradeType::MAINGUN);
}
bool GetConfig::GetLifeUpgrade() {
    return loadUpgrade(UpgradeType::LIFE);
}
bool GetConfig::GetmagnetUpgrade() {
    return loadUpgrade(UpgradeType::MAGNET);
}
bool GetConfig::GetDoubleUpgrade() {
    return loadUpgrade(UpgradeType::DOUBLE);
}
bool GetConfig::GetHurtUpgrade() {
    return loadUpgrade(UpgradeType::HURT);
}
bool GetConfig::GeTreatUpgrade() {
    return loadUpgrade(UpgradeType::TREAT);
}
bool GetConfig::GeSpeedUpUpgrade() {
    return loadUpgrade(UpgradeType::SPEEDUP);
}
bool GetConfig::GeSubGunUpgrade() {
    return loadUpgrade(UpgradeType::SUBGUN);
}

std::vector<std::string> GetConfig::LoadAll() {
    using Loader = bool (GetConfig::*)();
    static constexpr Loader kLoaders[] = {
        &GetConfig::GetAchievement, &GetConfig::GetAchievementDay, &GetConfig::GetLanguages,
        &GetConfig::GetScenes,      &GetConfig::GetCars,           &GetConfig::GetMainGunUpgrade,
        &GetConfig::GetLifeUpgrade, &GetConfig::GetmagnetUpgrade,  &GetConfig::GetDoubleUpgrade,
        &GetConfig::GetHurtUpgrade, &GetConfig::GeTreatUpgrade,    &GetConfig::GeSpeedUpUpgrade,
        &GetConfig::GeSubGunUpgrade};
    std::vector<std::string> failed;
    for (Loader loader : kLoaders) {
        // A failure does not stop the rest. The path is the one this loader's own load just set,
        // so it must be taken before the next loader runs.
        if (!(this->*loader)()) failed.push_back(mJsonAssetPath);
    }
    return failed;
}

// The match is exact and case-sensitive; other values, empty text included, fall back to English.
// The returned views refer to literals and stay valid.
std::string_view GetConfig::LanguageFileName(std::string_view storedLanguage) {
    if (storedLanguage == "CHINESE") return "chinese";
    if (storedLanguage == "KOREA") return "korea";
    return "english";
}

}  // namespace gb

/*
 * Loads the build settings from a JSON resource when the component wakes and checks each value
 * before it is taken over. Every value is judged separately, so one bad entry does not discard the
 * others. Ensure finds the component or creates it in the kept scene, and the channel table
 * translates between enum values and names in both directions.
 */
#include "core/UserConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/BuildSettings.h"
#include "core/GameInst.h"
#include "engine/Engine.h"
#include "engine/JsonMapper.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

constexpr const char* kPath = "Configs/BuildSettings";
constexpr std::size_t kAppKeyLength = 32;

// These texts are compared with curQudao of the settings resource, so a changed spelling makes
// existing settings fail to match.
constexpr std::array<std::pair<UserConfig::QUDAO, std::string_view>, 10> kQudaoNames = {{
    {UserConfig::QUDAO::NONE, "NONE"},
    {UserConfig::QUDAO::Main, "Main"},
    {UserConfig::QUDAO::_4399, "_4399"},
    {UserConfig::QUDAO::YingYongBao, "YingYongBao"},
    {UserConfig::QUDAO::_360, "_360"},
    {UserConfig::QUDAO::TapTap, "TapTap"},
    {UserConfig::QUDAO::IOS, "IOS"},
    {UserConfig::QUDAO::QQqun, "QQqun"},
    {UserConfig::QUDAO::HaoyouKuaibao3839, "HaoyouKuaibao3839"},
    {UserConfig::QUDAO::Huluxia, "Huluxia"},
}};

// `value` when it lies in 0..count-1, else (logged) `fallback`.
int checked(int value, int count, int fallback, const char* member) {
    if (value >= 0 && value < count) return value;
    Log::error(std::string(kPath) + ": " + member + " " + std::to_string(value) + " is not in 0.." +
               std::to_string(count - 1) + ", using " + std::to_string(fallback));
    return fallback;
}

bool isAppKey(const std::string& key) {
    // The unsigned char parameter matters: isxdigit is undefined for negative values, which a
    // plain char may hold.
    return key.size() == kAppKeyLength &&
           std::ranges::all_of(key, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

std::string_view UserConfig::QudaoName(QUDAO qudao) {
    auto it = std::ranges::find(kQudaoNames, qudao, &std::pair<QUDAO, std::string_view>::first);
    return it == kQudaoNames.end() ? "NONE" : it->second;
}

std::optional<UserConfig::QUDAO> UserConfig::QudaoFromName(std::string_view name) {
    // The match is exact and case-sensitive: "TapTap" is found, "taptap" is not.
    auto it = std::ranges::find(kQudaoNames, name, &std::pair<QUDAO, std::string_view>::second);
    if (it == kQudaoNames.end()) return std::nullopt;
    return it->first;
}

UserConfig& UserConfig::Ensure() {
    if (UserConfig* config = GameInst<UserConfig>::Inst()) return *config;
    return Engine::current().scenes().keptScene().createObject("UserConfig").addComponent<UserConfig>();
}

void UserConfig::awake() {
    std::optional<std::string> text = Engine::current().resources().text(kPath);
    std::optional<BuildSettings> read = text ? JsonMapper::parseObject<BuildSettings>(*text, kPath) : std::nullopt;
    // A missing resource and text that does not parse end here alike, before any member is
    // changed.
    if (!read) {
        Log::warning(std::string(kPath) + " not read; the build uses the default settings");
        return;
    }
    // A number out of range falls back to the default of BuildSettings, not to the member's
    // initial value in this class.
    const BuildSettings defaults;
    // The check runs before the cast, so a number outside 0..3 does not become a LanguageType.
    mLanguageType = static_cast<LanguageType>(checked(read->languageType, 4, defaults.languageType, "languageType"));
    mCurADType = checked(read->curADType, kAdTypes, defaults.curADType, "curADType");
    mCurPurchaserType = checked(read->curPurchaserType, kPurchaserTypes, defaults.curPurchaserType, "curPurchaserType");
    if (std::optional<QUDAO> qudao = QudaoFromName(read->curQudao)) {
        mCurQudao = *qudao;
    } else {
        Log::error(std::string(kPath) + ": curQudao \"" + read->curQudao + "\" is no channel, using NONE");
    }
    // An empty key is a valid setting and passes without a log line.
    if (read->logAppKey.empty() || isAppKey(read->logAppKey)) {
        mLogAppKey = read->logAppKey;
    } else {
        Log::error(std::string(kPath) + ": logAppKey is not 32 hexadecimal digits; log forwarding has no key");
    }
}

}  // namespace gb

/*
 * Decides which language text applies by weighing the stored LANGUAGE setting against the build's
 * fixed language from UserConfig. An empty text means no decision throughout, so callers must
 * handle it.
 */
#include "core/StoredLanguage.h"

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace gb {

bool StoredLanguage::IsKnown(std::string_view language) {
    return language == UserInfo::CHINESE || language == UserInfo::ENGLISH || language == UserInfo::KOREA;
}

std::string StoredLanguage::OfBuild() {
    const UserConfig* config = GameInst<UserConfig>::Inst();
    if (!config) return "";
    switch (config->languageType()) {
        case LanguageType::CHINESE:
            return UserInfo::CHINESE;
        case LanguageType::ENGLISH:
            return UserInfo::ENGLISH;
        case LanguageType::KOREA:
            return UserInfo::KOREA;
        case LanguageType::MULTI:
            break;
    }
    return "";
}

std::string StoredLanguage::ToLoad() {
    // Without an engine there are no settings to read, so the answer is empty.
    if (!Engine::exists()) return "";
    std::string stored = Engine::current().settings().getString(UserInfo::LANGUAGE);
    if (stored.empty() || IsKnown(stored)) return stored;
    std::string fallback = OfBuild();
    Log::warning(std::string(UserInfo::LANGUAGE) + " \"" + stored + "\" is no language; using " +
                 (fallback.empty() ? std::string("English") : fallback));
    return fallback;
}

void StoredLanguage::ApplyBuild() {
    const std::string fixed = OfBuild();
    if (fixed.empty()) return;
    UserInfo& user = DataInst<UserInfo>::Inst();
    // An English or Korean build writes its language during the first start alone, so a later
    // stored choice stays. A Chinese build overwrites any stored language.
    if (user.IsFirstStart() || fixed == UserInfo::CHINESE) user.CompleteFirstStart(fixed);
}

}  // namespace gb

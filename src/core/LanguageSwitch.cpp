/*
 * Validates and stores a language, then reloads the table before raising the signal, so listeners
 * already find the new texts.
 */
#include "core/LanguageSwitch.h"

#include "core/GetConfig.h"
#include "core/StoredLanguage.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace gb {

bool LanguageSwitch::ChangeLanguage(const std::string& language) {
    if (!StoredLanguage::IsKnown(language)) {
        Log::error("LanguageSwitch: \"" + language + "\" is no language; the language stays");
        return false;
    }
    // Stored before the reload, which reads the setting back; if the reload fails, the result is
    // false but the new value stays stored.
    Engine::current().settings().setString(UserInfo::LANGUAGE, language);
    return ReloadLanguage();
}

bool LanguageSwitch::ReloadLanguage() {
    if (!GetConfig::GetInst().GetLanguages()) return false;
    languageChanged().raise(Engine::current().settings().getString(UserInfo::LANGUAGE));
    return true;
}

ChangeSignal<std::string>& LanguageSwitch::languageChanged() {
    static ChangeSignal<std::string> signal;
    return signal;
}

}  // namespace gb

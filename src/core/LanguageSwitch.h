#pragma once

#include <string>

#include "core/ChangeSignal.h"

namespace gb {

// Changes the game's language: stores it, reloads the language table and tells every enabled label.
class LanguageSwitch {
public:
    // Stores `language` ("CHINESE", "ENGLISH" or "KOREA") under LANGUAGE and reloads; an unknown text is
    // logged and changes nothing.
    static bool ChangeLanguage(const std::string& language);
    // Loads the table of the stored language and refreshes the enabled labels. A table that fails to load
    // (logged) keeps the one loaded before, and the labels keep their texts.
    static bool ReloadLanguage();

    // Raised with the stored language after each successful reload.
    static ChangeSignal<std::string>& languageChanged();
};

}  // namespace gb

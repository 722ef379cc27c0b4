#pragma once

#include <string>
#include <vector>

#include "core/GetLanguage.h"
#include "engine/Component.h"

namespace gb {

// Fills the Text on its object with the localised text of a key: when it starts (with isInit), whenever it
// is enabled, and, while enabled, whenever the language changes. Without a loaded table the label keeps the
// text it had.
class LanguageText : public Component {
public:
    using LanguageTextEnum = GetLanguage::LanguageTextEnum;

    bool isInit() const { return mIsInit; }
    void setIsInit(bool isInit) { mIsInit = isInit; }
    // The text is a format text filled with formatStrs ({0}, {1}, ...).
    bool isFormat() const { return mIsFormat; }
    void setIsFormat(bool isFormat) { mIsFormat = isFormat; }
    const std::vector<std::string>& formatStrs() const { return mFormatStrs; }
    void setFormatStrs(std::vector<std::string> formatStrs) { mFormatStrs = std::move(formatStrs); }
    LanguageTextEnum languageTextEnum() const { return mLanguageTextEnum; }
    // Shows the new key's text at once while enabled, so a label given its key after it was added (a builder
    // adds the component, then sets the key) never shows the default key's text, not even for a frame.
    void setLanguageTextEnum(LanguageTextEnum member);

    // Remembers the key and shows its text (formatted with isFormat) on the label; gives the unformatted
    // text, empty when no table is loaded.
    std::string SetLanguage(LanguageTextEnum member);

    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    bool mIsInit = true;
    bool mIsFormat = false;
    std::vector<std::string> mFormatStrs;
    LanguageTextEnum mLanguageTextEnum = LanguageTextEnum::touch;
    int mSubscription = 0;
};

}  // namespace gb

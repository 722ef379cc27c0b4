#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace gb {

class GameObject;

// The language chooser of the first start, on builds whose player chooses the language. Picking a language
// stores it, completes the first start, reloads the language table, refreshes every enabled label and closes
// the chooser, whatever the reload gives.
class LanguageInit : public Component {
public:
    static constexpr std::string_view kTemplatePath = "UI/LanguageInit";

    // Opens the chooser under `parent` when the build settings say MULTI and the first start is not complete;
    // null otherwise.
    static LanguageInit* OpenOnFirstStart(GameObject* parent);

    void ClickChinese();
    void ClickEnglish();
    void ClickKorean();

    // Stores `language` under LANGUAGE, marks the first start complete, reloads and closes the chooser.
    void SetLanguage(const std::string& language);
};

}  // namespace gb

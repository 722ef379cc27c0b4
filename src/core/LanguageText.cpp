/*
 * Keeps a label in step with the loaded table: enabling shows the remembered key and subscribes, a
 * language change shows it again, and disabling ends the subscription.
 */
#include "core/LanguageText.h"

#include "core/LanguageSwitch.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace gb {

std::string LanguageText::SetLanguage(LanguageTextEnum member) {
    if (!GetLanguage::HasTable()) return "";
    mLanguageTextEnum = member;
    std::string text = GetLanguage::GetInst().SetLanguage(member);
    if (Text* label = getComponent<Text>()) label->setText(mIsFormat ? TextFormat::Format(text, mFormatStrs) : text);
    return text;
}

void LanguageText::setLanguageTextEnum(LanguageTextEnum member) {
    // Stored here as well, because SetLanguage is skipped while disabled and returns before
    // storing when no table is loaded.
    mLanguageTextEnum = member;
    if (isActiveAndEnabled()) SetLanguage(member);
}

void LanguageText::onEnable() {
    // Catches up on a language or key changed while the label was disabled and not subscribed.
    SetLanguage(mLanguageTextEnum);
    mSubscription = LanguageSwitch::languageChanged().subscribe(
        *this, [this](const std::string&) { SetLanguage(mLanguageTextEnum); });
}

void LanguageText::start() {
    if (mIsInit) SetLanguage(mLanguageTextEnum);
}

void LanguageText::onDisable() {
    LanguageSwitch::languageChanged().unsubscribe(mSubscription);
}

}  // namespace gb

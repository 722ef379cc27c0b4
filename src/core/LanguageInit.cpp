/*
 * Opens the chooser on a first start and funnels its three click handlers into SetLanguage, which
 * stores the choice, reloads the texts and then destroys the window.
 */
#include "core/LanguageInit.h"

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/LanguageSwitch.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace gb {

LanguageInit* LanguageInit::OpenOnFirstStart(GameObject* parent) {
    const UserConfig* config = GameInst<UserConfig>::Inst();
    if (!config || config->languageType() != LanguageType::MULTI || !DataInst<UserInfo>::Inst().IsFirstStart())
        return nullptr;
    GameObject* window = Engine::current().resources().instantiate(kTemplatePath, parent);
    LanguageInit* chooser = window ? window->getComponent<LanguageInit>() : nullptr;
    // A window without the component is destroyed here, since the caller gets null and would have
    // no handle to close it.
    if (window && !chooser) {
        Log::error(std::string(kTemplatePath) + " holds no LanguageInit");
        GameObject::destroy(window);
    }
    return chooser;
}

void LanguageInit::ClickChinese() {
    SetLanguage(UserInfo::CHINESE);
}
void LanguageInit::ClickEnglish() {
    SetLanguage(UserInfo::ENGLISH);
}
void LanguageInit::ClickKorean() {
    SetLanguage(UserInfo::KOREA);
}

void LanguageInit::SetLanguage(const std::string& language) {
    // The choice must be stored first: ReloadLanguage takes no argument and works from the stored
    // language.
    DataInst<UserInfo>::Inst().CompleteFirstStart(language);
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    // The reload's bool is dropped, so the chooser also closes when the table fails to load.
    Lifecycle::guard(*this, "SetLanguage", [] { LanguageSwitch::ReloadLanguage(); });
    GameObject::destroy(&gameObject());
}

}  // namespace gb

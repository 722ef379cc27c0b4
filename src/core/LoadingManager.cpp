/*
 * Sets up the manager object that lives in the kept scene. Creating the component loads the
 * configuration tables, and its start then picks a level from them, so the order language, tables,
 * level matters. The level is held by value, so the selection does not depend on the record it
 * came from.
 */
#include "core/LoadingManager.h"

#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/StoredLanguage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace gb {

LoadingManager& LoadingManager::Ensure(SceneManager& scenes) {
    if (LoadingManager* loading = GameInst<LoadingManager>::Inst()) return *loading;
    // Must come before the component is created, because waking loads the tables in the stored
    // language.
    StoredLanguage::ApplyBuild();
    return scenes.keptScene().createObject("LoadingManager").addComponent<LoadingManager>();
}

void LoadingManager::awake() {
    mFailedTables = GetConfig::GetInst().LoadAll();
    if (mFailedTables.empty()) return;
    std::string list;
    // The separator goes in only once the list has text, so two paths read "a, b".
    for (const std::string& path : mFailedTables) list += (list.empty() ? "" : ", ") + path;
    Log::error("LoadingManager: configuration tables not loaded: " + list);
}

void LoadingManager::start() {
    setSceneConfig(GetConfig::GetInst().scenesConfig().GetIDCfgOrFirst(1));
}

void LoadingManager::setSceneConfig(const SceneConfig* config) {
    if (config) {
        mSceneConfig = *config;
    } else {
        mSceneConfig.reset();
    }
}

void LoadingManager::ShowLoading(bool show) {
    // The handle yields null once the cover is gone, which makes the call a no-op.
    if (GameObject* cover = mLoadingImage.get()) cover->setActive(show);
}

}  // namespace gb

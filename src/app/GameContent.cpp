/*
 * Both entry points only delegate. registerAll hands the same engine to the merge mode, the road
 * menu, the road battle, the store and the desktop location activity in turn. startServices
 * fetches the user config, then places its services on the kept scene, so that they do not depend
 * on the active one.
 */
#include "app/GameContent.h"

#include <string>

#include "core/ProfileNotice.h"
#include "core/UserConfig.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "merge/MergeMode.h"
#include "progression/Progression.h"
#include "road/RoadBattle.h"
#include "road/RoadMenu.h"
#include "services/AnalyticsInit.h"
#include "services/AppLogger.h"
#include "services/DesktopLocationActivity.h"

namespace gb {

void GameContent::registerAll(Engine& engine) {
    MergeMode::registerContent(engine);
    RoadMenu::registerContent(engine);
    RoadBattle::registerContent(engine);
    Progression::registerStoreContent(engine);
    DesktopLocationActivity::Register(engine.platform(), engine.settings());
}

void GameContent::startServices(Engine& engine) {
    const UserConfig& config = UserConfig::Ensure();
    engine.scenes().keptScene().createObject("AnalyticsInit").addComponent<AnalyticsInit>();
    ProfileNotice::Ensure(engine.scenes().keptScene());
    // The log key and the channel argument both come from the config, so it has to be ensured
    // before this call.
    Korvane::AppLogger::init(config.logAppKey(), std::string(UserConfig::QudaoName(config.curQudao())));
}

}  // namespace gb

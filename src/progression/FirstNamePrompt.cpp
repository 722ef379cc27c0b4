#include "progression/FirstNamePrompt.h"

#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "progression/SettingManager.h"
#include "road/MainUIManager.h"

namespace gb {

bool FirstNamePrompt::NeedsName() {
    const StoredSettings& settings = Engine::current().settings();
    return !SettingManager::IsChineseBuild() && settings.getString(UserInfo::NAME).empty() &&
           settings.getInt(UserInfo::BESTSCORE) > 0;
}

void FirstNamePrompt::start() {
    if (!NeedsName()) return;
    Log::info("the best score has no leaderboard name yet; asking for one");
    if (MainUIManager* menu = MainUIManager::inst()) menu->ClickCreateWindow("SetName");
}

}  // namespace gb

/*
 * Decides from the stored settings whether to ask for a name, and opens the window through the
 * road menu.
 */
#include "progression/FirstNamePrompt.h"

#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "progression/SettingManager.h"
#include "road/MainUIManager.h"

namespace gb {

bool FirstNamePrompt::NeedsName() {
    const StoredSettings& settings = Engine::current().settings();
    const int best = settings.getInt(UserInfo::BESTSCORE);
    // Strictly greater: after asking at 500, another 500 stays quiet and 501 asks again.
    return !SettingManager::IsChineseBuild() && settings.getString(UserInfo::NAME).empty() && best > 0 &&
           best > settings.getInt(UserInfo::NAMEASKED);
}

void FirstNamePrompt::start() {
    MainUIManager* menu = MainUIManager::inst();
    if (!menu || !NeedsName()) return;
    Log::info("the best score has no leaderboard name yet; asking for one");
    StoredSettings& settings = Engine::current().settings();
    // Noted before the window opens, so closing it without a name does not bring it back for the
    // same best.
    settings.setInt(UserInfo::NAMEASKED, settings.getInt(UserInfo::BESTSCORE));
    menu->ClickCreateWindow(kWindow);
}

}  // namespace gb

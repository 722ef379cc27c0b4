/*
 * Holds the process-wide lives state in one static struct and mirrors it to the stored settings.
 * On awake the keeper fills in first-start values if needed and then loads. Later changes go
 * through setLifes, which stores, flushes and then raises the signal. Pausing and disabling write
 * lives, gems and the timer once more together with the current date, from which LIFESAddCounter
 * works out how long the game was away.
 */
#include "road/InitScript.h"

#include <algorithm>
#include <cmath>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/StoredDate.h"
#include "core/StoredLanguage.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "road/LIFESAddCounter.h"
#include "road/UIManagerData.h"

namespace gb {
namespace {

// A stored count below 0 is damaged: logged, 0.
int readCount(const char* key) {
    const int value = settings().getInt(key);
    if (value >= 0) return value;
    Log::warning(std::string("stored ") + key + " is negative (" + std::to_string(value) + "); using 0");
    return 0;
}

}  // namespace

InitScript::State InitScript::sState;

// Looks the keeper up in the loaded scenes on each call, so no pointer is cached that a scene
// change could leave dangling.
InitScript* InitScript::Instance() {
    return Engine::exists() ? Engine::current().scenes().findObjectOfType<InitScript>() : nullptr;
}

InitScript& InitScript::Ensure(SceneManager& scenes) {
    if (InitScript* keeper = scenes.findObjectOfType<InitScript>()) return *keeper;
    GameObject& object = scenes.keptScene().createObject("InitScript");
    InitScript& keeper = object.addComponent<InitScript>();
    object.addComponent<LIFESAddCounter>();
    return keeper;
}

void InitScript::setLifes(int lifes) {
    sState.lifes = std::max(0, lifes);
    settings().setInt(UserInfo::Lifes, sState.lifes);
    settings().save();
    sState.lifesChanged.raise(sState.lifes);
}

// Writing a new date also matters for the refill. While lives are full the counter does not renew
// "DateOfExit", so without this the time spent at the cap would be credited as soon as a life is
// missing.
bool InitScript::SpendLife(int count) {
    if (count <= sState.lifes) {
        setLifes(sState.lifes - count);
        // Dates the refill from now, in case the game is killed before it pauses.
        SaveTimer();
        return true;
    }
    UserInfo& user = DataInst<UserInfo>::Inst();
    if (GameObject* tip = DataInst<UIManagerData>::Inst().OpenUI("LifeTip"))
        if (RectTransform* rect = tip->rectTransform()) user.ClickOpenWindow(*rect);
    return false;
}

// The timer and the date belong together: the refill later subtracts the seconds since this date
// from this timer.
void InitScript::SaveTimer() {
    settings().setFloat(UserInfo::RestLifeTimer, sState.restLifeTimer);
    StoredDate::write(UserInfo::DateOfExit, Engine::current().clock().now());
    settings().save();
}

// The defaults have to be written before Load, which reads the same keys.
void InitScript::awake() {
    UserInfo& user = DataInst<UserInfo>::Inst();
    if (user.IsFirstStart() && !settings().hasKey(UserInfo::MaxLife, StoredSettings::Type::Int))
        user.WriteFirstStartDefaults();
    StoredLanguage::ApplyBuild();
    Load();
}

void InitScript::onApplicationPause(bool paused) {
    if (paused) Save();
}

void InitScript::onDisable() {
    Save();
}

void InitScript::Load() {
    sState.lifes = readCount(UserInfo::Lifes);
    sState.gems = readCount(UserInfo::Gems);
    sState.capOfLife = readCount(UserInfo::MaxLife);
    const float rest = settings().getFloat(UserInfo::RestLifeTimer);
    // NaN, infinity and negative values become 0. NaN compares unequal to everything, so the check
    // below logs it too.
    sState.restLifeTimer = std::isfinite(rest) && rest >= 0 ? rest : 0;
    if (sState.restLifeTimer != rest)
        Log::warning(std::string("stored ") + UserInfo::RestLifeTimer + " " + std::to_string(rest) +
                     " is not a time left; using 0");
    sState.lifesChanged.raise(sState.lifes);
}

void InitScript::Save() {
    settings().setInt(UserInfo::Lifes, sState.lifes);
    settings().setInt(UserInfo::Gems, sState.gems);
    SaveTimer();
}

}  // namespace gb

/*
 * Turns the engine's lifecycle calls into AppLogger events and flushes CrashHandler on each
 * update.
 */
#include "services/AppLoggerBehaviour.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "services/AppLogger.h"
#include "services/CrashHandler.h"

namespace gb::Korvane {

void AppLoggerBehaviour::awake() {
    if (!sPauseStatus) AppLogger::onStart();
}

void AppLoggerBehaviour::start() {
    Engine::current().scenes().dontDestroyOnLoad(gameObject());
}

void AppLoggerBehaviour::update(float /*dt*/) {
    CrashHandler::Flush();
}

// Resuming counts only after a pause, since awake already reported the start: false, true, false
// gives nothing, onEnd, onStart.
void AppLoggerBehaviour::onApplicationPause(bool paused) {
    if (paused)
        AppLogger::onEnd();
    else if (sPauseStatus)
        AppLogger::onStart();
    sPauseStatus = paused;
}

void AppLoggerBehaviour::onApplicationQuit() {
    AppLogger::onExit();
}

void AppLoggerBehaviour::onDestroy() {
    sPauseStatus = false;
}

}  // namespace gb::Korvane

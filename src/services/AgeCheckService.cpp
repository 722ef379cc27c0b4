/*
 * Keeps the login and running state of the age check and reports changes through the result
 * handler. The order is init, login, then stop and resume in turn; a call out of order changes
 * nothing and reports nothing.
 */
#include "services/AgeCheckService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

bool isSixDigits(const std::string& text) {
    return text.size() == 6 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void AgeCheckService::configure(const Config& config) {
    mConfig = config;
}

void AgeCheckService::setResultHandler(ResultHandler handler) {
    mHandler = std::move(handler);
}

void AgeCheckService::init() {
    mInitialised = true;
}

void AgeCheckService::login(const std::string& userId, int accountType) {
    if (!mInitialised) {
        Log::warning("AgeCheckService: login before init ignored");
        return;
    }
    // The state is stored before report, so a handler that reads it sees the new values. A
    // repeated login replaces the user id and sets running again.
    mUserId = userId;
    mLoggedIn = true;
    mRunning = true;
    report(kLoginSuccess, "login " + userId + " type " + std::to_string(accountType));
}

void AgeCheckService::stop() {
    if (!mLoggedIn || !mRunning) return;
    mRunning = false;
    report(kStopped, "stop");
}

void AgeCheckService::resume() {
    if (!mLoggedIn || mRunning) return;
    mRunning = true;
    report(kResumed, "resume");
}

void AgeCheckService::report(int resultCode, const std::string& msg) const {
    if (mHandler) mHandler(resultCode, msg);
}

// Returns the stored id while it passes isSixDigits, otherwise draws and stores a new one.
// "012345" is refused for its leading zero, which matches the draw's lower bound of 100000.
std::string AgeCheckService::InstallUserId() {
    StoredSettings& settings = Engine::current().settings();
    std::string stored = settings.getString(kUserIdKey);
    if (isSixDigits(stored)) return stored;
    if (!stored.empty()) Log::warning("AgeCheckService: stored user id '" + stored + "' is not six digits; new id");
    std::string id = std::to_string(Engine::current().random().range(100000, 1000000));
    settings.setString(kUserIdKey, id);
    return id;
}

}  // namespace gb

/*
 * Acts as an ad network that records requests and sends reports when told to. show and
 * showInterstitial put a unit on screen; complete, fail, closeEarly and closeThenComplete take it
 * off through takeScreen and report to the listener, if one is set. initialise and load send no
 * report themselves, so a script follows them with reportInitialised, setReady or failLoad.
 */
#include "services/ScriptedAdNetwork.h"

#include <utility>

#include "services/AdNetworkListener.h"

namespace gb {

void ScriptedAdNetwork::initialise(const std::string& appKey) {
    mAppKey = appKey;
}

void ScriptedAdNetwork::reportInitialised() {
    if (mListener) mListener->onInitialised();
}

void ScriptedAdNetwork::show(const std::string& unit) {
    mShows.push_back(unit);
    // Showing uses up the ad: isReady is false for the unit until setReady is called again.
    mReady.erase(unit);
    mOnScreen = unit;
}

void ScriptedAdNetwork::showInterstitial(const std::string& unit) {
    mInterstitials.push_back(unit);
    mReady.erase(unit);
    mOnScreen = unit;
}

void ScriptedAdNetwork::setReady(const std::string& unit, bool ready) {
    if (!ready) {
        mReady.erase(unit);
        return;
    }
    // Inserted before the report, so a listener that asks isReady inside onLoaded gets true.
    mReady.insert(unit);
    if (mListener) mListener->onLoaded(unit);
}

void ScriptedAdNetwork::failLoad(const std::string& unit, const std::string& message) {
    if (mListener) mListener->onLoadFailed(unit, message);
}

std::string ScriptedAdNetwork::takeScreen() {
    // The screen is emptied before the report goes out, so an ad that the listener shows from its
    // callback stays on screen, and a second ending finds nothing to report.
    return std::exchange(mOnScreen, {});
}

void ScriptedAdNetwork::complete() {
    std::string unit = takeScreen();
    if (!unit.empty()) reportCompleted(unit);
}

void ScriptedAdNetwork::fail(const std::string& message) {
    std::string unit = takeScreen();
    if (!unit.empty() && mListener) mListener->onShowFailed(unit, message);
}

void ScriptedAdNetwork::closeEarly() {
    std::string unit = takeScreen();
    if (!unit.empty() && mListener) mListener->onClosed(unit);
}

void ScriptedAdNetwork::closeThenComplete() {
    std::string unit = takeScreen();
    if (unit.empty() || !mListener) return;
    mListener->onClosed(unit);
    mListener->onCompleted(unit);
}

void ScriptedAdNetwork::reportCompleted(const std::string& unit) {
    if (mListener) mListener->onCompleted(unit);
}

}  // namespace gb

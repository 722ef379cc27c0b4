/*
 * Plays the ad network inside the process: load marks a unit as loaded, and both kinds of show go
 * through open, which uses up the mark and puts an overlay into the active scene. The overlay's
 * outcome comes back through a callback and reaches the listener. Events without a listener are
 * dropped, so it has to be set before initialise and load.
 */
#include "services/DesktopAdNetwork.h"

#include <utility>

#include "core/GetLanguage.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "services/AdNetworkListener.h"
#include "services/AdOverlay.h"
#include "services/AdScreens.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The overlay's title in the player's language.
std::string title() {
    return GetLanguage::Text(TextKey::adTitle, "广告");
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(int videoSeconds) : mVideoSeconds(static_cast<float>(videoSeconds)) {}

void DesktopAdNetwork::setListener(std::shared_ptr<AdNetworkListener> listener) {
    mListener = std::move(listener);
}

void DesktopAdNetwork::initialise(const std::string& /*appKey*/) {
    if (mListener) mListener->onInitialised();
}

void DesktopAdNetwork::load(const std::string& unit) {
    // Inserted before the listener is told, so isReady or show called from inside onLoaded already
    // finds the unit.
    mLoaded.insert(unit);
    if (mListener) mListener->onLoaded(unit);
}

bool DesktopAdNetwork::isReady(const std::string& unit) const {
    return mLoaded.count(unit) != 0;
}

void DesktopAdNetwork::show(const std::string& unit) {
    open(unit, true);
}

void DesktopAdNetwork::showInterstitial(const std::string& unit) {
    open(unit, false);
}

void DesktopAdNetwork::open(const std::string& unit, bool rewarded) {
    // The callback gets its own share of the listener, so a running overlay still reports to it
    // after setListener has put another in place.
    std::shared_ptr<AdNetworkListener> listener = mListener;
    // Erasing is test and use in one: a load pays for a single show, and a second show without a
    // new load fails.
    if (mLoaded.erase(unit) == 0) {
        if (listener) listener->onShowFailed(unit, "no ad loaded");
        return;
    }
    AdOverlay& overlay = AdScreens::buildOverlay(Engine::current().scenes().activeScene(), title());
    // An interstitial runs for the same seconds but ends in onClosed even when it was Watched.
    overlay.play(mVideoSeconds, [listener, unit, rewarded](AdOverlay::Outcome outcome) {
        if (!listener) return;
        if (rewarded && outcome == AdOverlay::Outcome::Watched)
            listener->onCompleted(unit);
        else
            listener->onClosed(unit);
    });
}

void DesktopAdNetwork::showBanner(const std::string& /*unit*/) {
    if (!mBanner) mBanner = &AdScreens::buildBanner(Engine::current().scenes().activeScene());
}

void DesktopAdNetwork::hideBanner() {
    GameObject::destroy(mBanner.get());
    mBanner.reset();
}

}  // namespace gb

/*
 * Serves rewarded videos, a banner and an interstitial through one ad network, using scene
 * identifiers taken from the settings. start initialises the network; onInitialised then passes on
 * the consent and age flags and asks for the first loads. Readiness is asked of the network
 * instead of being kept here. Failed shows and closings of the interstitial are handled in this
 * class, those of other units by AdChannel. A closed interstitial or an ended video is loaded
 * again for the next request.
 */
#include "services/SceneAdChannel.h"

#include "engine/Log.h"
#include "services/AdNetwork.h"
#include "services/AdSettings.h"

namespace gb {
namespace {

constexpr float kBannerBottomShare = 2 * 0.123f;
constexpr float kBannerWidth = 320;
constexpr float kBannerHeight = 50;
constexpr int kBannerRefreshSeconds = 30;

}  // namespace

void SceneAdChannel::start() {
    network().initialise(settings().appKey());
}

void SceneAdChannel::onInitialised() {
    Log::info("Ad network initialised; data-protection consent: yes");
    // Both flags are set before Preload, so the first load requests are made with them in place.
    network().setConsent(true);
    Log::info("Ad network age-restricted user: no");
    network().setAgeRestricted(false);
    Preload();
}

void SceneAdChannel::Preload() {
    for (ADS placement : kAllADS) network().load(unitOf(placement));
    network().load(settings().interstitialSceneId());
}

void SceneAdChannel::onLoaded(const std::string& /*unit*/) {
    Log::info("PreloadAdSuccess");
}

void SceneAdChannel::onLoadFailed(const std::string& unit, const std::string& message) {
    Log::warning("Ad scene " + unit + " failed to load: " + message);
}

bool SceneAdChannel::isReady(ADS placement) const {
    return network().isReady(unitOf(placement));
}

const std::string& SceneAdChannel::unitOf(ADS placement) const {
    return settings().sceneId(placement);
}

bool SceneAdChannel::play(ADS placement) {
    if (!isReady(placement)) return false;
    network().show(unitOf(placement));
    return true;
}

void SceneAdChannel::videoEnded(ADS placement) {
    network().load(unitOf(placement));
}

void SceneAdChannel::requestBanner(float screenHeight) {
    AdBannerLayout layout;
    // For a screen height of 1000 the share 0.246 takes off 246, which leaves y at about 754.
    layout.y = screenHeight - kBannerBottomShare * screenHeight;
    layout.width = kBannerWidth;
    layout.height = kBannerHeight;
    layout.refreshSeconds = kBannerRefreshSeconds;
    network().configureBanner(settings().bannerSceneId(), layout);
}

void SceneAdChannel::showBanner() {
    // A banner that is not ready is skipped, and no later attempt is made from here.
    if (network().isBannerReady(settings().bannerSceneId())) {
        network().showBanner(settings().bannerSceneId());
        Log::info("SHOWSHOW BANNER");
    } else {
        Log::info("NONONONO BANNER");
    }
}

void SceneAdChannel::hideBanner() {
    network().hideBanner();
}

void SceneAdChannel::showInterstitial() {
    const std::string& unit = settings().interstitialSceneId();
    if (network().isReady(unit)) network().showInterstitial(unit);
}

bool SceneAdChannel::isInterstitial(const std::string& unit) const {
    return unit == settings().interstitialSceneId();
}

// The interstitial is no ADS placement, so it is told apart by its identifier and reloaded here,
// while a rewarded placement's failure goes to AdChannel.
void SceneAdChannel::onShowFailed(const std::string& unit, const std::string& message) {
    if (!isInterstitial(unit)) return AdChannel::onShowFailed(unit, message);
    Log::error("Interstitial failed to show: " + message);
    network().load(unit);
}

void SceneAdChannel::onClosed(const std::string& unit) {
    if (!isInterstitial(unit)) return AdChannel::onClosed(unit);
    network().load(unit);
}

}  // namespace gb

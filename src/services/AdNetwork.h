#pragma once

#include <memory>
#include <string>

namespace gb {

class AdNetworkListener;

// Where and how large the banner is drawn, in screen pixels, and how often it changes.
struct AdBannerLayout {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int refreshSeconds = 0;
};

// An ad SDK as the ad manager uses it: ad units are loaded, tested for readiness and shown by identifier, and
// results come back through the listener (possibly from another thread). A shown unit is used up: it is
// ready again only after another load. Called on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Where reports go from now on; null drops them.
    virtual void setListener(std::shared_ptr<AdNetworkListener> listener) = 0;

    // Reports onInitialised when done.
    virtual void initialise(const std::string& appKey) = 0;
    virtual void setConsent(bool granted) = 0;
    virtual void setAgeRestricted(bool restricted) = 0;

    // Reports onLoaded or onLoadFailed.
    virtual void load(const std::string& unit) = 0;
    virtual bool isReady(const std::string& unit) const = 0;
    // Plays a rewarded video; reports onCompleted, onShowFailed or onClosed.
    virtual void show(const std::string& unit) = 0;
    // Shows an interstitial (no reward); reports onClosed or onShowFailed.
    virtual void showInterstitial(const std::string& unit) = 0;

    virtual void configureBanner(const std::string& unit, const AdBannerLayout& layout) = 0;
    virtual bool isBannerReady(const std::string& unit) const = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner() = 0;
};

}  // namespace gb

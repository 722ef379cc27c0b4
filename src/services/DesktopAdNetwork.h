#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "services/AdNetwork.h"

namespace gb {

// A stand-in network for the desktop and headless runs: every unit loads at once, a video is a full-screen
// overlay that counts down its seconds (closing it early forfeits the reward), the banner a bar along the
// bottom of the screen.
class DesktopAdNetwork final : public AdNetwork {
public:
    explicit DesktopAdNetwork(int videoSeconds);

    void setListener(std::shared_ptr<AdNetworkListener> listener) override;
    void initialise(const std::string& appKey) override;
    void setConsent(bool /*granted*/) override {}
    void setAgeRestricted(bool /*restricted*/) override {}

    void load(const std::string& unit) override;
    bool isReady(const std::string& unit) const override;
    void show(const std::string& unit) override;
    void showInterstitial(const std::string& unit) override;

    // The bar has a fixed place.
    void configureBanner(const std::string& /*unit*/, const AdBannerLayout& /*layout*/) override {}
    bool isBannerReady(const std::string& /*unit*/) const override { return true; }
    void showBanner(const std::string& unit) override;
    void hideBanner() override;

private:
    // Opens the overlay for a loaded unit; reports a failure when it has none.
    void open(const std::string& unit, bool rewarded);

    float mVideoSeconds;
    std::shared_ptr<AdNetworkListener> mListener;
    std::set<std::string> mLoaded;
    Handle<GameObject> mBanner;
};

}  // namespace gb

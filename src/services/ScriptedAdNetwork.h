#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/AdNetwork.h"

namespace gb {

// A network driven by a test script: units become ready or fail to load on command, and the ad on screen
// completes, fails or is closed on command; reports go straight to the listener. It records what it was asked.
// Main thread, except reportCompleted, which only touches the listener and may come from any thread.
class ScriptedAdNetwork final : public AdNetwork {
public:
    void setListener(std::shared_ptr<AdNetworkListener> listener) override { mListener = std::move(listener); }
    void initialise(const std::string& appKey) override;
    void setConsent(bool granted) override { mConsent = granted; }
    void setAgeRestricted(bool restricted) override { mAgeRestricted = restricted; }

    void load(const std::string& unit) override { mLoads.push_back(unit); }
    bool isReady(const std::string& unit) const override { return mReady.count(unit) != 0; }
    void show(const std::string& unit) override;
    void showInterstitial(const std::string& unit) override;

    void configureBanner(const std::string& /*unit*/, const AdBannerLayout& layout) override { mBannerLayout = layout; }
    bool isBannerReady(const std::string& /*unit*/) const override { return mBannerReady; }
    void showBanner(const std::string& unit) override { mBannerShown = unit; }
    void hideBanner() override { mBannerShown.clear(); }

    // Script: a unit finishes loading (ready, reported) or loses its ad without a report.
    void setReady(const std::string& unit, bool ready);
    void failLoad(const std::string& unit, const std::string& message);
    // Script: the ad on screen ends. Nothing happens when none is on screen.
    void complete();
    void fail(const std::string& message);
    void closeEarly();
    // The video on screen was watched, and the network reports it closed before it reports it completed.
    void closeThenComplete();
    // Script: a report of a unit whatever is on screen (a network that reports twice or late).
    void reportCompleted(const std::string& unit);
    void reportInitialised();
    void setBannerReady(bool ready) { mBannerReady = ready; }

    const std::string& appKey() const { return mAppKey; }
    bool consent() const { return mConsent; }
    bool ageRestricted() const { return mAgeRestricted; }
    // Every load asked for, in order.
    const std::vector<std::string>& loads() const { return mLoads; }
    // Every rewarded video and interstitial started, in order.
    const std::vector<std::string>& shows() const { return mShows; }
    const std::vector<std::string>& interstitials() const { return mInterstitials; }
    // The unit on screen, or empty.
    const std::string& onScreen() const { return mOnScreen; }
    const std::string& bannerShown() const { return mBannerShown; }
    const AdBannerLayout& bannerLayout() const { return mBannerLayout; }

private:
    // Clears the screen and returns what was on it.
    std::string takeScreen();

    std::shared_ptr<AdNetworkListener> mListener;
    std::string mAppKey;
    bool mConsent = false;
    bool mAgeRestricted = true;
    std::set<std::string> mReady;
    std::vector<std::string> mLoads;
    std::vector<std::string> mShows;
    std::vector<std::string> mInterstitials;
    std::string mOnScreen;
    bool mBannerReady = false;
    std::string mBannerShown;
    AdBannerLayout mBannerLayout;
};

}  // namespace gb

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/ADS.h"
#include "services/AdNetworkListener.h"

namespace gb {

class AdNetwork;
class AdSettings;

// One way of serving the rewarded placements through a network (the scene network, the slot network). It
// plays one video at a time: a watch request while a video plays is ignored, and only the end of the video
// that is playing counts, so a watched video pays exactly once. After every video the placement is loaded
// again. A network may report a watched video closed before completed; that completion still pays once.
// Reports arrive on the main thread.
class AdChannel : public AdNetworkListener {
public:
    using Reward = std::function<void(ADS)>;

    AdChannel(AdNetwork& network, const AdSettings& settings, Reward reward);

    virtual void start() = 0;
    // Whether the placement could play now.
    virtual bool isReady(ADS placement) const = 0;
    // Plays the placement's video if one is ready and none is playing.
    void watch(ADS placement);
    bool isPlaying() const { return mPlaying.has_value(); }

    // Banner and interstitial: nothing unless the network kind has them.
    virtual void requestBanner(float /*screenHeight*/) {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void showInterstitial() {}

    void onInitialised() override {}
    void onCompleted(const std::string& unit) override;
    void onShowFailed(const std::string& unit, const std::string& message) override;
    void onClosed(const std::string& unit) override;

protected:
    // The placement's identifier on this network.
    virtual const std::string& unitOf(ADS placement) const = 0;
    // Starts the placement's video; false when none is ready.
    virtual bool play(ADS placement) = 0;
    // The placement's video ended (watched or not): prepares the next.
    virtual void videoEnded(ADS placement) = 0;

    // The placement whose identifier is unit, first in placement order.
    std::optional<ADS> placementOf(const std::string& unit) const;
    AdNetwork& network() const { return mNetwork; }
    const AdSettings& settings() const { return mSettings; }

private:
    void end(const std::string& unit, bool watched);

    AdNetwork& mNetwork;
    const AdSettings& mSettings;
    Reward mReward;
    std::optional<ADS> mPlaying;
    // The video last closed without a completion: a completion reported after its close still pays, once.
    std::optional<ADS> mClosedUnpaid;
};

}  // namespace gb

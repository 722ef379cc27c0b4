#pragma once

#include <array>
#include <map>
#include <string>

#include "services/AdChannel.h"
#include "services/SlotAdPlacement.h"

namespace gb {

// The slot network: each placement is an ad slot with its own ad-unit identifier, whose rewarded video is
// loaded in advance and played when the player asks. Banners and interstitials are not served.
class SlotAdChannel final : public AdChannel {
public:
    SlotAdChannel(AdNetwork& network, const AdSettings& settings, Reward reward);

    void start() override;
    bool isReady(ADS placement) const override;

    // Loads one rewarded video for the placement unless it has one or one is on its way.
    void LoadRewardAd(SlotAdPlacement& placement, const std::string& unit);

    void onLoaded(const std::string& unit) override;
    void onLoadFailed(const std::string& unit, const std::string& message) override;
    void onCompleted(const std::string& unit) override;
    void onShowFailed(const std::string& unit, const std::string& message) override;
    void onClosed(const std::string& unit) override;

protected:
    const std::string& unitOf(ADS placement) const override;
    bool play(ADS placement) override;
    void videoEnded(ADS placement) override;

private:
    SlotAdPlacement& record(ADS placement) { return mPlacements[static_cast<std::size_t>(placement)]; }
    const SlotAdPlacement& record(ADS placement) const { return mPlacements[static_cast<std::size_t>(placement)]; }
    void reload(ADS placement);

    std::array<SlotAdPlacement, kAdPlacementCount> mPlacements;
    // Placement name -> ad-unit identifier.
    std::map<std::string, std::string, std::less<>> slotPlacements;
};

}  // namespace gb

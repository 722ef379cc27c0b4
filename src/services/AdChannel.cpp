#include "services/AdChannel.h"

#include <utility>

#include "engine/Log.h"

namespace gb {

AdChannel::AdChannel(AdNetwork& network, const AdSettings& settings, Reward reward)
    : mNetwork(network), mSettings(settings), mReward(std::move(reward)) {}

void AdChannel::watch(ADS placement) {
    if (mPlaying) {
        Log::info("Ad " + std::string(ADSName(placement)) + " not shown: a video is playing");
        return;
    }
    if (play(placement)) mPlaying = placement;
}

void AdChannel::onCompleted(const std::string& unit) {
    end(unit, true);
}

void AdChannel::onShowFailed(const std::string& unit, const std::string& message) {
    Log::error("Ad " + unit + " failed to show: " + message);
    end(unit, false);
}

void AdChannel::onClosed(const std::string& unit) {
    end(unit, false);
}

std::optional<ADS> AdChannel::placementOf(const std::string& unit) const {
    for (ADS placement : kAllADS)
        if (unitOf(placement) == unit) return placement;
    return std::nullopt;
}

void AdChannel::end(const std::string& unit, bool watched) {
    std::optional<ADS> placement = placementOf(unit);
    if (!placement || placement != mPlaying) {
        Log::info("Ad report for " + unit + " ignored: no video of it is playing");
        return;
    }
    mPlaying.reset();
    if (watched) mReward(*placement);
    videoEnded(*placement);
}

}  // namespace gb

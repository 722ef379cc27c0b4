/*
 * Matches a network's reports by unit to the one video in play. watch records the placement once
 * the subclass's play succeeds; end clears it, pays if it was watched and has the subclass prepare
 * the next.
 */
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
    if (!play(placement)) return;
    mPlaying = placement;
    // A new video forfeits a completion still awaited for an earlier one.
    mClosedUnpaid.reset();
}

void AdChannel::onCompleted(const std::string& unit) {
    // The close came first and ended the video unpaid, so this late completion pays; after the
    // reset a repeat goes to end, which ignores it.
    if (!mPlaying && mClosedUnpaid && placementOf(unit) == mClosedUnpaid) {
        const ADS placement = *mClosedUnpaid;
        mClosedUnpaid.reset();
        mReward(placement);
        return;
    }
    end(unit, true);
}

void AdChannel::onShowFailed(const std::string& unit, const std::string& message) {
    Log::error("Ad " + unit + " failed to show: " + message);
    end(unit, false);
}

void AdChannel::onClosed(const std::string& unit) {
    // Some networks report a watched video closed before completed: its completion may still follow.
    if (std::optional<ADS> placement = placementOf(unit); placement && placement == mPlaying) mClosedUnpaid = placement;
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
    // Cleared before the callbacks, so a reward that calls watch finds no video playing.
    mPlaying.reset();
    if (watched) mReward(*placement);
    videoEnded(*placement);
}

}  // namespace gb

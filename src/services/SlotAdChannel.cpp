/*
 * Keeps a rewarded video in stock per placement and tracks it with two flags, loading and
 * loadedAd. start asks for the first loads; onLoaded or onLoadFailed ends the loading state; play
 * shows a loaded video, and videoEnded marks it used and asks for the next. Load requests pass
 * through LoadRewardAd, whose check of both flags prevents a second one. Show reports are logged
 * and handed on to AdChannel.
 */
#include "services/SlotAdChannel.h"

#include "engine/Log.h"
#include "services/AdNetwork.h"
#include "services/AdSettings.h"

namespace gb {

SlotAdChannel::SlotAdChannel(AdNetwork& network, const AdSettings& settings, Reward reward)
    : AdChannel(network, settings, std::move(reward)) {
    for (ADS placement : kAllADS) {
        record(placement).ads = placement;
        // unitOf relies on an entry for each placement, so the map is filled here, before start
        // can ask for a load.
        slotPlacements.emplace(ADSName(placement), settings.slotId(placement));
    }
}

void SlotAdChannel::start() {
    for (ADS placement : kAllADS) reload(placement);
}

bool SlotAdChannel::isReady(ADS placement) const {
    return record(placement).loadedAd;
}

const std::string& SlotAdChannel::unitOf(ADS placement) const {
    return slotPlacements.find(ADSName(placement))->second;
}

void SlotAdChannel::reload(ADS placement) {
    LoadRewardAd(record(placement), unitOf(placement));
}

void SlotAdChannel::LoadRewardAd(SlotAdPlacement& placement, const std::string& unit) {
    if (placement.loadedAd || placement.loading) return;
    // Set before the request: if the network reports from inside load, setting the flag afterwards
    // would undo the report's reset and block later loads.
    placement.loading = true;
    network().load(unit);
}

void SlotAdChannel::onLoaded(const std::string& unit) {
    std::optional<ADS> placement = placementOf(unit);
    if (!placement) return;
    record(*placement).loading = false;
    record(*placement).loadedAd = true;
    Log::info("Rewarded video loaded for " + std::string(ADSName(*placement)));
}

void SlotAdChannel::onLoadFailed(const std::string& unit, const std::string& message) {
    // Clearing the flag lets a later play ask again; no retry starts here.
    if (std::optional<ADS> placement = placementOf(unit)) record(*placement).loading = false;
    Log::warning("OnRewardError: " + message);
}

bool SlotAdChannel::play(ADS placement) {
    if (!record(placement).loadedAd) {
        Log::error("请先加载广告");
        // This request is refused, but a load is started for a later one, unless one is already
        // running.
        reload(placement);
        return false;
    }
    Log::info("rewardVideoAd show");
    network().show(unitOf(placement));
    return true;
}

void SlotAdChannel::onCompleted(const std::string& unit) {
    Log::info("rewardVideoAd complete+成功视频广告");
    AdChannel::onCompleted(unit);
}

void SlotAdChannel::onShowFailed(const std::string& unit, const std::string& message) {
    Log::error("rewardVideoAd error");
    AdChannel::onShowFailed(unit, message);
}

void SlotAdChannel::onClosed(const std::string& unit) {
    Log::info("rewardVideoAd close+关闭视频广告");
    AdChannel::onClosed(unit);
}

void SlotAdChannel::videoEnded(ADS placement) {
    // Cleared first, because LoadRewardAd does nothing while loadedAd is true.
    record(placement).loadedAd = false;
    reload(placement);
}

}  // namespace gb

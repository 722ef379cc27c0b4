#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "services/ADS.h"
#include "services/AdSettings.h"

namespace gb {

class AdChannel;
class AdEventQueue;
class AdNetwork;

// The game's entry to video ads (a scene component found through GameInst). At start it asks for the
// platform permissions, then serves the rewarded placements on the network kind the build settings choose
// (UserConfig::curADType: 3 the scene network, 5 the slot network, anything else no ads). The network's reports
// are queued and handled in update on the main thread; a watched video calls AdSuccess on the open reward
// panel of its placement (AdRewardTarget), once, and records the analytics event even when that panel is gone.
class AdsTest : public Component {
public:
    using EventRecorder = std::function<void(const std::string& event, const std::string& stage)>;

    static constexpr const char* kEventStage = "@last";
    // The permissions asked for at start, in order.
    static const std::array<const char*, 14> strs;

    // Watch requests: play the placement's video now if one is ready (on the AdsTest of the loaded scene).
    static void Watch(ADS placement);
    static void WatchOfflineAD() { Watch(ADS::DOUBLEOFFLINE); }
    static void WatchActiveCarAD() { Watch(ADS::DOUBLEACTIVECAR); }
    static void WatchLeveUpRewardAD() { Watch(ADS::DOUBLELEVELUP); }
    static void WatchDoubSpeedAD() { Watch(ADS::DOUBLESPEED); }
    static void WatchGetMoreCoinAD() { Watch(ADS::GETCOIN); }
    static void WatchGetMoreDiamondAD() { Watch(ADS::GETDIAMOND); }
    static void WatchGetContinueCoinAD() { Watch(ADS::GETCONTINUECOIN); }
    static void WatchGetMoreCarAD() { Watch(ADS::GETMORECAR); }

    // Success operations: route a watched video to the open panel of its placement and record the event.
    void Success(ADS placement);
    void DoubleOfflineSuccess() { Success(ADS::DOUBLEOFFLINE); }
    void DoubleActiveCarRewardSuccess() { Success(ADS::DOUBLEACTIVECAR); }
    void DoubleLevelUpRewardSuccess() { Success(ADS::DOUBLELEVELUP); }
    void DoubleSpeedSuccess() { Success(ADS::DOUBLESPEED); }
    void GetMoreCoinSuccess() { Success(ADS::GETCOIN); }
    void GetMoreDiamondSuccess() { Success(ADS::GETDIAMOND); }
    void GetContinueCoinSuccess() { Success(ADS::GETCONTINUECOIN); }
    void GetMoreCarSuccess() { Success(ADS::GETMORECAR); }

    // Whether the placement could play now.
    bool IsReady(ADS placement) const;
    bool IsDoubleOfflineAD() const { return IsReady(ADS::DOUBLEOFFLINE); }
    bool IsDoubleActiveCarAD() const { return IsReady(ADS::DOUBLEACTIVECAR); }
    bool IsDoubleLevelUpRewardAD() const { return IsReady(ADS::DOUBLELEVELUP); }
    bool IsDoubleSpeedAD() const { return IsReady(ADS::DOUBLESPEED); }
    bool IsGetMoreCoinAD() const { return IsReady(ADS::GETCOIN); }
    bool IsGetMoreDiamondAD() const { return IsReady(ADS::GETDIAMOND); }
    bool IsGetContinueCoinAD() const { return IsReady(ADS::GETCONTINUECOIN); }
    bool IsGetMoreCarAD() const { return IsReady(ADS::GETMORECAR); }

    // Nothing while the player has switched banners off (stored ISAD 1).
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void RequestBanner();
    void ReqQuanXian();

    // The network to serve through; set before start (default: the desktop simulation). A network outlives
    // the scene: the AdsTest of the next scene takes its reports over.
    void setNetwork(std::shared_ptr<AdNetwork> network) { mNetwork = std::move(network); }
    // Where the analytics events go (default: nowhere).
    void setEventRecorder(EventRecorder recorder) { mRecordEvent = std::move(recorder); }
    // Whether a rewarded video is on screen.
    bool isPlaying() const;

    AdsTest();
    ~AdsTest() override;

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    // The channel the build settings choose, or null for no ads.
    std::unique_ptr<AdChannel> makeChannel();

    AdSettings mSettings;
    std::shared_ptr<AdNetwork> mNetwork;
    std::shared_ptr<AdEventQueue> mQueue;
    std::unique_ptr<AdChannel> mChannel;
    EventRecorder mRecordEvent;
};

}  // namespace gb

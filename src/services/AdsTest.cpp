/*
 * Connects the game's ad requests to one AdChannel and brings watched videos back as rewards.
 * start builds the parts in order: settings, network, channel, queue. The network reports into the
 * queue, update drains the queue into the channel, and the channel calls Success through the
 * callback given by makeChannel. Without a channel, requests do nothing and the ready and playing
 * queries answer false.
 */
#include "services/AdsTest.h"

#include "core/GameInst.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "services/ADTYPE.h"
#include "services/AdEventQueue.h"
#include "services/AdRewardTarget.h"
#include "services/AppLogger.h"
#include "services/DesktopAdNetwork.h"
#include "services/SceneAdChannel.h"
#include "services/SlotAdChannel.h"

namespace gb {
namespace {

// With no UserConfig the result is SCENE_NETWORK_RELAY, for which makeChannel has no case, so a
// missing config means no ads.
ADTYPE configuredType() {
    const UserConfig* config = GameInst<UserConfig>::Inst();
    return config ? static_cast<ADTYPE>(config->curADType()) : ADTYPE::SCENE_NETWORK_RELAY;
}

// The open reward panel of the placement, or null.
AdRewardTarget* openTarget(ADS placement) {
    for (AdRewardTarget* target : Engine::current().scenes().findObjectsOfType<AdRewardTarget>(true))
        if (target->adPlacement() == placement) return target;
    return nullptr;
}

}  // namespace

// The size must match the list: with fewer entries the rest would be null pointers, which
// ReqQuanXian would hand to the platform and to std::string.
const std::array<const char*, 14> AdsTest::strs = {
    "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.INTERNET",
    "android.permission.READ_PHONE_STATE",
    "android.permission.REQUEST_INSTALL_PACKAGES",
    "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.ACCESS_WIFI_STATE",
    "android.permission.ACCESS_COARSE_LOCATION",
    "android.permission.ACCESS_NETWORK_STATE",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.WAKE_LOCK",
    "android.permission.GET_TASKS",
    "android.permission.CHANGE_WIFI_STATE",
    "android.permission.CHANGE_CONFIGURATION",
    "android.permission.WRITE_SETTINGS",
};

// Defined here, not in the header, because destroying the unique_ptr needs the full AdChannel
// type, which the header only declares.
AdsTest::AdsTest() = default;
AdsTest::~AdsTest() = default;

void AdsTest::Watch(ADS placement) {
    AdsTest* ads = GameInst<AdsTest>::Inst();
    if (ads && ads->mChannel) ads->mChannel->watch(placement);
}

// The event is recorded outside the panel check, so a video whose panel has closed still counts in
// the analytics.
void AdsTest::Success(ADS placement) {
    if (placement == ADS::DOUBLEOFFLINE) Log::error("IN TafangOffline");
    if (AdRewardTarget* target = openTarget(placement))
        Lifecycle::guard(*this, "AdSuccess", [target] { target->AdSuccess(); });
    if (mRecordEvent) mRecordEvent(std::string(ADSEventName(placement)), kEventStage);
}

bool AdsTest::IsReady(ADS placement) const {
    return mChannel && mChannel->isReady(placement);
}

bool AdsTest::isPlaying() const {
    return mChannel && mChannel->isPlaying();
}

void AdsTest::ShowBanner() {
    if (Engine::current().settings().getInt(UserInfo::ISAD) == 1) return;
    if (mChannel) mChannel->showBanner();
}

void AdsTest::HideBanner() {
    if (mChannel) mChannel->hideBanner();
}

void AdsTest::ShowInterstitial() {
    if (mChannel) mChannel->showInterstitial();
}

void AdsTest::RequestBanner() {
    if (mChannel) mChannel->requestBanner(Engine::current().screenSize().y);
}

// The answers are ignored and nothing waits for them, so start goes on whatever the player
// chooses.
void AdsTest::ReqQuanXian() {
    Platform& platform = Engine::current().platform();
    for (const char* permission : strs) {
        if (platform.hasPermission(permission)) {
            Log::info(std::string("it has RequestUserPermission: ") + permission);
        } else {
            platform.requestPermission(permission, [](bool) {});
            Log::info(std::string("add RequestUserPermission: ") + permission);
        }
    }
}

// Dereferences mNetwork, so start must set it first. The reward callback captures this, which ties
// the channel to the component that owns it.
std::unique_ptr<AdChannel> AdsTest::makeChannel() {
    auto reward = [this](ADS placement) { Success(placement); };
    switch (configuredType()) {
        case ADTYPE::SCENE_NETWORK:
            return std::make_unique<SceneAdChannel>(*mNetwork, mSettings, reward);
        case ADTYPE::SLOT_NETWORK:
            return std::make_unique<SlotAdChannel>(*mNetwork, mSettings, reward);
        default:
            return nullptr;
    }
}

void AdsTest::start() {
    if (!mRecordEvent) mRecordEvent = &Korvane::AppLogger::onEvent;
    ReqQuanXian();
    mSettings = AdSettings::read(Engine::current().settings());
    // The settings come first because the simulated network takes its video length from them. A
    // network given through setNetwork is kept.
    if (!mNetwork) mNetwork = std::make_shared<DesktopAdNetwork>(mSettings.countdown());
    mChannel = makeChannel();
    if (!mChannel) return;
    mQueue = std::make_shared<AdEventQueue>();
    // The queue becomes the listener before the channel starts, so that reports caused by starting
    // it have somewhere to go.
    mNetwork->setListener(mQueue);
    mChannel->start();
}

void AdsTest::update(float /*dt*/) {
    // Checking mQueue is enough: start creates it only after mChannel is known to be set.
    if (mQueue) mQueue->drain(*mChannel);
}

void AdsTest::onDestroy() {
    // The network is shared and can outlive this component, so the queue is closed here to end
    // this scene's part in its reports.
    if (mQueue) mQueue->close();
}

}  // namespace gb

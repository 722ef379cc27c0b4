#pragma once

#include <array>
#include <string>

#include "services/ADS.h"

namespace gb {

class StoredSettings;

// The ad networks' keys and identifiers and the simulated video's length, read from the stored settings.
// A missing or malformed identifier is logged and replaced by the placement's own name (which no real
// network knows, so that placement just never loads); a bad length falls back to the default.
class AdSettings {
public:
    static constexpr const char* APPKEY = "ADAPPKEY";
    // Prefixes of the per-placement keys: "ADSCENE_DOUBLESPEED", "ADSLOT_DOUBLESPEED".
    static constexpr const char* SCENE_PREFIX = "ADSCENE_";
    static constexpr const char* SLOT_PREFIX = "ADSLOT_";
    static constexpr const char* BANNER = "BANNER";
    static constexpr const char* INTERSTITIAL = "INTERSTITIAL";
    static constexpr const char* COUNTDOWN = "ADCOUNTDOWN";

    static constexpr int kDefaultCountdown = 5;
    static constexpr int kMaxCountdown = 60;

    static AdSettings read(const StoredSettings& settings);

    // The scene network's application key (20 letters and digits), or empty.
    const std::string& appKey() const { return mAppKey; }
    // The scene network's identifier of a placement (19 letters and digits).
    const std::string& sceneId(ADS placement) const { return mSceneIds[index(placement)]; }
    const std::string& bannerSceneId() const { return mBannerSceneId; }
    const std::string& interstitialSceneId() const { return mInterstitialSceneId; }
    // The slot network's ad-unit identifier of a placement (9 digits).
    const std::string& slotId(ADS placement) const { return mSlotIds[index(placement)]; }
    // Seconds a simulated video runs before it counts as watched.
    int countdown() const { return mCountdown; }

private:
    static std::size_t index(ADS placement) { return static_cast<std::size_t>(placement); }

    std::string mAppKey;
    std::array<std::string, kAdPlacementCount> mSceneIds;
    std::string mBannerSceneId;
    std::string mInterstitialSceneId;
    std::array<std::string, kAdPlacementCount> mSlotIds;
    int mCountdown = kDefaultCountdown;
};

}  // namespace gb

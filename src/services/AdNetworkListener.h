#pragma once

#include <string>

namespace gb {

// What an ad network reports about its ad units (a placement's scene identifier or ad-unit identifier).
// A network may call these from any thread.
class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;

    virtual void onInitialised() = 0;
    virtual void onLoaded(const std::string& unit) = 0;
    virtual void onLoadFailed(const std::string& unit, const std::string& message) = 0;
    // A rewarded video was watched to the end.
    virtual void onCompleted(const std::string& unit) = 0;
    virtual void onShowFailed(const std::string& unit, const std::string& message) = 0;
    // The ad was closed: before its end for a rewarded video, or at any time for an interstitial.
    virtual void onClosed(const std::string& unit) = 0;
};

}  // namespace gb

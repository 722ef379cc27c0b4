#pragma once

#include "services/AdChannel.h"

namespace gb {

// The scene network: one SDK initialised with the application key; each placement, the banner and the
// interstitial are scenes named by their scene identifiers. The SDK is preloaded once it has initialised.
class SceneAdChannel final : public AdChannel {
public:
    using AdChannel::AdChannel;

    void start() override;
    bool isReady(ADS placement) const override;

    // Places the banner near the bottom of the screen (not used by the game's flows).
    void requestBanner(float screenHeight) override;
    void showBanner() override;
    void hideBanner() override;
    void showInterstitial() override;

    void onInitialised() override;
    void onLoaded(const std::string& unit) override;
    void onLoadFailed(const std::string& unit, const std::string& message) override;
    void onShowFailed(const std::string& unit, const std::string& message) override;
    void onClosed(const std::string& unit) override;

protected:
    const std::string& unitOf(ADS placement) const override;
    bool play(ADS placement) override;
    void videoEnded(ADS placement) override;

private:
    // Loads every placement's scene and the interstitial's.
    void Preload();
    bool isInterstitial(const std::string& unit) const;
};

}  // namespace gb

// The ad-mediation SDK as the game calls it: start with the app key, then interstitials and rewarded
// videos by placement, a banner, impression revenue and the pause state. Every event arrives through
// the handlers on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string placement;
    std::string country;
    std::optional<double> revenue;
};

struct MediationError {
    int code = 0;
    std::string description;
};

enum class BannerSize { Standard, Adaptive };
enum class BannerPosition { Top, Bottom };

struct MediationHandlers {
    std::function<void()> onInitialized;

    std::function<void()> onInterstitialReady;
    std::function<void(const MediationError&)> onInterstitialLoadFailed;
    std::function<void()> onInterstitialOpened;
    std::function<void()> onInterstitialClicked;
    std::function<void()> onInterstitialShowSucceeded;
    std::function<void(const MediationError&)> onInterstitialShowFailed;
    std::function<void()> onInterstitialClosed;

    std::function<void()> onRewardedAvailable;
    std::function<void()> onRewardedUnavailable;
    std::function<void()> onRewardedOpened;
    std::function<void()> onRewardedClicked;
    std::function<void(const std::string& placement)> onRewardedEarned;
    std::function<void(const MediationError&)> onRewardedShowFailed;
    std::function<void()> onRewardedClosed;

    std::function<void()> onBannerLoaded;
    std::function<void(const MediationError&)> onBannerLoadFailed;
    std::function<void()> onBannerClicked;
    std::function<void()> onBannerScreenPresented;
    std::function<void()> onBannerScreenDismissed;
    std::function<void()> onBannerLeftApplication;

    // The data may be missing (nullptr).
    std::function<void(const ImpressionData*)> onImpressionData;
};

class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    virtual void SetHandlers(MediationHandlers handlers) = 0;
    // The user's consent to personalised ads, told before Init.
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey) = 0;
    // The ad-quality add-on, started at launch with the same app key.
    virtual void StartAdQuality(const std::string& appKey) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void ValidateIntegration() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    // The implementation of this build: the sandbox.
    static MediationSdk& Of(engine::Engine& engine);
};

}  // namespace sdk

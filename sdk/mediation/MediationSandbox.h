// The ad-mediation stand-in: answers loads after a short delay with the scripted fill, plays a
// full-screen "test ad" that closes by itself after a few seconds (or by CloseFullscreen, the
// window's close button), and records every call with its game time.
#pragma once

#include <string>

#include "engine/core/System.h"
#include "sdk/SdkCallLog.h"
#include "sdk/mediation/MediationSdk.h"
#include "sdk/sandbox/SandboxQueue.h"

namespace sdk {

// How the next rewarded video behaves: reward then close, close then reward, close without reward,
// a failed show, or no fill at all.
enum class RewardedOutcome { Earn, EarnAfterClose, Skip, Fail, NoFill };
enum class InterstitialOutcome { Ok, Fail, NoFill };
enum class BannerOutcome { Fill, NoFill };

class MediationSandbox : public MediationSdk, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::Mediation; }
    explicit MediationSandbox(engine::Engine& engine);
    // The engine's mediation SDK as its sandbox, for scripts and tests.
    static MediationSandbox& Of(engine::Engine& engine);

    // MediationSdk
    void SetHandlers(MediationHandlers handlers) override { _handlers = std::move(handlers); }
    void SetConsent(bool consent) override;
    void Init(const std::string& appKey) override;
    void StartAdQuality(const std::string& appKey) override;
    void ShouldTrackNetworkState(bool track) override;
    void ValidateIntegration() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return _rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void OnApplicationPause(bool paused) override;

    // Scripting. A no-fill outcome also takes away an ad that is already loaded.
    void SetRewardedOutcome(RewardedOutcome outcome);
    void SetInterstitialOutcome(InterstitialOutcome outcome);
    void SetBannerOutcome(BannerOutcome outcome) { _bannerOutcome = outcome; }
    // Without network every load fails.
    void SetNetwork(bool on) { _network = on; }
    // Seconds a load takes to answer; seconds a full-screen ad stays up (negative: until closed).
    void SetLoadSeconds(double seconds) { _loadSeconds = seconds; }
    void SetAdSeconds(double seconds) { _adSeconds = seconds; }
    // What the impressions report; an empty network or no revenue makes an impression the game skips.
    void SetImpression(std::string network, std::optional<double> revenue);
    // The interstitial that was loaded is gone (it expired).
    void ExpireInterstitial() { _interstitialReady = false; }

    // The full-screen ad on screen, for the window's overlay and for tests.
    bool IsShowingFullscreen() const { return _showing != Showing::None; }
    bool IsShowingRewarded() const { return _showing == Showing::Rewarded; }
    void CloseFullscreen();
    bool IsBannerLoaded() const { return _bannerLoaded; }
    bool IsBannerShown() const { return _bannerShown; }
    bool IsPaused() const { return _paused; }
    bool IsInitialized() const { return _initialized; }
    // The consent told so far, if any.
    std::optional<bool> Consent() const { return _consent; }
    const SdkCallLog& Calls() const { return _calls; }

    void OnPhase(engine::FramePhase phase) override;

private:
    enum class Showing { None, Interstitial, Rewarded };
    bool Fills(bool noFillScripted) const { return _network && !noFillScripted; }
    void Record(const std::string& call, const std::string& detail = {});
    void SendImpression(const std::string& adUnit, const std::string& placement);
    void FinishShow(uint64_t show);

    engine::Engine& _engine;
    SandboxQueue _queue;
    SdkCallLog _calls;
    MediationHandlers _handlers;
    RewardedOutcome _rewardedOutcome = RewardedOutcome::Earn;
    InterstitialOutcome _interstitialOutcome = InterstitialOutcome::Ok;
    BannerOutcome _bannerOutcome = BannerOutcome::Fill;
    bool _network = true;
    double _loadSeconds = 0.5;
    double _adSeconds = 2.0;
    std::string _impressionNetwork = "sandbox";
    std::optional<double> _impressionRevenue = 0.004;
    bool _initialized = false;
    std::optional<bool> _consent;
    bool _interstitialReady = false;
    bool _interstitialLoading = false;
    bool _rewardedAvailable = false;
    bool _rewardedLoading = false;
    bool _bannerLoaded = false;
    bool _bannerLoading = false;
    bool _bannerShown = false;
    bool _bannerImpressionSent = false;
    bool _paused = false;
    Showing _showing = Showing::None;
    std::string _showingPlacement;
    RewardedOutcome _showingOutcome = RewardedOutcome::Earn;
    uint64_t _showId = 0;
};

}  // namespace sdk

#include "sdk/mediation/MediationSandbox.h"

#include "engine/core/Engine.h"

namespace sdk {
namespace {

const MediationError kNoFill{509, "No fill"};
const MediationError kNoNetwork{520, "No internet connection"};
const MediationError kNotReady{1022, "No ads to show"};
const MediationError kAlreadyShowing{1036, "An ad is already showing"};
const MediationError kShowFailed{1037, "Show failed"};

// Calls a handler as it is set when the event is delivered.
template <class Fn, class... Args>
void Call(const Fn& handler, Args&&... args) {
    auto copy = handler;  // a handler may replace the handlers while it runs
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

MediationSdk& MediationSdk::Of(engine::Engine& engine) {
    return engine.GetSystem<MediationSandbox>();
}

MediationSandbox& MediationSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<MediationSandbox&>(MediationSdk::Of(engine));
}

MediationSandbox::MediationSandbox(engine::Engine& engine) : _engine(engine), _queue(engine) {}

void MediationSandbox::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Input) _queue.Pump();
}

void MediationSandbox::Record(const std::string& call, const std::string& detail) {
    _calls.Record(_engine.GetTime().time, "mediation", call, detail);
}

void MediationSandbox::Init(const std::string& appKey) {
    Record("Init", "app key " + MaskIdentifier(appKey));
    _queue.Schedule(0, [this] {
        _initialized = true;
        Call(_handlers.onInitialized);
    });
}

void MediationSandbox::SetConsent(bool consent) {
    Record("SetConsent", consent ? "true" : "false");
    _consent = consent;
}

void MediationSandbox::StartAdQuality(const std::string& appKey) {
    Record("StartAdQuality", "app key " + MaskIdentifier(appKey));
}

void MediationSandbox::ShouldTrackNetworkState(bool track) {
    Record("ShouldTrackNetworkState", track ? "on" : "off");
}

void MediationSandbox::ValidateIntegration() {
    Record("ValidateIntegration");
    _engine.GetLog().Info("Mediation integration: sandbox network, every ad format available");
}

void MediationSandbox::SetImpression(std::string network, std::optional<double> revenue) {
    _impressionNetwork = std::move(network);
    _impressionRevenue = revenue;
}

void MediationSandbox::SendImpression(const std::string& adUnit, const std::string& placement) {
    ImpressionData data{_impressionNetwork, adUnit, "Sandbox", placement, "US", _impressionRevenue};
    _queue.Schedule(0, [this, data] { Call(_handlers.onImpressionData, &data); });
}

// ---------------------------------------------------------------- interstitial

void MediationSandbox::SetInterstitialOutcome(InterstitialOutcome outcome) {
    _interstitialOutcome = outcome;
    if (outcome == InterstitialOutcome::NoFill) _interstitialReady = false;
}

void MediationSandbox::LoadInterstitial() {
    Record("LoadInterstitial");
    if (_interstitialLoading || _interstitialReady) return;
    _interstitialLoading = true;
    _queue.Schedule(_loadSeconds, [this] {
        _interstitialLoading = false;
        if (Fills(_interstitialOutcome == InterstitialOutcome::NoFill)) {
            _interstitialReady = true;
            Call(_handlers.onInterstitialReady);
        } else {
            Call(_handlers.onInterstitialLoadFailed, _network ? kNoFill : kNoNetwork);
        }
    });
}

void MediationSandbox::ShowInterstitial(const std::string& placement) {
    Record("ShowInterstitial", placement);
    const MediationError* error = nullptr;
    if (IsShowingFullscreen())
        error = &kAlreadyShowing;
    else if (!_interstitialReady)
        error = &kNotReady;
    else if (_interstitialOutcome == InterstitialOutcome::Fail)
        error = &kShowFailed;
    if (error == &kShowFailed) _interstitialReady = false;  // a failed show uses the ad up
    if (error) {
        MediationError e = *error;
        _queue.Schedule(0, [this, e] { Call(_handlers.onInterstitialShowFailed, e); });
        return;
    }
    _interstitialReady = false;
    _showing = Showing::Interstitial;
    _showingPlacement = placement;
    const uint64_t show = ++_showId;
    _queue.Schedule(0, [this] {
        Call(_handlers.onInterstitialOpened);
        Call(_handlers.onInterstitialShowSucceeded);
    });
    SendImpression("interstitial", placement);
    if (_adSeconds >= 0) _queue.Schedule(_adSeconds, [this, show] { FinishShow(show); });
}

// ---------------------------------------------------------------- rewarded

void MediationSandbox::SetRewardedOutcome(RewardedOutcome outcome) {
    _rewardedOutcome = outcome;
    if (outcome == RewardedOutcome::NoFill && _rewardedAvailable) {
        _rewardedAvailable = false;
        _queue.Schedule(0, [this] { Call(_handlers.onRewardedUnavailable); });
    }
}

void MediationSandbox::LoadRewardedVideo() {
    Record("LoadRewardedVideo");
    if (_rewardedLoading || _rewardedAvailable) return;
    _rewardedLoading = true;
    _queue.Schedule(_loadSeconds, [this] {
        _rewardedLoading = false;
        if (Fills(_rewardedOutcome == RewardedOutcome::NoFill)) {
            _rewardedAvailable = true;
            Call(_handlers.onRewardedAvailable);
        } else {
            Call(_handlers.onRewardedUnavailable);
        }
    });
}

void MediationSandbox::ShowRewardedVideo(const std::string& placement) {
    Record("ShowRewardedVideo", placement);
    const MediationError* error = nullptr;
    if (IsShowingFullscreen())
        error = &kAlreadyShowing;
    else if (!_rewardedAvailable)
        error = &kNotReady;
    else if (_rewardedOutcome == RewardedOutcome::Fail)
        error = &kShowFailed;
    if (error == &kShowFailed) _rewardedAvailable = false;
    if (error) {
        MediationError e = *error;
        _queue.Schedule(0, [this, e] { Call(_handlers.onRewardedShowFailed, e); });
        return;
    }
    _rewardedAvailable = false;
    _showing = Showing::Rewarded;
    _showingPlacement = placement;
    _showingOutcome = _rewardedOutcome;
    const uint64_t show = ++_showId;
    _queue.Schedule(0, [this] { Call(_handlers.onRewardedOpened); });
    SendImpression("rewarded_video", placement);
    if (_adSeconds >= 0) _queue.Schedule(_adSeconds, [this, show] { FinishShow(show); });
}

// ---------------------------------------------------------------- closing a full-screen ad

void MediationSandbox::CloseFullscreen() {
    if (!IsShowingFullscreen()) return;
    const uint64_t show = _showId;
    _queue.Schedule(0, [this, show] { FinishShow(show); });
}

void MediationSandbox::FinishShow(uint64_t show) {
    if (show != _showId || !IsShowingFullscreen()) return;  // closed already
    const Showing was = _showing;
    const std::string placement = _showingPlacement;
    _showing = Showing::None;
    if (was == Showing::Interstitial) {
        Call(_handlers.onInterstitialClosed);
        return;
    }
    switch (_showingOutcome) {
        case RewardedOutcome::Earn:
            Call(_handlers.onRewardedEarned, placement);
            Call(_handlers.onRewardedClosed);
            break;
        case RewardedOutcome::EarnAfterClose:
            Call(_handlers.onRewardedClosed);
            Call(_handlers.onRewardedEarned, placement);
            break;
        default:
            Call(_handlers.onRewardedClosed);
            break;
    }
}

// ---------------------------------------------------------------- banner

void MediationSandbox::LoadBanner(BannerSize size, BannerPosition position) {
    Record("LoadBanner", std::string(size == BannerSize::Adaptive ? "adaptive" : "standard") +
                             (position == BannerPosition::Bottom ? " bottom" : " top"));
    if (_bannerLoading) return;
    _bannerLoading = true;
    _queue.Schedule(_loadSeconds, [this] {
        _bannerLoading = false;
        if (Fills(_bannerOutcome == BannerOutcome::NoFill)) {
            _bannerLoaded = true;
            _bannerImpressionSent = false;
            Call(_handlers.onBannerLoaded);
        } else {
            _bannerLoaded = false;
            _bannerShown = false;
            Call(_handlers.onBannerLoadFailed, _network ? kNoFill : kNoNetwork);
        }
    });
}

void MediationSandbox::DisplayBanner() {
    Record("DisplayBanner");
    if (!_bannerLoaded) return;
    _bannerShown = true;
    if (!_bannerImpressionSent) {
        _bannerImpressionSent = true;
        SendImpression("banner", "DefaultBanner");
    }
}

void MediationSandbox::HideBanner() {
    Record("HideBanner");
    _bannerShown = false;
}

void MediationSandbox::OnApplicationPause(bool paused) {
    Record("OnApplicationPause", paused ? "paused" : "resumed");
    _paused = paused;
}

}  // namespace sdk

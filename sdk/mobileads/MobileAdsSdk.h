// The mobile-ads SDK as the game calls it: the user-consent service (information update, the
// consent form, whether ads may be requested), the SDK start, and app-open ads with their events.
// Every answer arrives on a later frame, through the engine's main-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

struct AdError {
    int code = 0;
    std::string message;
};

using AdErrorCallback = std::function<void(const std::optional<AdError>& error)>;

// A loaded app-open ad, by the SDK's handle.
using AppOpenAdHandle = int64_t;

struct AppOpenAdHandlers {
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void()> onImpression;
    std::function<void(int64_t valueMicros, const std::string& currencyCode)> onPaid;
};

class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;

    // Consent: ask for the current consent information; then, when a form is required, load and
    // show it until the user dismisses it.
    virtual void RequestConsentInfoUpdate(AdErrorCallback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(AdErrorCallback dismissed) = 0;
    virtual bool CanRequestAds() const = 0;

    virtual void Initialize(std::function<void()> ready) = 0;

    // Loads an app-open ad for the unit id: the handle of the loaded ad, or the error.
    virtual void LoadAppOpenAd(const std::string& unitId,
                               std::function<void(std::optional<AppOpenAdHandle>, const AdError&)> done) = 0;
    virtual void ShowAppOpenAd(AppOpenAdHandle ad, AppOpenAdHandlers handlers) = 0;
    virtual void DestroyAppOpenAd(AppOpenAdHandle ad) = 0;

    // The implementation of this build: the sandbox.
    static MobileAdsSdk& Of(engine::Engine& engine);
};

}  // namespace sdk

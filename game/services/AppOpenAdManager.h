// Loads and shows the app-open ads: one at the first open, while the first load waits for it, and
// one on each return to the foreground. Loaded ads are fresh for four hours.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "game/core/framework/Singleton.h"
#include "sdk/mobileads/MobileAdsSdk.h"

namespace game {

class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    static constexpr double FreshHours = 4;
    static constexpr int FirstOpenQuickRetries = 3;  // a first open makes four requests at most
    static constexpr float FirstOpenRetrySeconds = 1;

    // The class-wide switches, kept per run.
    struct Statics {
        bool shouldShowOpenAds = true;    // remote "AppOpenAds"
        bool shouldShowResumeAds = true;  // remote "AppResumeAds"
        bool isWatchingOtherAds = false;
        bool showedFirstOpenAd = false;  // shown, or its quick retries ran out
        int tryGetAoaTime = -1;          // remote "TryGetAOATime"
        // Set from the SDK start until the first-open ad was shown or cannot be obtained.
        bool firstOpenAdRequestPending = false;
    };
    static Statics& Static();

    // The loading screen waits only for this: a first-open ad that was asked for and may still come.
    static bool IsFirstOpenAdPending();

    // The mobile-ads SDK is starting: its first request will be the first-open ad.
    void ExpectFirstOpenAd();
    // Listens to the app's foreground changes from now on.
    void Init();
    void StartRequestAoa();
    bool ShowAoa();
    bool IsAdAvailable() const;
    void ShowOpenAppAd();
    void ShowResumeAppAd();

    bool IsShowingAoa() const { return _isShowingAoa; }
    int FirstOpenAdAttempts() const { return _firstOpenAdAttemp; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OnLoaded(std::optional<sdk::AppOpenAdHandle> ad, const sdk::AdError& error);
    void RetryAfter(float seconds);
    void FirstOpenSettled();
    engine::Routine RequestLater(float seconds);
    sdk::MobileAdsSdk& Sdk() const;

    std::optional<sdk::AppOpenAdHandle> _ad;
    bool _isShowingAoa = false;
    engine::DateTime _loadTime;
    int _firstOpenAdAttemp = 0;
    bool _listening = false;
    engine::RoutineHandle _retry;
};

}  // namespace game

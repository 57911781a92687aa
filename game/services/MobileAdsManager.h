// The consent step and the mobile-ads SDK start: asks the consent service, shows its form when the
// remote "GDPR" switch is on, tells mediation the answer, starts the SDK (and with it the app-open
// ads) when ads may be requested, and in every case then runs the game's first-load action.
#pragma once

#include <functional>
#include <optional>

#include "game/core/framework/Singleton.h"
#include "game/services/AppOpenAdManager.h"
#include "sdk/mobileads/MobileAdsSdk.h"

namespace game {

class MobileAdsManager : public Singleton<MobileAdsManager> {
public:
    struct Statics {
        bool enableGdpr = true;  // remote "GDPR"
    };
    static Statics& Static();

    engine::Ref<AppOpenAdManager> aoaManager;

    void Init(std::function<void()> onInitSdk);

private:
    void OnConsentInfoUpdated(const std::optional<sdk::AdError>& error);
    void OnConsentFormDismissed(const std::optional<sdk::AdError>& error);
    // Tells mediation the user's answer, when there is one, before mediation starts.
    void TellMediation(std::optional<bool> consent);
    void StartSdk();
    void Done();
    sdk::MobileAdsSdk& Sdk() const;

    std::function<void()> _onInitSdk;
};

}  // namespace game

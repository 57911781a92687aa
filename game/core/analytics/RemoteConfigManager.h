// Remote configuration: the ad and cooldown values that the server may override.
// To be completed (defaults registration, fetch and read-back); for now it holds the defaults.
#pragma once

#include "game/core/framework/Singleton.h"

namespace game {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    float minValueRevenue = 0.1f;
    int configMaxDaySendRevenue = 1;
    bool shouldShowAds = true;
    float interCooldown = 60;   // seconds between interstitials
    float afkCooldown = 30;     // idle seconds before the idle interstitial
    float cappingPowerup = 90;  // seconds between power-up interstitials
    bool isReady = false;
};

}  // namespace game

#include "game/services/AppOpenAdManager.h"

#include "game/core/framework/PerRun.h"

namespace game {

AppOpenAdManager::Statics& AppOpenAdManager::Static() {
    return PerRun<Statics>();
}

bool AppOpenAdManager::IsFirstOpenAdPending() {
    const Statics& s = Static();
    return s.firstOpenAdRequestPending && !s.showedFirstOpenAd && s.shouldShowOpenAds;
}

}  // namespace game

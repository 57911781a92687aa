#include "content/scenes/SplashScene.h"

#include "content/ui/GuiManagerBuilder.h"
#include "engine/audio/AudioSource.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/scene/LoadingManager.h"
#include "game/services/AdManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/CheckAfk.h"
#include "game/services/GameServices.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/MediationManager.h"
#include "game/services/MobileAdsManager.h"
#include "game/services/PushNotificationManager.h"

namespace content {

void BuildSplashScene(engine::Engine& engine) {
    // Each manager sits on its own object, as placed in the scene; their creation hooks keep them.
    // The configuration manager is made and filled at boot, before any scene reads it.
    engine.CreateGameObject("EventGlobalManager")->AddComponent<game::EventGlobalManager>();

    auto* audioObject = engine.CreateGameObject("AudioAssistant");
    auto* music = engine.CreateGameObject("Music", audioObject)->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* sfx = engine.CreateGameObject("Sfx", audioObject)->AddComponent<engine::AudioSource>();
    auto* audio = audioObject->AddComponent<game::AudioAssistant>();
    audio->music = engine::Ref<engine::AudioSource>(music);
    audio->sfx = engine::Ref<engine::AudioSource>(sfx);

    GuiManagerBuilder::Build(engine, PanelTemplateRegistry::Default());
    engine.CreateGameObject("LoadingManager")->AddComponent<game::LoadingManager>();
    engine.CreateGameObject("AnalyticManager")->AddComponent<game::AnalyticManager>();
    engine.CreateGameObject("RemoteConfigManager")->AddComponent<game::RemoteConfigManager>();
    engine.CreateGameObject("GameServices")->AddComponent<game::GameServices>();
    engine.CreateGameObject("PushNotificationManager")->AddComponent<game::PushNotificationManager>();

    auto* aoa = engine.CreateGameObject("AppOpenAdManager")->AddComponent<game::AppOpenAdManager>();
    auto* mobileAds = engine.CreateGameObject("MobileAdsManager")->AddComponent<game::MobileAdsManager>();
    mobileAds->aoaManager = engine::Ref<game::AppOpenAdManager>(aoa);
    auto* mediation = engine.CreateGameObject("MediationManager")->AddComponent<game::MediationManager>();
    auto* ads = engine.CreateGameObject("AdManager")->AddComponent<game::AdManager>();
    ads->mediation = engine::Ref<game::MediationManager>(mediation);
    ads->mobileAdsManager = engine::Ref<game::MobileAdsManager>(mobileAds);
    engine.CreateGameObject("CheckAfk")->AddComponent<game::CheckAfk>();
    engine.CreateGameObject("InAppReviewManager")->AddComponent<game::InAppReviewManager>();

    engine.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
}

}  // namespace content

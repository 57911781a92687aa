/*
 * Checks what the answer to the consent step allows to start, first with a table of answers on a
 * bare pair of managers, then with the whole game booted. The answer decides whether the
 * mobile-ads SDK is initialised and an app-open ad requested, and a given answer is also passed on
 * to mediation. The boot tests compare positions in mediation's call log, because consent has to
 * be set before Init. In each case the game still goes on, whatever the answer was.
 */
#include <gtest/gtest.h>

#include "BootedServices.h"
#include "game/hub/PopupOfflineReward.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MobileAdsManager.h"

using namespace game;

namespace {

TEST(ConsentStep, EachAnswerStartsTheGameAndOnlyAPermissionOrNoAnswerStartsTheMobileAdsSdk) {
    struct Case {
        const char* name;
        sdk::ConsentOutcome outcome;
        bool gdpr;
        bool formShown;
        bool sdkStarted;
        // Three states are needed: permission, refusal, and nothing told at all, which is not the
        // same as a refusal.
        std::optional<bool> toldMediation;
    } cases[] = {
        {"allowed", sdk::ConsentOutcome::Allow, true, true, true, true},
        {"denied", sdk::ConsentOutcome::Deny, true, true, false, false},
        {"information error", sdk::ConsentOutcome::Error, true, false, true, std::nullopt},
        {"remote GDPR off", sdk::ConsentOutcome::Deny, false, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the sandbox's call counts from zero.
        engine::Engine engine;
        auto& mobileAds = sdk::MobileAdsSandbox::Of(engine);
        mobileAds.SetConsentOutcome(c.outcome);
        auto* aoa = engine.CreateGameObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        auto* manager = engine.CreateGameObject("MobileAdsManager")->AddComponent<MobileAdsManager>();
        manager->aoaManager = engine::Ref<AppOpenAdManager>(aoa);
        // The flag is static and so shared between cases, which is why each one sets it again
        // before Init. With it off, the scripted Deny plays no part: no form is loaded, the SDK
        // starts and mediation is told nothing.
        MobileAdsManager::Static().enableGdpr = c.gdpr;
        int done = 0;
        // The callback is counted, not just flagged, so a second call would also fail the check
        // for exactly one.
        manager->Init([&] { ++done; });
        EXPECT_EQ(done, 0) << "the consent service answers on a later frame";
        engine.StepFrames(4);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "LoadAndShowConsentFormIfRequired"),
                  c.formShown ? 1u : 0u);
        EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "Initialize"), c.sdkStarted ? 1u : 0u);
        EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "LoadAppOpenAd"), c.sdkStarted ? 1u : 0u);
        EXPECT_EQ(sdk::MediationSandbox::Of(engine).Consent(), c.toldMediation);
        if (c.outcome == sdk::ConsentOutcome::Error)
            EXPECT_TRUE(engine.GetLog().Contains("Consent information could not be updated"));
    }
}

struct ConsentBoot : BootedServices {};

TEST_F(ConsentBoot, ARefusalStillLoadsTheFirstStageAndTheBackgroundStillSaves) {
    mobileAds.SetConsentOutcome(sdk::ConsentOutcome::Deny);
    Boot();
    ASSERT_TRUE(RunUntilScene("Wave1"));
    EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "Initialize"), 0u);
    EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "LoadAppOpenAd"), 0u);
    // The refusal reached mediation before mediation started.
    EXPECT_EQ(mediation.Consent(), std::optional<bool>(false));
    // IndexOf returns -1 for a call that was not made, so Init has to be found before positions
    // are compared. A missing SetConsent would also give -1 and compare as earlier; the consent
    // value checked above is what proves that call was made.
    ASSERT_GE(IndexOf(mediation.Calls(), "Init"), 0);
    EXPECT_LT(IndexOf(mediation.Calls(), "SetConsent"), IndexOf(mediation.Calls(), "Init"));

    // Boot set the clock to 10:00 and it does not follow frames, so a saved 11:30 shows that the
    // logout time is taken on entering the background.
    engine.Clock().SetLocal(At(11, 30, 0));
    engine.EnterBackground();
    auto saved = StoredSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->user.lastTimeLogOut, At(11, 30, 0));
}

TEST_F(ConsentBoot, APermissionReachesMediationBeforeItStartsAndTheFirstOpenAdIsAskedFor) {
    mobileAds.SetConsentOutcome(sdk::ConsentOutcome::Allow);
    Boot();
    ASSERT_TRUE(RunUntilScene("Wave1"));
    EXPECT_EQ(mediation.Consent(), std::optional<bool>(true));
    EXPECT_LT(IndexOf(mediation.Calls(), "SetConsent"), IndexOf(mediation.Calls(), "Init"));
    EXPECT_EQ(mobileAds.Calls().CountOf("mobileads", "Initialize"), 1u);
    EXPECT_GE(mobileAds.Calls().CountOf("mobileads", "LoadAppOpenAd"), 1u);
    EXPECT_TRUE(AppOpenAdManager::Static().showedFirstOpenAd);
}

TEST_F(ConsentBoot, AfterARefusalComingBackStillChecksTheOfflineRewardEvenWithTimeFrozen) {
    mobileAds.SetConsentOutcome(sdk::ConsentOutcome::Deny);
    Boot(R"({"user":{"totalLv":3,"level":1,"wave":3}})");
    ASSERT_TRUE(RunUntilScene("Gameplay"));
    RunSeconds(1);
    engine.EnterBackground();
    engine.Clock().Advance(600);
    engine.SetTimeScale(0);
    engine.ReturnToForeground();
    // The delay before the offline reward check runs on unscaled time. With the time scale at zero
    // the popup is absent after 15 frames (0.25 s) and there after 6 more, so the wait ends
    // somewhere between 0.25 and 0.35 s.
    RunSeconds(0.25);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
    RunSeconds(0.1);
    EXPECT_NE(PopupOfflineReward::Instance(), nullptr);
}

}  // namespace

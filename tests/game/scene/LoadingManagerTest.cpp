#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/EventGlobalManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/scene/LoadingManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/ServiceFeatures.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct LoadingFixture : ::testing::Test {
    engine::Engine engine;
    LoadingManager* loader = nullptr;
    std::vector<std::string> journal;
    int startSignals = 0;
    int finishSignals = 0;

    void OnStart() { ++startSignals; }
    void OnFinish() {
        ++finishSignals;
        journal.push_back("finish@" + std::to_string(engine.GetTime().frameCount));
    }

    void SetUp() override {
        for (int i = 2; i <= 9; ++i)
            engine.RegisterScene(i, std::string(NameOf(static_cast<SceneIndex>(i))),
                                 [](engine::Engine& e) { e.CreateGameObject("Ground"); });
        auto* evm = engine.CreateGameObject("EventGlobalManager")->AddComponent<EventGlobalManager>();
        evm->OnStartLoadScene.Add(this, 1, [this] { OnStart(); });
        evm->OnFinishLoadScene.Add(this, 2, [this] { OnFinish(); });
        engine.CreateGameObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        RegisterServiceFeatures();  // what holds the first load
        loader = engine.CreateGameObject("LoadingManager")->AddComponent<LoadingManager>();
    }

    LoadingManager::Action Mark(const std::string& name) {
        return [this, name] { journal.push_back(name + "@" + std::to_string(engine.GetTime().frameCount)); };
    }

    // Steps until the scene is active; returns the frame it became active in.
    int64_t FrameActive(const std::string& scene, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (engine.GetActiveScene()->GetName() == scene) return engine.GetTime().frameCount;
            engine.Step(kFrame);
        }
        return -1;
    }

    int64_t FrameOf(const std::string& mark) const {
        for (auto& j : journal)
            if (j.rfind(mark + "@", 0) == 0) return std::stoll(j.substr(mark.size() + 1));
        return -1;
    }

    static void FirstOpenAdRequested() {
        auto& aoa = AppOpenAdManager::Static();
        aoa.firstOpenAdRequestPending = true;
        aoa.showedFirstOpenAd = false;
        aoa.shouldShowOpenAds = true;
    }
};

}  // namespace

TEST_F(LoadingFixture, ALoadSignalsRunsTheActionAfterTheBarAndLogs) {
    const int64_t called = engine.GetTime().frameCount;
    loader->LoadScene(SceneIndex::Gameplay, Mark("show"));
    EXPECT_EQ(startSignals, 1);
    EXPECT_TRUE(engine.GetLog().Contains("Load Scene"));
    const int64_t active = FrameActive("Gameplay");
    ASSERT_GT(active, 0);
    engine.StepFrames(40);
    EXPECT_EQ(finishSignals, 1);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].substr(0, 7), "finish@");
    EXPECT_EQ(FrameOf("show"), FrameOf("finish"));
    // 0.1 s before the load starts; activation as soon as it reaches 90 %; the action 0.5 s after the
    // bar is sent to 1.
    EXPECT_LE(active - called, 6 + 6 + 2);
    EXPECT_EQ(FrameOf("show") - active, 30);
    EXPECT_FLOAT_EQ(loader->Bar().target, 1);
    EXPECT_FLOAT_EQ(loader->Bar().speed, 2);
}

TEST_F(LoadingFixture, TheBarFollowsTheLoadAtAFixedSpeedWhileItLoads) {
    loader->LoadScene(SceneIndex::Date, Mark("date"));
    engine.StepFrames(9);
    EXPECT_FLOAT_EQ(loader->Bar().speed, 0.15f);
    EXPECT_GT(loader->Bar().target, 0);
    EXPECT_LE(loader->Bar().target, 0.9f);
}

TEST_F(LoadingFixture, AStoredActionRunsAgainOnEveryLaterLoadOfItsScene) {
    loader->LoadScene(SceneIndex::Gameplay, Mark("hub"));
    FrameActive("Gameplay");
    engine.StepFrames(40);
    loader->LoadScene(SceneIndex::Wave1, nullptr);
    FrameActive("Wave1");
    engine.StepFrames(40);
    loader->LoadScene(SceneIndex::Gameplay, nullptr);
    FrameActive("Gameplay");
    engine.StepFrames(40);
    auto count = [&](const std::string& name) {
        return std::count_if(journal.begin(), journal.end(),
                             [&](auto& j) { return j.rfind(name + "@", 0) == 0; });
    };
    EXPECT_EQ(count("hub"), 2);
    EXPECT_EQ(count("finish"), 3);

    loader->SetSceneAction(SceneIndex::Gameplay, Mark("replaced"));
    loader->LoadScene(SceneIndex::Gameplay, nullptr);
    engine.StepFrames(60);
    EXPECT_EQ(count("hub"), 2);
    EXPECT_EQ(count("replaced"), 1);

    loader->LoadScene(SceneIndex::Gameplay, nullptr, true);  // a null action with the override clears it
    EXPECT_FALSE(loader->HasSceneAction(SceneIndex::Gameplay));
    engine.StepFrames(60);
    EXPECT_EQ(count("replaced"), 1);
}

TEST_F(LoadingFixture, TheFirstLoadHoldsAtNinetyPercentForTheFirstOpenAdButNoLaterLoadDoes) {
    FirstOpenAdRequested();
    const int64_t called = engine.GetTime().frameCount;
    loader->LoadScene(SceneIndex::Wave1, Mark("stage"));
    engine.StepFrames(300);  // five seconds: still held
    EXPECT_NE(engine.GetActiveScene()->GetName(), "Wave1");
    EXPECT_FLOAT_EQ(loader->Bar().target, 0.9f);
    const int64_t active = FrameActive("Wave1");
    // Six seconds of frame time counted from the first frame of the load.
    EXPECT_GE((active - called) * kFrame, 6.1f);
    EXPECT_LE((active - called) * kFrame, 6.4f);

    engine.StepFrames(40);
    ASSERT_GE(FrameOf("stage"), 0);
    // The ad is still awaited, yet the second load of the launch goes straight on.
    ASSERT_TRUE(AppOpenAdManager::IsFirstOpenAdPending());
    const int64_t second = engine.GetTime().frameCount;
    loader->LoadScene(SceneIndex::Gameplay, Mark("hub"));
    const int64_t hubActive = FrameActive("Gameplay");
    EXPECT_LE(hubActive - second, 6 + 6 + 2);
}

TEST_F(LoadingFixture, TheFirstOpenAdShownDuringTheHoldReleasesItAtOnce) {
    FirstOpenAdRequested();
    loader->LoadScene(SceneIndex::Wave1, Mark("stage"));
    engine.StepFrames(120);
    EXPECT_NE(engine.GetActiveScene()->GetName(), "Wave1");
    AppOpenAdManager::Static().showedFirstOpenAd = true;
    const int64_t shown = engine.GetTime().frameCount;
    EXPECT_EQ(FrameActive("Wave1") - shown, 2);  // allowed on the next frame, swapped on the one after
}

TEST_F(LoadingFixture, NoHoldWithoutAnOutstandingFirstOpenAdOrWithAdsOff) {
    struct Case {
        const char* name;
        bool requested, appOpenAds, adsEnabled, alreadyShown;
    } cases[] = {
        {"no request out", false, true, true, false},
        {"app-open ads off", true, false, true, false},
        {"ads off remotely", true, true, false, false},
        {"already shown", true, true, true, true},
    };
    for (auto& c : cases) {
        engine::Engine e;
        RegisterServiceFeatures();
        e.RegisterScene(5, "Wave1", [](engine::Engine& en) { en.CreateGameObject("Ground"); });
        e.CreateGameObject("EventGlobalManager")->AddComponent<EventGlobalManager>();
        e.CreateGameObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>()->shouldShowAds =
            c.adsEnabled;
        auto* l = e.CreateGameObject("LoadingManager")->AddComponent<LoadingManager>();
        auto& aoa = AppOpenAdManager::Static();
        aoa.firstOpenAdRequestPending = c.requested;
        aoa.shouldShowOpenAds = c.appOpenAds;
        aoa.showedFirstOpenAd = c.alreadyShown;
        l->LoadScene(SceneIndex::Wave1, [] {});
        e.StepFrames(16);
        EXPECT_EQ(e.GetActiveScene()->GetName(), "Wave1") << c.name;
    }
}

TEST_F(LoadingFixture, ALoadPausesTheMusic) {
    engine.BeginBatch();
    auto* go = engine.CreateGameObject("AudioAssistant");
    auto* music = engine.CreateGameObject("Music", go)->AddComponent<engine::AudioSource>();
    auto* audio = go->AddComponent<AudioAssistant>();
    audio->music = engine::Ref<engine::AudioSource>(music);
    engine.EndBatch();
    music->SetClip(std::make_shared<const engine::AudioClip>("Farm", std::vector<float>(96000, 0.1f)));
    music->Play();
    loader->LoadScene(SceneIndex::Gameplay, Mark("hub"));
    EXPECT_TRUE(music->IsPaused());
    FrameActive("Gameplay");
    engine.StepFrames(40);
    EXPECT_TRUE(music->IsPaused()) << "the scene's own start resumes it, not the loader";
}

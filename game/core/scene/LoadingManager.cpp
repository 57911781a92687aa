#include "game/core/scene/LoadingManager.h"

#include "engine/audio/AudioClipBank.h"
#include "engine/nav/NavMeshWorld.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Yielders.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/framework/PerRun.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UILoading.h"

namespace game {
namespace {

struct FirstLoadHold {
    std::function<bool()> pending;
};

}  // namespace

void LoadingManager::HoldFirstLoadWhile(std::function<bool()> pending) {
    PerRun<FirstLoadHold>().pending = std::move(pending);
}

bool LoadingManager::FirstLoadHeld() {
    auto& hold = PerRun<FirstLoadHold>().pending;
    return hold && hold();
}

void LoadingManager::Progress(float progress, float speed) {
    _bar.target = progress;
    _bar.speed = speed;
    ++_bar.calls;
    if (auto* gui = GUIManager::Existing())
        if (auto* loading = gui->loadingUi.Get()) loading->Progress(progress, speed);
}

void LoadingManager::SetSceneAction(SceneIndex scene, Action action) {
    _sceneLoadedSpecialAction[scene] = std::move(action);
}

bool LoadingManager::HasSceneAction(SceneIndex scene) const {
    auto it = _sceneLoadedSpecialAction.find(scene);
    return it != _sceneLoadedSpecialAction.end() && it->second;
}

void LoadingManager::LoadScene(SceneIndex type, Action action, bool overrideNullAction) {
    if (auto* audio = AudioAssistant::Instance()) audio->Pause();
    if (action || overrideNullAction) SetSceneAction(type, std::move(action));
    GetEngine().GetLog().Info("Load Scene");
    if (auto* evm = EventGlobalManager::Instance()) evm->OnStartLoadScene.Dispatch();
    const bool firstLoad = _loadsStarted++ == 0;
    StartCoroutine(Loading(type, firstLoad));
}

engine::Routine LoadingManager::Loading(SceneIndex type, bool firstLoad) {
    co_await Yielders::Get(0.1f);
    engine::Engine& eng = GetEngine();
    auto op = eng.LoadSceneAsync(static_cast<int>(type));
    op->allowSceneActivation = false;
    float timer = 0;
    while (true) {
        Progress(op->progress, 0.15f);
        // Only the first load of a launch waits, and only for a first-open ad that was asked for and
        // may still be shown: a launch whose ad can never come must not hold every load for 6 s.
        if (firstLoad && FirstLoadHeld())
            timer += eng.GetTime().deltaTime;
        else
            timer = 999;
        if (op->progress >= 0.9f && timer > MaxWaitForOpenAd) {
            op->allowSceneActivation = true;
            if (op->isDone) break;
        }
        co_await engine::WaitForNextFrame{};
    }
    // The new scene's navigation mesh builds on a worker; the overlay stays until it is there.
    auto& nav = eng.GetSystem<engine::NavMeshWorld>();
    nav.BuildSoon();
    while (!nav.IsMeshReady()) co_await engine::WaitForNextFrame{};
    eng.UnloadUnusedAssets();
    eng.GetSystem<engine::AudioClipBank>().ReleaseUnused();
    // The game's screen is the heaviest panel. Made now, at the end of the load, it is still warm
    // when the cover lifts, and the frame that reveals the scene only shows it.
    if (auto* gui = GUIManager::Existing()) gui->Prebuild(UiPanelType::PlayScreen);
    Progress(1, 2);
    co_await Yielders::Get(0.5f);
    if (auto* evm = EventGlobalManager::Instance()) evm->OnFinishLoadScene.Dispatch();
    auto it = _sceneLoadedSpecialAction.find(type);
    if (it != _sceneLoadedSpecialAction.end() && it->second) {
        auto action = it->second;  // it stays stored for the next load of this scene
        action();
    }
}

}  // namespace game

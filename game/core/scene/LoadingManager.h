// Every scene change after start-up: shows the loading overlay, loads the scene in the background
// held at 90 % while the first app-open ad may still come, waits for the scene's navigation mesh,
// releases unused assets, hides the overlay
// and runs the action stored for that scene (which stays stored for later loads of it). The ads
// register what holds the first load; nothing holds it without them.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Routine.h"
#include "game/core/config/SceneIndex.h"
#include "game/core/framework/Singleton.h"

namespace game {

class LoadingManager : public Singleton<LoadingManager> {
public:
    using Action = std::function<void()>;

    // Where the overlay's bar was last sent.
    struct LoadingBar {
        float target = 0;
        float speed = 0;
        int calls = 0;
    };

    // Seconds of frame time a load may wait at 90 % for the first app-open ad.
    static constexpr float MaxWaitForOpenAd = 6;

    void LoadScene(SceneIndex type, Action action, bool overrideNullAction = false);
    void SetSceneAction(SceneIndex scene, Action action);
    bool HasSceneAction(SceneIndex scene) const;

    // Loads started so far in this run.
    int LoadsStarted() const { return _loadsStarted; }
    const LoadingBar& Bar() const { return _bar; }

    // For this run, while `pending` answers true the first load waits at 90 % (for at most
    // MaxWaitForOpenAd seconds).
    static void HoldFirstLoadWhile(std::function<bool()> pending);

private:
    engine::Routine Loading(SceneIndex type, bool firstLoad);
    void Progress(float progress, float speed);
    static bool FirstLoadHeld();

    std::map<SceneIndex, Action> _sceneLoadedSpecialAction;
    int _loadsStarted = 0;
    LoadingBar _bar;
};

}  // namespace game

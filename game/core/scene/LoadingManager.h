// Every scene change after start-up: shows the loading overlay, loads the scene in the background
// held at 90 % while the first app-open ad may still come, releases unused assets, hides the overlay
// and runs the action stored for that scene (which stays stored for later loads of it).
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

    // Seconds of frame time a load may wait at 90 % for the first app-open ad.
    static constexpr float MaxWaitForOpenAd = 6;

    void LoadScene(SceneIndex type, Action action, bool overrideNullAction = false);
    void SetSceneAction(SceneIndex scene, Action action);
    bool HasSceneAction(SceneIndex scene) const;

    // Loads started so far in this run.
    int LoadsStarted() const { return _loadsStarted; }

private:
    engine::Routine Loading(SceneIndex type, bool firstLoad);

    std::map<SceneIndex, Action> _sceneLoadedSpecialAction;
    int _loadsStarted = 0;
};

}  // namespace game

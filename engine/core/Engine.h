// One run of the game: scenes and their objects, time, routines, systems, preferences, the wall
// clock, the random source and the log. Tests make a fresh one each; nothing here is global except
// the pointer to the engine running on this thread, through which singletons resolve.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Platform.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

class RoutineScheduler;

struct EngineOptions {
    std::filesystem::path dataDir{};  // empty: preferences in memory only
    uint64_t seed = 1;
    bool clockFollowsFrames = false;  // a manual wall clock advances by each frame's real time
    // Installed before the preferences load, so that what goes wrong reading them is seen.
    Log::Sink logSink{};
};

// An object template: a name and the builder that fills a fresh object.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running on this thread (the most recently created live one).
    static Engine* Current();

    // --- frame ---
    void Step(float dt);
    void StepFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    const Time& GetTime() const { return _time; }
    float GetTimeScale() const { return _time.timeScale; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    // Length of one step of motion; kept when not positive.
    void SetFixedDeltaTime(float seconds) {
        if (seconds > 0) _time.fixedDeltaTime = seconds;
    }
    FramePhase CurrentPhase() const { return _phase; }

    // --- objects ---
    GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    // Built with its own active flag off: nothing in it wakes or enables until it is activated, so
    // costly content can be made ahead of the frame that shows it.
    GameObject* InstantiateInactive(const Template& t, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    bool IsAlive(const Object* object) const;
    // A system that holds an object (a component it drives, an object it handed out) registers it
    // here and is told, through OnObjectDestroyed, when that object is destroyed; systems hear of
    // no other destroys.
    void NotifyWhenDestroyed(const Object& object, EngineSystem& system);
    void StopNotifyingWhenDestroyed(const Object& object, EngineSystem& system);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* go : AllObjects())
            if (!go->IsDestroyRequested() && (includeInactive || go->ActiveInHierarchy()))
                if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* go : AllObjects())
            if (!go->IsDestroyRequested() && (includeInactive || go->ActiveInHierarchy()))
                for (auto* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }
    GameObject* FindObjectByName(const std::string& name, bool includeInactive = false) const;
    // Objects of the persistent scene, then of the active scene, in creation order.
    std::vector<GameObject*> AllObjects() const;

    // --- scenes ---
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return _sceneDefs.count(buildIndex) != 0; }
    std::string SceneNameOf(int buildIndex) const;
    // Starts a background load. Progress rises to 0.9 over a few frames, then the swap happens
    // at the next scene-activation point once allowSceneActivation is set.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
    // Replaces the active scene at once, without a load's frames: the first scene of a launch is
    // then on the first frame shown. Not while a frame runs.
    bool LoadSceneNow(int buildIndex);
    Scene* GetActiveScene() const { return _activeScene.get(); }
    Scene* GetPersistentScene() const { return _persistentScene.get(); }
    // Frames a background load takes to reach 0.9.
    void SetSceneLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }
    // Releases assets no longer referenced; completes on the next frame.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // --- routines ---
    RoutineScheduler& Routines() { return *_routines; }

    // --- systems ---
    template <class T>
    T& GetSystem() {
        const size_t slot = TypeSlot<T>();
        if (slot < _systemIndex.size() && _systemIndex[slot]) return static_cast<T&>(*_systemIndex[slot]);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        if (slot >= _systemIndex.size()) _systemIndex.resize(slot + 1);
        _systemIndex[slot] = sys.get();
        AddSystem(std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        const size_t slot = TypeSlot<T>();
        return slot < _systemIndex.size() ? static_cast<T*>(_systemIndex[slot]) : nullptr;
    }

    // --- app events ---
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // The phone's order: focus is lost before the pause, and comes back after it.
    void EnterBackground() {
        SendApplicationFocus(false);
        SendApplicationPause(true);
    }
    void ReturnToForeground() {
        SendApplicationPause(false);
        SendApplicationFocus(true);
    }
    // Runs the quit hooks, saves the preferences and marks the engine as quitting.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // --- services ---
    PlayerPrefs& Prefs() { return _prefs; }
    WallClock& Clock() { return _clock; }
    Random& Rng() { return _rng; }
    Log& GetLog() { return _log; }
    MainThreadQueue& MainThread() { return _mainThread; }
    Platform& GetPlatform() { return _platform; }
    const std::filesystem::path& DataDir() const { return _options.dataDir; }
    // With a data folder: whether this run holds it (else preferences stay in memory and
    // GetDataFolder().Failure() says why).
    const DataFolder& GetDataFolder() const { return _dataFolder; }
    const ObjectRegistry& Registry() const { return _registry; }

    // Per-type state of the game's singletons, held by the engine so runs never share it.
    template <class T>
    T& SingletonState() {
        const size_t id = TypeSlot<T>();
        if (id >= _singletonStates.size()) _singletonStates.resize(id + 1);
        auto& slot = _singletonStates[id];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Hooks of components added while a batch is open run when the batch closes: all creation
    // hooks first, then all enable hooks (used for scene building and instantiation).
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    void MoveToScene(GameObject& go, Scene* scene);
    GameObject* MakeInstance(const Template& t, GameObject* parent, bool active);
    void OnComponentAttached(Component& c);
    void Awaken(Component& c);
    void EnableHook(Component& c);
    void ActivateHooks(const std::vector<Ref<Component>>& comps);
    void DisableHook(Component& c);
    void OnHierarchyActiveChanged(GameObject& root, bool nowActive);
    void QueueStart(Component& c);
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void NotifyDestroyed(Object& object);
    static void ListAdd(std::vector<Component*>& list, uint32_t Component::*index, Component& c);
    static void ListRemove(std::vector<Component*>& list, uint32_t Component::*index, Component& c);
    void Unlist(Component& c);
    void RunStarts();
    void RunUpdates(bool late);
    void RunSystems(FramePhase phase);
    void RunPhysics();
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class Fn>
    void ForEachSystem(Fn&& fn);
    void ProcessDestroys();
    void ActivateScene(int buildIndex);
    void ProcessSceneLoad();
    void UnloadScene(Scene& scene);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
    std::unique_ptr<GameObject> DetachFromScene(GameObject& go);
    void ForEachComponent(const std::function<void(Component&)>& fn);

    EngineOptions _options;
    ObjectRegistry _registry;
    Time _time;
    FramePhase _phase = FramePhase::Input;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    struct SceneDef {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneDef> _sceneDefs;
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        int framesLeft = 0;
    };
    std::vector<PendingLoad> _pendingLoads;
    std::vector<std::shared_ptr<AsyncOperation>> _pendingUnloads;
    int _loadFrames = 6;
    std::unique_ptr<RoutineScheduler> _routines;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<EngineSystem*> _systemIndex;
    std::vector<EngineSystem*> _ordered;  // by SystemOrder, then by creation
    size_t _walk = 0;                     // next system of the walk under way
    bool _walking = false;
    double _fixedAccumulator = 0;  // scaled seconds not yet stepped
    std::vector<Component*> _updatables;
    bool _walkingUpdates = false;
    std::vector<Ref<Component>> _unlistAfterWalk;
    std::vector<Component*> _lateUpdatables;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Component>> _batchPending;
    int _batchDepth = 0;
    bool _quitting = false;
    DataFolder _dataFolder;
    PlayerPrefs _prefs;
    WallClock _clock;
    Random _rng;
    Log _log;
    MainThreadQueue _mainThread;
    Platform _platform;
    // Systems and singleton states are asked for on nearly every call into the game's managers: a
    // type's place is a number given to it once per process, not a hash of its name.
    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    std::vector<std::shared_ptr<void>> _singletonStates;
};

template <class T>
Ref<T>::Ref(const T* obj) {
    if (obj && obj->IsRegistered()) {
        _registry = &obj->GetEngine().Registry();
        _object = const_cast<T*>(obj);
        _slot = ObjectRegistry::SlotOf(*obj);
        _generation = ObjectRegistry::GenerationOf(*obj);
    }
}

}  // namespace engine

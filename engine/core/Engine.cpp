#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {
// The live engines of this thread, oldest first; the newest is the current one. A list rather than
// a saved predecessor, so destroying engines out of order never leaves a dead one current.
thread_local std::vector<Engine*> g_engines;
}  // namespace

Engine* Engine::Current() {
    return g_engines.empty() ? nullptr : g_engines.back();
}

Engine::Engine(EngineOptions options) : _options(std::move(options)), _rng(_options.seed) {
    g_engines.push_back(this);
    _routines = std::make_unique<RoutineScheduler>(*this);
    _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    _activeScene = std::make_unique<Scene>("", -1);
    _platform.SetLog(&_log);
    _log.SetSink(_options.logSink);
    if (!_options.dataDir.empty()) {
        // Without the folder's lock nothing is read or written there: another instance owns it.
        if (_dataFolder.Claim(_options.dataDir))
            _prefs.Open(_options.dataDir / "prefs.json", &_log);
        else
            _log.Error(_dataFolder.Failure());
    }
}

Engine::~Engine() {
    _routines.reset();
    _activeScene.reset();
    _persistentScene.reset();
    _ordered.clear();
    _systems.clear();
    std::erase(g_engines, this);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(const std::string& name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    _registry.Register(*raw, *this);
    Scene* scene = parent ? parent->GetScene() : _activeScene.get();
    raw->_scene = scene;
    scene->Add(std::move(go));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

size_t Engine::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
    return MakeInstance(t, parent, true);
}

GameObject* Engine::InstantiateInactive(const Template& t, GameObject* parent) {
    return MakeInstance(t, parent, false);
}

GameObject* Engine::MakeInstance(const Template& t, GameObject* parent, bool active) {
    BeginBatch();
    GameObject* go = CreateGameObject(t.name + "(Clone)", parent);
    go->SetActive(active);
    if (t.build) t.build(*go);
    EndBatch();
    return go;
}

void Engine::Destroy(Object* object) {
    if (!object || !IsAlive(object) || object->_destroyRequested) return;
    object->_destroyRequested = true;
    _destroyQueue.push_back(Ref<Object>(object));
}

bool Engine::IsAlive(const Object* object) const {
    return object && object->_engine == this &&
           _registry.Resolve(ObjectRegistry::SlotOf(*object), ObjectRegistry::GenerationOf(*object)) ==
               object;
}

void Engine::MoveToScene(GameObject& go, Scene* scene) {
    if (go._scene == scene) return;
    if (std::unique_ptr<GameObject> moved = go._scene->Take(go)) scene->Add(std::move(moved));
    go._scene = scene;
    for (auto& c : go.GetTransform().GetChildren())
        if (GameObject* child = c.Get()) MoveToScene(*child, scene);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (GameObject* p = root->GetTransform().GetParent()) root = p;
    MoveToScene(*root, _persistentScene.get());
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_persistentScene->ObjectCount() + _activeScene->ObjectCount());
    for (Scene* s : {_persistentScene.get(), _activeScene.get()})
        for (auto& go : s->_objects)
            if (go) out.push_back(go.get());
    return out;
}

GameObject* Engine::FindObjectByName(const std::string& name, bool includeInactive) const {
    for (GameObject* go : AllObjects())
        if (go->GetName() == name && !go->IsDestroyRequested() &&
            (includeInactive || go->ActiveInHierarchy()))
            return go;
    return nullptr;
}

void Engine::NotifyWhenDestroyed(const Object& object, EngineSystem& system) {
    auto& watchers = object._destroyWatchers;
    if (std::find(watchers.begin(), watchers.end(), &system) == watchers.end()) watchers.push_back(&system);
}

void Engine::StopNotifyingWhenDestroyed(const Object& object, EngineSystem& system) {
    std::erase(object._destroyWatchers, &system);
}

void Engine::NotifyDestroyed(Object& object) {
    std::vector<EngineSystem*> watchers = std::move(object._destroyWatchers);
    object._destroyWatchers.clear();
    for (EngineSystem* system : watchers) system->OnObjectDestroyed(object);
}

void Engine::ListAdd(std::vector<Component*>& list, uint32_t Component::*index, Component& c) {
    if (c.*index != Component::kNotListed) return;
    c.*index = static_cast<uint32_t>(list.size());
    list.push_back(&c);
}

void Engine::ListRemove(std::vector<Component*>& list, uint32_t Component::*index, Component& c) {
    const uint32_t at = c.*index;
    if (at == Component::kNotListed) return;
    Component* last = list.back();
    list[at] = last;
    last->*index = at;
    list.pop_back();
    c.*index = Component::kNotListed;
}

void Engine::Unlist(Component& c) {
    ListRemove(_updatables, &Component::_updateIndex, c);
    ListRemove(_lateUpdatables, &Component::_lateUpdateIndex, c);
}

// ---------------------------------------------------------------- lifecycle

void Engine::OnComponentAttached(Component& c) {
    _registry.Register(c, *this);
    if (_batchDepth > 0) {
        _batchPending.emplace_back(&c);
        return;
    }
    if (!c.GetGameObject().ActiveInHierarchy()) return;
    Awaken(c);
    if (c._enabled && !c._destroyed && c.GetGameObject().ActiveInHierarchy()) EnableHook(c);
}

void Engine::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    std::vector<Ref<Component>> pending = std::move(_batchPending);
    _batchPending.clear();
    for (auto& r : pending)
        if (Component* c = r.Get(); c && c->GetGameObject().ActiveInHierarchy()) Awaken(*c);
    for (auto& r : pending)
        if (Component* c = r.Get(); c && c->_awoken && c->_enabled && c->GetGameObject().ActiveInHierarchy())
            EnableHook(*c);
}

void Engine::Awaken(Component& c) {
    if (c._awoken || c._destroyed) return;
    c._awoken = true;
    c.Awake();
}

void Engine::EnableHook(Component& c) {
    if (c._enableHookCalled || c._destroyed) return;
    c._enableHookCalled = true;
    // Only what is enabled is walked each frame (a scene keeps many parts switched off); listed
    // before the hook, so a component that switches itself off in it leaves again.
    if (c._updateOverridden) ListAdd(_updatables, &Component::_updateIndex, c);
    if (c._lateUpdateOverridden) ListAdd(_lateUpdatables, &Component::_lateUpdateIndex, c);
    c.OnEnable();
    if (!c._started) QueueStart(c);
}

void Engine::DisableHook(Component& c) {
    if (!c._enableHookCalled) return;
    c._enableHookCalled = false;
    c.OnDisable();
    // During a walk the lists keep their order: a removal there would swap an unvisited component
    // into a visited place. The walk skips it, and it leaves when the walk is over.
    if (_walkingUpdates)
        _unlistAfterWalk.emplace_back(&c);
    else
        Unlist(c);
}

void Engine::QueueStart(Component& c) {
    _startQueue.emplace_back(&c);
}

void Engine::OnHierarchyActiveChanged(GameObject& root, bool nowActive) {
    // Objects whose own flag is off stay inactive whatever their parents do. The root itself is
    // affected even when its own flag was just cleared: that is what deactivates it. Every object
    // is marked before any hook runs, so hooks see the hierarchy as it now is.
    std::vector<Ref<Component>> comps;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go != &root && !go->_activeSelf) continue;
        go->_activeInHierarchy = nowActive;
        for (auto& c : go->_components) comps.emplace_back(c.get());
        auto& children = go->GetTransform().GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (GameObject* ch = it->Get()) stack.push_back(ch);
    }
    if (nowActive) {
        ActivateHooks(comps);
        return;
    }
    for (auto& r : comps)
        if (Component* c = r.Get()) {
            _routines->StopAllOf(*c);
            DisableHook(*c);
        }
}

void Engine::ActivateHooks(const std::vector<Ref<Component>>& comps) {
    // As for a fresh instance: everything that comes alive wakes before anything is enabled, so a
    // parent's enable may use its children even when the subtree was built inactive.
    // While a batch is open, what has never woken waits for the batch to close, as the batch's own
    // components do (it may have been built long before, in a batch of its own).
    auto active = [](Component& c) { return c.GetGameObject().ActiveInHierarchy(); };
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || !active(*c)) continue;
        if (_batchDepth > 0 && !c->_awoken)
            _batchPending.push_back(r);
        else
            Awaken(*c);
    }
    for (auto& r : comps)
        if (Component* c = r.Get(); c && c->_awoken && c->_enabled && active(*c)) EnableHook(*c);
}

void Engine::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (auto& c : go.GetTransform().GetChildren())
        if (GameObject* child = c.Get()) CollectSubtree(*child, out);
}

void Engine::DestroyNow(GameObject& root) {
    std::vector<GameObject*> sub;
    CollectSubtree(root, sub);
    // Index walks: a disable or destroy hook may add a component to its own dying object, and a
    // system may create another; those die here too.
    for (GameObject* go : sub) {
        go->_destroyRequested = true;
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component& c = *go->_components[i];
            _routines->StopAllOf(c);
            DisableHook(c);
        }
    }
    for (GameObject* go : sub)
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component& c = *go->_components[i];
            if (c._destroyed) continue;
            _routines->StopAllOf(c);
            DisableHook(c);
            c._destroyed = true;
            if (c._awoken) c.OnDestroy();
        }
    for (GameObject* go : sub) {
        for (size_t i = 0; i < go->_components.size(); ++i) NotifyDestroyed(*go->_components[i]);
        NotifyDestroyed(*go);
    }
    // Children a hook gave the dying objects die with them rather than live on as strays.
    std::vector<Ref<GameObject>> lateChildren;
    for (GameObject* go : sub)
        for (auto& c : go->GetTransform().GetChildren())
            if (GameObject* child = c.Get(); child && !child->_destroyRequested) lateChildren.push_back(c);
    for (auto& c : lateChildren)
        if (GameObject* child = c.Get()) DestroyNow(*child);
    if (GameObject* parent = root.GetTransform().GetParent())
        std::erase_if(parent->GetTransform()._children,
                      [&](const Ref<GameObject>& r) { return r.SameAs(&root); });
    for (auto it = sub.rbegin(); it != sub.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->_components) {
            Unlist(*c);
            _registry.Unregister(*c);
        }
        _registry.Unregister(*go);
        std::unique_ptr<GameObject> doomed = go->_scene->Take(*go);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    _routines->StopAllOf(c);
    DisableHook(c);
    c._destroyed = true;
    if (c._awoken) c.OnDestroy();
    NotifyDestroyed(c);
    Unlist(c);
    _registry.Unregister(c);
    auto& comps = c._gameObject->_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        comps.erase(it);
    }
}

void Engine::ProcessDestroys() {
    while (!_destroyQueue.empty()) {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

void Engine::RunStarts() {
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c || c->_started || c->_destroyed) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again when enabled
        c->_started = true;
        c->Start();
    }
}

void Engine::RunUpdates(bool late) {
    auto& list = late ? _lateUpdatables : _updatables;
    uint32_t Component::*index = late ? &Component::_lateUpdateIndex : &Component::_updateIndex;
    bool Component::*overridden = late ? &Component::_lateUpdateOverridden : &Component::_updateOverridden;
    // Index walk: hooks may add components. One found not to override the hook leaves the list,
    // and the component swapped into its place is visited next.
    _walkingUpdates = true;
    for (size_t i = 0; i < list.size();) {
        Component* c = list[i];
        if (c->_destroyed || !c->_started || !c->_enableHookCalled) {
            ++i;
            continue;
        }
        if (late)
            c->LateUpdate();
        else
            c->Update();
        if (i < list.size() && list[i] == c && !(c->*overridden))
            ListRemove(list, index, *c);
        else
            ++i;
    }
    _walkingUpdates = false;
    std::vector<Ref<Component>> disabled = std::move(_unlistAfterWalk);
    _unlistAfterWalk.clear();
    for (auto& r : disabled)
        if (Component* c = r.Get(); c && !c->_enableHookCalled) Unlist(*c);
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    const SystemOrder order = system->Order();
    auto at = std::upper_bound(_ordered.begin(), _ordered.end(), order,
                               [](SystemOrder o, const EngineSystem* s) { return o < s->Order(); });
    const size_t index = static_cast<size_t>(at - _ordered.begin());
    _ordered.insert(at, system.get());
    // One made during a walk runs in this walk only when its slot is still ahead.
    if (_walking && index < _walk) ++_walk;
    _systems.push_back(std::move(system));
}

template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
    const size_t outerWalk = _walk;
    const bool outerWalking = _walking;
    _walking = true;
    for (_walk = 0; _walk < _ordered.size();) fn(*_ordered[_walk++]);
    _walk = outerWalk;
    _walking = outerWalking;
}

void Engine::RunSystems(FramePhase phase) {
    _phase = phase;
    ForEachSystem([phase](EngineSystem& s) { s.OnPhase(phase); });
}

void Engine::RunPhysics() {
    _phase = FramePhase::Physics;
    const double step = _time.fixedDeltaTime;
    // A step is due a hair early: float frame times would otherwise miss a step now and then.
    const double due = step * (1 - 1e-4);
    _fixedAccumulator += _time.deltaTime;
    int steps = 0;
    while (_fixedAccumulator >= due && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= step;
        ++steps;
        ++_time.fixedStepCount;
        ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(_time.fixedDeltaTime); });
    }
    if (_fixedAccumulator >= due) _fixedAccumulator = 0;  // over the cap: that time is dropped
    RunSystems(FramePhase::Physics);
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> all;
    for (GameObject* go : AllObjects())
        if (go->ActiveInHierarchy())
            for (auto& c : go->_components)
                if (c->_awoken && !c->_destroyed) all.emplace_back(c.get());
    for (auto& r : all)
        if (Component* c = r.Get()) fn(*c);
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    _sceneDefs[buildIndex] = SceneDef{std::move(name), std::move(builder)};
}

std::string Engine::SceneNameOf(int buildIndex) const {
    auto it = _sceneDefs.find(buildIndex);
    return it == _sceneDefs.end() ? std::string() : it->second.name;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex = buildIndex;
    if (!HasScene(buildIndex)) {
        _log.Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: it is not registered");
        op->progress = 1;
        op->isDone = true;
        return op;
    }
    _pendingLoads.push_back(PendingLoad{op, _loadFrames});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    _pendingUnloads.push_back(op);
    return op;
}

void Engine::UnloadScene(Scene& scene) {
    ForEachSystem([](EngineSystem& s) { s.OnSceneUnloading(); });
    // Destroy hooks may make new objects in the scene being unloaded; they go with it, or the
    // scene's teardown would free objects the registry and the frame walks still point at.
    constexpr int kHookedPasses = 8;
    for (int pass = 0; pass <= kHookedPasses && scene.ObjectCount() > 0; ++pass) {
        if (pass == kHookedPasses) {
            _log.Error("Scene '" + scene.GetName() +
                       "': destroy hooks keep making objects; the rest go without hooks");
            for (GameObject* go : scene.Objects())
                for (auto& c : go->_components) {
                    c->_enableHookCalled = false;
                    c->_destroyed = true;
                }
        }
        for (GameObject* root : scene.RootObjects())
            if (IsAlive(root)) DestroyNow(*root);
    }
}

void Engine::ActivateScene(int buildIndex) {
    const SceneDef& def = _sceneDefs.at(buildIndex);
    UnloadScene(*_activeScene);
    auto old = std::move(_activeScene);
    _activeScene = std::make_unique<Scene>(def.name, buildIndex);
    old.reset();
    BeginBatch();
    if (def.builder) def.builder(*this);
    EndBatch();
}

bool Engine::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex)) {
        _log.Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: it is not registered");
        return false;
    }
    ActivateScene(buildIndex);
    return true;
}

void Engine::ProcessSceneLoad() {
    for (auto& op : _pendingUnloads) {
        op->progress = 1;
        op->isDone = true;
    }
    _pendingUnloads.clear();
    if (_pendingLoads.empty()) return;
    PendingLoad& load = _pendingLoads.front();
    if (load.framesLeft > 0) {
        --load.framesLeft;
        load.op->progress =
            0.9f * (1.0f - static_cast<float>(load.framesLeft) / static_cast<float>(_loadFrames));
        return;
    }
    if (!load.op->allowSceneActivation) return;
    auto op = load.op;
    _pendingLoads.erase(_pendingLoads.begin());
    ActivateScene(op->buildIndex);
    op->progress = 1;
    op->isDone = true;
}

// ---------------------------------------------------------------- app events and frame

void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([&](Component& c) { c.OnApplicationPause(paused); });
    // A game in the background may be ended without another word: its saves must be on disk.
    if (paused) _prefs.Flush();
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (_quitting) return;
    ForEachComponent([&](Component& c) { c.OnApplicationQuit(); });
    _quitting = true;
    _prefs.Save();
}

void Engine::Step(float dt) {
    if (!(dt >= 0)) dt = 0;
    _time.frameCount++;
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += dt;
    if (_options.clockFollowsFrames && _clock.IsManual()) _clock.Advance(dt);

    RunSystems(FramePhase::Input);
    _phase = FramePhase::MainThread;
    _mainThread.Drain();
    RunSystems(FramePhase::MainThread);
    _phase = FramePhase::SceneActivation;
    ProcessSceneLoad();
    RunSystems(FramePhase::SceneActivation);
    _phase = FramePhase::Start;
    RunStarts();
    RunSystems(FramePhase::Start);
    RunPhysics();
    _phase = FramePhase::Update;
    RunUpdates(false);
    RunSystems(FramePhase::Update);
    _phase = FramePhase::Routines;
    _routines->RunFrame();
    RunSystems(FramePhase::Routines);
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Animation);
    _phase = FramePhase::LateUpdate;
    RunUpdates(true);
    RunSystems(FramePhase::LateUpdate);
    _phase = FramePhase::EndOfFrame;
    _routines->RunEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    _phase = FramePhase::Destroy;
    ProcessDestroys();
    RunSystems(FramePhase::Destroy);
}

}  // namespace engine

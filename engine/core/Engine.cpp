#include "engine/core/Engine.h"

#include <algorithm>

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
    scene->_objects.push_back(std::move(go));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
    BeginBatch();
    GameObject* go = CreateGameObject(t.name + "(Clone)", parent);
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
    auto& from = go._scene->_objects;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &go; });
    if (it != from.end()) {
        scene->_objects.push_back(std::move(*it));
        from.erase(it);
    }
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
    for (Scene* s : {_persistentScene.get(), _activeScene.get()})
        for (auto& go : s->_objects) out.push_back(go.get());
    return out;
}

GameObject* Engine::FindObjectByName(const std::string& name, bool includeInactive) const {
    for (GameObject* go : AllObjects())
        if (go->GetName() == name && !go->IsDestroyRequested() &&
            (includeInactive || go->ActiveInHierarchy()))
            return go;
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void Engine::OnComponentAttached(Component& c) {
    _registry.Register(c, *this);
    _updatables.push_back(&c);
    _lateUpdatables.push_back(&c);
    if (_batchDepth > 0) {
        _batchPending.push_back(&c);
        return;
    }
    if (!c.GetGameObject().ActiveInHierarchy()) return;
    Awaken(c);
    if (c._enabled && !c._destroyed && c.GetGameObject().ActiveInHierarchy()) EnableHook(c);
}

void Engine::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    std::vector<Ref<Component>> pending;
    for (Component* c : _batchPending) pending.emplace_back(c);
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
    c.OnEnable();
    if (!c._started) QueueStart(c);
}

void Engine::DisableHook(Component& c) {
    if (!c._enableHookCalled) return;
    c._enableHookCalled = false;
    c.OnDisable();
}

void Engine::QueueStart(Component& c) {
    _startQueue.emplace_back(&c);
}

void Engine::OnHierarchyActiveChanged(GameObject& root, bool nowActive) {
    // Objects whose own flag is off stay inactive whatever their parents do. The root itself is
    // affected even when its own flag was just cleared: that is what deactivates it.
    std::vector<Ref<GameObject>> affected;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go != &root && !go->_activeSelf) continue;
        affected.emplace_back(go);
        auto& children = go->GetTransform().GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (GameObject* ch = it->Get()) stack.push_back(ch);
    }
    for (auto& ref : affected) {
        GameObject* go = ref.Get();
        if (!go) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : go->_components) comps.emplace_back(c.get());
        if (nowActive) {
            if (!go->ActiveInHierarchy()) continue;
            for (auto& r : comps)
                if (Component* c = r.Get(); c && !(_batchDepth > 0 && !c->_awoken)) Awaken(*c);
            for (auto& r : comps)
                if (Component* c = r.Get(); c && c->_awoken && c->_enabled && go->ActiveInHierarchy())
                    EnableHook(*c);
        } else {
            for (auto& r : comps)
                if (Component* c = r.Get()) {
                    _routines->StopAllOf(*c);
                    DisableHook(*c);
                }
        }
    }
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
        for (size_t i = 0; i < go->_components.size(); ++i)
            for (size_t k = 0; k < _systems.size(); ++k) _systems[k]->OnObjectDestroyed(*go->_components[i]);
        for (size_t k = 0; k < _systems.size(); ++k) _systems[k]->OnObjectDestroyed(*go);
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
    std::erase_if(_updatables, [](Component* c) { return c->_destroyed; });
    std::erase_if(_lateUpdatables, [](Component* c) { return c->_destroyed; });
    std::erase_if(_batchPending, [](Component* c) { return c->_destroyed; });
    for (auto it = sub.rbegin(); it != sub.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->_components) _registry.Unregister(*c);
        _registry.Unregister(*go);
        auto& objs = go->_scene->_objects;
        auto found = std::find_if(objs.begin(), objs.end(), [&](auto& p) { return p.get() == go; });
        if (found != objs.end()) {
            std::unique_ptr<GameObject> doomed = std::move(*found);
            objs.erase(found);
        }
    }
}

void Engine::DestroyComponentNow(Component& c) {
    _routines->StopAllOf(c);
    DisableHook(c);
    c._destroyed = true;
    if (c._awoken) c.OnDestroy();
    for (size_t k = 0; k < _systems.size(); ++k) _systems[k]->OnObjectDestroyed(c);
    std::erase_if(_updatables, [&](Component* x) { return x == &c; });
    std::erase_if(_lateUpdatables, [&](Component* x) { return x == &c; });
    std::erase_if(_batchPending, [&](Component* x) { return x == &c; });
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
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->_destroyed || !c->_started || !c->IsActiveAndEnabled()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
    if (late)
        std::erase_if(list, [](Component* c) { return !c->_lateUpdateOverridden; });
    else
        std::erase_if(list, [](Component* c) { return !c->_updateOverridden; });
}

void Engine::RunSystems(FramePhase phase) {
    _phase = phase;
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnPhase(phase);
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
    for (size_t k = 0; k < _systems.size(); ++k) _systems[k]->OnSceneUnloading();
    // Destroy hooks may make new objects in the scene being unloaded; they go with it, or the
    // scene's teardown would free objects the registry and the frame walks still point at.
    constexpr int kHookedPasses = 8;
    for (int pass = 0; pass <= kHookedPasses && !scene._objects.empty(); ++pass) {
        if (pass == kHookedPasses) {
            _log.Error("Scene '" + scene.GetName() +
                       "': destroy hooks keep making objects; the rest go without hooks");
            for (auto& go : scene._objects)
                for (auto& c : go->_components) {
                    c->_enableHookCalled = false;
                    c->_destroyed = true;
                }
        }
        for (GameObject* root : scene.RootObjects())
            if (IsAlive(root)) DestroyNow(*root);
    }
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
    const SceneDef& def = _sceneDefs.at(op->buildIndex);
    UnloadScene(*_activeScene);
    auto old = std::move(_activeScene);
    _activeScene = std::make_unique<Scene>(def.name, op->buildIndex);
    old.reset();
    BeginBatch();
    if (def.builder) def.builder(*this);
    EndBatch();
    op->progress = 1;
    op->isDone = true;
}

// ---------------------------------------------------------------- app events and frame

void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([&](Component& c) { c.OnApplicationPause(paused); });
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
    RunSystems(FramePhase::Physics);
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

#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
RoutineScheduler* SchedulerOf(Routine::promise_type& p) {
    return p.scheduler ? p.scheduler : (Engine::Current() ? &Engine::Current()->Routines() : nullptr);
}
RoutineWait MakeWait(Routine::promise_type& p, RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    if (auto* s = SchedulerOf(p)) w.frame = s->Frame();
    return w;
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
    wait = MakeWait(*this, RoutineWait::Kind::NextFrame);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(const WaitForSeconds& w) {
    wait = MakeWait(*this, RoutineWait::Kind::ScaledUntil);
    if (auto* s = SchedulerOf(*this)) wait.until = s->ScaledNow() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(const WaitForSecondsRealtime& w) {
    wait = MakeWait(*this, RoutineWait::Kind::RealUntil);
    if (auto* s = SchedulerOf(*this)) wait.until = s->RealNow() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = MakeWait(*this, RoutineWait::Kind::Condition);
    wait.condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = MakeWait(*this, RoutineWait::Kind::Condition);
    auto c = std::move(w.condition);
    wait.condition = [c] { return !c(); };
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = MakeWait(*this, RoutineWait::Kind::EndOfFrame);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine child) {
    wait = MakeWait(*this, RoutineWait::Kind::Child);
    wait.child = child.Release();
    return {};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : _entries)
        for (auto h : e->stack) h.destroy();
}

double RoutineScheduler::ScaledNow() const {
    return _engine.GetTime().time;
}
double RoutineScheduler::RealNow() const {
    return _engine.GetTime().unscaledTime;
}
int64_t RoutineScheduler::Frame() const {
    return _engine.GetTime().frameCount;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsDestroyRequested()) {
        _engine.GetLog().Error("Coroutine couldn't be started because the game object '" +
                               owner.GetGameObject().GetName() + "' is inactive!");
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = _nextId++;
    e->owner = Ref<Component>(&owner);
    e->ownerPtr = &owner;
    e->stack.push_back(routine.Release());
    ++owner._routineCount;
    Entry& ref = *e;
    _entries.push_back(std::move(e));
    Resume(ref);
    return RoutineHandle{ref.id};
}

void RoutineScheduler::MarkFinished(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    if (Component* owner = e.owner.Get()) --owner->_routineCount;
}

void RoutineScheduler::Finish(Entry& e) {
    MarkFinished(e);
    if (e.running) return;  // destroyed once the running frame suspends
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
    e.stack.clear();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& e : _entries)
        if (e->id == handle.id && !e->finished) Finish(*e);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    if (owner._routineCount == 0) return;  // what makes destroying many objects cheap
    for (auto& e : _entries)
        if (e->ownerPtr == &owner && !e->finished) Finish(*e);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    for (auto& e : _entries)
        if (e->id == handle.id) return !e->finished;
    return false;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return !e->finished; }));
}

void RoutineScheduler::Resume(Entry& e) {
    while (!e.finished && !e.stack.empty()) {
        auto h = e.stack.back();
        auto& p = h.promise();
        p.scheduler = this;
        p.wait = {};
        e.running = true;
        h.resume();
        e.running = false;
        if (p.exception) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(p.exception);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            _engine.GetLog().Error("Routine stopped by an exception: " + what);
            Finish(e);
            break;
        }
        if (e.finished) {  // stopped from inside its own body
            Finish(e);
            break;
        }
        if (h.done()) {
            h.destroy();
            e.stack.pop_back();
            if (e.stack.empty()) MarkFinished(e);
            continue;  // the parent goes on from its wait for this child
        }
        if (p.wait.kind == RoutineWait::Kind::Child) {
            auto child = Routine::Handle::from_address(p.wait.child.address());
            p.wait.child = {};
            e.stack.push_back(child);
            continue;  // a child runs at once up to its first wait
        }
        break;
    }
    if (e.finished) Finish(e);
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.stack.back().promise().wait;
    if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
    if (w.frame >= Frame()) return false;  // never twice in the frame it waited in
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledUntil:
            return ScaledNow() >= w.until - 1e-9;
        case RoutineWait::Kind::RealUntil:
            return RealNow() >= w.until - 1e-9;
        case RoutineWait::Kind::Condition:
            return w.condition && w.condition();
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::RunFrame() {
    size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *_entries[i];
        if (e.finished || e.stack.empty()) continue;
        Component* owner = e.owner.Get();
        if (!owner || owner->IsDestroyRequested() || !owner->GetGameObject().ActiveInHierarchy()) {
            Finish(e);
            continue;
        }
        if (Ready(e, false)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *_entries[i];
        if (e.finished || e.stack.empty()) continue;
        if (!e.owner.Alive()) {
            Finish(e);
            continue;
        }
        if (Ready(e, true)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) {
        return e->finished && !e->running && e->stack.empty();
    });
}

}  // namespace engine

// Internal: stores every tween of one engine and advances them; the tween system and the handles use it.
// Killed tweens are released only when no callback is running, so a callback may start or kill
// tweens (its own included) at any time.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine {

class Engine;
class EngineSystem;

class TweenRunner {
public:
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;
    };

    // `system` is told of the destroy of every object a tween targets or is linked to.
    TweenRunner(Engine& engine, EngineSystem& system) : _engine(engine), _system(system) {}
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Id Create(TweenKind kind, std::unique_ptr<TweenDriver> driver, double duration, const Object* target);
    // The tween if it still lives (not killed, not finished).
    TweenRecord* Find(Id id);
    const TweenRecord* Find(Id id) const;
    Engine& GetEngine() const { return _engine; }

    // Options that shape the timeline are refused, with a warning, once a sequence holds the tween.
    void SetDelay(TweenRecord& r, double seconds);
    void SetLoops(TweenRecord& r, int loops, LoopType type);
    void SetSpeedBased(TweenRecord& r, bool on);
    void SetTarget(TweenRecord& r, const Object* target);
    void SetLink(TweenRecord& r, const Object* owner);

    void Kill(Id id, bool complete);
    int KillTarget(const Object& target, bool complete);
    int KillKey(const TweenKey& key, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object& target) const;
    bool IsTweening(const TweenKey& key) const;
    size_t LiveCount() const;

    // Sequence building; only before the sequence has started. A nested tween must not have started
    // nor be held by another sequence.
    bool Insert(TweenRecord& seq, double at, Id child, bool prepend);
    void AddInterval(TweenRecord& seq, double seconds, bool prepend);
    void AddCallback(TweenRecord& seq, double at, std::function<void()> fn);

    void Update(float scaledDt, float unscaledDt);
    void ObjectDestroyed(const Object& object);

private:
    struct LoopPoint {
        int64_t loop = 0;
        double u = 0;  // position inside the loop, 0 to 1
        bool complete = false;
    };
    // Holds releases back while callbacks may be running.
    struct Busy {
        explicit Busy(TweenRunner& r) : runner(r) { ++runner._busy; }
        ~Busy() {
            if (--runner._busy == 0) runner.Flush();
        }
        TweenRunner& runner;
    };

    TweenRecord* Resolve(uint32_t slot, uint32_t generation) const;
    bool Advance(TweenRecord& r, double position);
    bool Start(TweenRecord& r);
    LoopPoint Locate(const TweenRecord& r, double t) const;
    void Render(TweenRecord& r, int64_t loop, double u);
    void RenderSequence(TweenRecord& r, int64_t loop, double u);
    bool MoveEntries(TweenRecord& r, double from, double to, bool fireCallbacks);
    void Rewind(TweenRecord& r);
    double EaseAt(const TweenRecord& r, double x) const;
    double Span(const TweenRecord& r) const;
    bool Fire(TweenRecord& r, TweenRecord::Callback TweenRecord::*which);
    bool FireEntry(TweenRecord& seq, size_t index);
    bool BoundAlive(const TweenRecord& r) const;
    void CompleteNow(TweenRecord& r);
    void KillRecord(TweenRecord& r, bool complete, bool fireKill);
    int KillMatches(const std::vector<Id>& matches, bool complete);
    void Attach(TweenRecord& r, Ref<Object>& ref, uint64_t& instanceId, const Object* object);
    void Bind(uint64_t instanceId, uint32_t slot);
    void Unbind(uint64_t instanceId, uint32_t slot);
    // Live tweens targeting (or also linked to, when `linked`) the object, each once.
    std::vector<Id> BoundTo(uint64_t instanceId, bool linked) const;
    void Flush();
    void Release(uint32_t slot);
    bool Refuse(const TweenRecord& r, const char* what);

    Engine& _engine;
    EngineSystem& _system;
    std::vector<std::unique_ptr<TweenRecord>> _records;
    std::vector<uint32_t> _free;
    std::vector<Id> _active;  // top-level tweens in creation order
    std::vector<uint32_t> _releaseQueue;
    std::unordered_map<uint64_t, std::vector<uint32_t>>
        _bound;  // instance id -> slots targeting or linked to it
    int _busy = 0;
};

}  // namespace engine

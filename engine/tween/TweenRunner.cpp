/*
 * Keeps tween records in reusable slots and moves them along their timelines, one step per Update.
 * Update walks the top-level ids; Advance turns a position into a loop and a fraction, Render
 * writes that through the driver or hands it to a sequence's entries, and the callbacks follow. A
 * sequence moves its nested records through the same Advance, so nesting is plain recursion. A
 * callback may kill the tween being advanced, so the steps report a dead record and their callers
 * stop there. Killing only marks and queues a record; its slot is recycled when the outermost Busy
 * guard ends.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Frame times are floats: a tween reaches its end when it is this close, rather than a frame later.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();

// Stands in for a custom ease that was given no curve.
const AnimationCurve& DefaultCurve() {
    static const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
}

// Loops count from 0, so under Yoyo loop 0 plays forward, loop 1 backward and loop 2 forward
// again.
bool Backward(const TweenRecord& r, int64_t loop) {
    return r.loopType == LoopType::Yoyo && (loop % 2) != 0;
}

}  // namespace

TweenRunner::~TweenRunner() {
    // Nothing runs from here on: callbacks and drivers are dropped without being called.
    ++_busy;
    // With the count raised, a Busy guard opened by a destructor in here cannot bring it back to
    // zero, so no Flush starts in the middle of the clear.
    _records.clear();
}

// ---------------------------------------------------------------- storage

TweenRunner::Id TweenRunner::Create(TweenKind kind, std::unique_ptr<TweenDriver> driver, double duration,
                                    const Object* target) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_records.size());
        // Records sit behind pointers, so a callback that creates tweens can grow this vector
        // while references to other records stay valid.
        _records.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *_records[slot];
    r.slot = slot;
    r.inUse = true;
    r.kind = kind;
    r.driver = std::move(driver);
    r.duration = duration > 0 ? duration : 0;                // also turns NaN into 0
    if (kind == TweenKind::Sequence) r.ease = Ease::Linear;  // a sequence's timeline keeps its own times
    SetTarget(r, target);
    Id id{slot, r.generation};
    // This may happen during Update's walk, which therefore fixes its count beforehand and copies
    // each id.
    _active.push_back(id);
    return id;
}

// Also returns killed records that wait for release. A stale id fails on the generation: after
// slot 3 is released, {3, 1} no longer matches because the slot holds generation 2.
TweenRecord* TweenRunner::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _records.size()) return nullptr;
    TweenRecord* r = _records[slot].get();
    return r->inUse && r->generation == generation ? r : nullptr;
}

// Hides killed records, so a tween is dead to its callers from the moment it is marked, before its
// slot is released.
TweenRecord* TweenRunner::Find(Id id) {
    TweenRecord* r = Resolve(id.slot, id.generation);
    return r && !r->killed ? r : nullptr;
}

const TweenRecord* TweenRunner::Find(Id id) const {
    const TweenRecord* r = Resolve(id.slot, id.generation);
    return r && !r->killed ? r : nullptr;
}

// A slot is listed twice when its target and its link are the same object. Unbind removes one
// listing at a time, so the two bindings stay independent.
void TweenRunner::Bind(uint64_t instanceId, uint32_t slot) {
    if (instanceId != 0) _bound[instanceId].push_back(slot);
}

void TweenRunner::Unbind(uint64_t instanceId, uint32_t slot) {
    if (instanceId == 0) return;
    auto it = _bound.find(instanceId);
    if (it == _bound.end()) return;
    auto& slots = it->second;
    auto found = std::find(slots.begin(), slots.end(), slot);
    if (found != slots.end()) {
        *found = slots.back();
        slots.pop_back();
    }
    // Dropping empty lists keeps the map from growing with each object that was ever animated.
    if (slots.empty()) _bound.erase(it);
}

// Returns a copy of the ids, so callers can kill tweens while the lists behind them change.
std::vector<TweenRunner::Id> TweenRunner::BoundTo(uint64_t instanceId, bool linked) const {
    std::vector<Id> out;
    auto it = _bound.find(instanceId);
    if (instanceId == 0 || it == _bound.end()) return out;
    for (uint32_t slot : it->second) {
        const TweenRecord& r = *_records[slot];
        if (!r.inUse || r.killed) continue;
        if (r.targetId != instanceId && !(linked && r.linkId == instanceId)) continue;
        Id id{slot, r.generation};
        if (std::none_of(out.begin(), out.end(), [&](const Id& o) { return o.slot == slot; }))
            out.push_back(id);
    }
    return out;
}

// The raised count keeps guards opened by destructors from re-entering Flush. Whatever those
// destructors queue lands in the emptied queue and is handled by the next turn of the loop.
void TweenRunner::Flush() {
    ++_busy;
    while (!_releaseQueue.empty()) {
        auto queue = std::move(_releaseQueue);
        _releaseQueue.clear();
        for (uint32_t slot : queue) Release(slot);
    }
    --_busy;
}

void TweenRunner::Release(uint32_t slot) {
    TweenRecord& r = *_records[slot];
    // Both bindings must go while the record still holds the instance ids; the reset below wipes
    // them.
    Unbind(r.targetId, slot);
    Unbind(r.linkId, slot);
    // Carried over the reset and raised by one, so ids handed out for the old tween stop
    // resolving.
    uint32_t generation = r.generation + 1;
    // Captures are destroyed after the slot is reset: a destructor that reaches a handle finds it dead.
    TweenRecord old = std::move(r);
    r = TweenRecord{};
    r.slot = slot;
    r.generation = generation;
    _free.push_back(slot);
}

// ---------------------------------------------------------------- options

bool TweenRunner::Refuse(const TweenRecord& r, const char* what) {
    // A nested tween's span is already counted in its parent's duration, and a started tween has
    // progress measured with the old values.
    if (!r.nested && !r.started) return false;
    _engine.GetLog().Warning(std::string("Tween: ") + what +
                             " ignored: the tween has started or is part of a sequence");
    return true;
}

void TweenRunner::SetDelay(TweenRecord& r, double seconds) {
    if (Refuse(r, "SetDelay")) return;
    // Negative and NaN delays both become 0.
    r.delay = seconds > 0 ? seconds : 0;
}

void TweenRunner::SetLoops(TweenRecord& r, int loops, LoopType type) {
    if (Refuse(r, "SetLoops")) return;
    // Any negative count is stored as -1, and 0 becomes 1, so a tween plays at least once.
    r.loops = loops < 0 ? -1 : std::max(1, loops);
    r.loopType = type;
}

void TweenRunner::SetSpeedBased(TweenRecord& r, bool on) {
    if (Refuse(r, "SetSpeedBased")) return;
    // Only tweeners qualify, because Start needs a driver's distance to turn the speed into a
    // duration.
    r.speedBased = on && r.kind == TweenKind::Tweener;
}

// Shared by target and link. The old binding goes first; a null or unregistered object, or one of
// another engine, then leaves the id at 0, which BoundAlive reads as nothing to wait on.
void TweenRunner::Attach(TweenRecord& r, Ref<Object>& ref, uint64_t& instanceId, const Object* object) {
    Unbind(instanceId, r.slot);
    ref = nullptr;
    instanceId = 0;
    if (object && object->IsRegistered() && &object->GetEngine() == &_engine) {
        ref = Ref<Object>(object);
        instanceId = object->GetInstanceId();
        Bind(instanceId, r.slot);
        _engine.NotifyWhenDestroyed(*object, _system);
    }
}

void TweenRunner::SetTarget(TweenRecord& r, const Object* target) {
    Attach(r, r.target, r.targetId, target);
}

void TweenRunner::SetLink(TweenRecord& r, const Object* owner) {
    Attach(r, r.link, r.linkId, owner);
}

// ---------------------------------------------------------------- sequences

double TweenRunner::Span(const TweenRecord& r) const {
    // With delay 0.5, duration 2 and 3 loops the span is 6.5: the delay counts once, not per loop.
    // Speed is left out because Update applies it to the time step.
    if (r.loops < 0) return kForever;
    return r.delay + r.duration * static_cast<double>(r.loops);
}

// All checks come before the first change, so a refused child leaves both records as they were.
bool TweenRunner::Insert(TweenRecord& seq, double at, Id childId, bool prepend) {
    TweenRecord* child = Find(childId);
    const char* problem = nullptr;
    if (seq.kind != TweenKind::Sequence)
        problem = "only a sequence holds other tweens";
    else if (seq.started || seq.nested)
        problem = "the sequence has started or is itself nested";
    else if (!child)
        problem = "the tween is not alive";
    else if (child == &seq)
        problem = "a sequence cannot hold itself";
    else if (child->nested)
        problem = "the tween already belongs to a sequence";
    else if (child->started || child->position > 0)
        problem = "the tween has already started";
    if (problem) {
        _engine.GetLog().Warning(std::string("Tween: cannot add to the sequence: ") + problem);
        return false;
    }
    // An endless child would have an infinite span and give the sequence an infinite duration.
    if (child->loops < 0) {
        _engine.GetLog().Warning("Tween: a tween looping forever plays once inside a sequence");
        child->loops = 1;
    }
    // From here Update passes over the child and drops it from the active list; only the sequence
    // moves it.
    child->nested = true;
    // The parent needs a length now, while a speed is converted only in Start, so the stored
    // number counts as seconds from here on.
    child->speedBased = false;
    double span = Span(*child);
    at = at > 0 ? at : 0;
    SequenceEntry entry;
    entry.slot = childId.slot;
    entry.generation = childId.generation;
    // Prepending ignores the requested time and shifts what is there: entries at 0 and 1 move to
    // 0.5 and 1.5 when a tween of span 0.5 goes in front.
    if (prepend) {
        for (SequenceEntry& e : seq.entries) e.start += span;
        entry.start = 0;
        seq.entries.insert(seq.entries.begin(), std::move(entry));
        seq.duration += span;
        seq.lastStart = 0;
    } else {
        entry.start = at;
        seq.entries.push_back(std::move(entry));
        // A child grows the sequence only if it sticks out: with duration 2, a span of 3 placed at
        // 1 gives 4, while a span of 1 placed at 0 changes nothing.
        seq.duration = std::max(seq.duration, at + span);
        seq.lastStart = at;
    }
    return true;
}

void TweenRunner::AddInterval(TweenRecord& seq, double seconds, bool prepend) {
    if (seq.kind != TweenKind::Sequence || Refuse(seq, "a sequence interval")) return;
    if (!(seconds > 0)) return;
    if (prepend) {
        for (SequenceEntry& e : seq.entries) e.start += seconds;
        // The last placed tween has moved with the others, so the join point follows it.
        seq.lastStart += seconds;
    }
    seq.duration += seconds;
}

void TweenRunner::AddCallback(TweenRecord& seq, double at, std::function<void()> fn) {
    if (seq.kind != TweenKind::Sequence || Refuse(seq, "a sequence callback") || !fn) return;
    SequenceEntry entry;
    // A negative time means the current end of the sequence. The join point is left alone, so a
    // callback does not change where the next joined tween goes.
    entry.start = at < 0 ? seq.duration : at;
    entry.isCallback = true;
    entry.callback = std::move(fn);
    seq.duration = std::max(seq.duration, entry.start);
    seq.entries.push_back(std::move(entry));
}

// ---------------------------------------------------------------- advancing

bool TweenRunner::BoundAlive(const TweenRecord& r) const {
    // An id of 0 means nothing was bound. A non-zero id whose reference is gone means the object
    // no longer exists.
    return (r.targetId == 0 || r.target.Get()) && (r.linkId == 0 || r.link.Get());
}

// Returns false once the record is dead, which tells the caller to stop touching it. An unset
// callback counts as success.
bool TweenRunner::Fire(TweenRecord& r, TweenRecord::Callback TweenRecord::*which) {
    if (r.killed) return false;
    if (!(r.*which)) return true;
    // Moved out while it runs: the callback may replace itself, and cannot re-enter itself.
    TweenRecord::Callback fn = std::move(r.*which);
    r.*which = nullptr;
    fn();
    if (!(r.*which) && r.inUse) r.*which = std::move(fn);
    return !r.killed;
}

// Same hand-over as Fire, but the entry is looked up again by index after the call instead of
// holding a reference across it.
bool TweenRunner::FireEntry(TweenRecord& seq, size_t index) {
    std::function<void()> fn = std::move(seq.entries[index].callback);
    seq.entries[index].callback = nullptr;
    if (fn) fn();
    if (seq.inUse && index < seq.entries.size() && !seq.entries[index].callback)
        seq.entries[index].callback = std::move(fn);
    return !seq.killed;
}

double TweenRunner::EaseAt(const TweenRecord& r, double x) const {
    if (r.ease == Ease::Custom) return (r.curve ? *r.curve : DefaultCurve()).Evaluate(static_cast<float>(x));
    return Easing::Evaluate(r.ease, static_cast<float>(x), r.easeAmount, r.easePeriod);
}

// Takes time without the delay. With duration 2 and 3 loops, t = 3 gives loop 1 at 0.5, and t = 6
// gives loop 2 at 1, complete, rather than a fourth loop at 0.
TweenRunner::LoopPoint TweenRunner::Locate(const TweenRecord& r, double t) const {
    LoopPoint p;
    const double d = r.duration;
    // Avoids dividing by a near-zero duration. Such a tween is complete at once, on its last loop,
    // even when it loops forever.
    if (d <= kTimeEpsilon) {
        p.complete = true;
        p.loop = r.loops > 0 ? r.loops - 1 : 0;
        p.u = 1;
        return p;
    }
    if (r.loops > 0 && t >= d * static_cast<double>(r.loops) - kTimeEpsilon) {
        p.complete = true;
        p.loop = r.loops - 1;
        p.u = 1;
        return p;
    }
    double loops = std::floor(t / d);
    // Converting a double beyond the int64 range is undefined, so huge counts are capped, low
    // enough that adding 1 cannot overflow.
    p.loop = loops < 9.0e18 ? static_cast<int64_t>(loops) : std::numeric_limits<int64_t>::max() / 2;
    p.u = std::clamp((t - loops * d) / d, 0.0, 1.0);
    return p;
}

// Advance calls this once the delay has passed. A driver that cannot begin kills the tween without
// onKill.
bool TweenRunner::Start(TweenRecord& r) {
    r.started = true;
    if (r.driver) {
        if (!r.driver->Begin(r.relative)) {
            KillRecord(r, false, false);
            return false;
        }
        if (r.speedBased) {
            double speed = r.duration;
            // A distance of 10 at speed 4 becomes 2.5 seconds. This precedes Locate and onStart,
            // which need the real duration.
            r.duration = speed > 0 ? r.driver->Distance() / speed : 0;
        }
    }
    if (r.kind == TweenKind::Sequence) {
        r.seqLoop = 0;
        r.seqTime = 0;
        r.seqFresh = true;
    }
    return Fire(r, &TweenRecord::onStart);
}

// The position is absolute and includes the delay. Returns false when the tween is dead, whether
// it was dead before or died in one of the callbacks.
bool TweenRunner::Advance(TweenRecord& r, double position) {
    if (r.killed) return false;
    if (!BoundAlive(r)) {
        KillRecord(r, false, false);
        return false;
    }
    const double previous = r.position;
    r.position = position;
    const double t = position - r.delay;
    if (t < 0) {
        // Only a sequence playing backwards brings a started tween back into its delay.
        if (r.started && position < previous) {
            Render(r, 0, 0);
            r.completedLoops = 0;
            r.complete = false;
        }
        return !r.killed;
    }
    if (!r.started && !Start(r)) return false;
    const LoopPoint p = Locate(r, t);
    Render(r, p.loop, p.u);
    if (r.killed) return false;
    if (!Fire(r, &TweenRecord::onUpdate)) return false;
    // Loops are numbered from 0, so being inside loop 1 means one is done, while completing on
    // loop 2 means three are.
    const int64_t done = p.complete ? p.loop + 1 : p.loop;
    if (done > r.completedLoops) {
        // A long step can pass several loops: going from 0 to 3 done fires three times, after a
        // single render of the final point.
        while (r.completedLoops < done) {
            ++r.completedLoops;
            if (!Fire(r, &TweenRecord::onStepComplete)) return false;
        }
    } else {
        // Playing backwards lowers the count silently, so the same loops report again when
        // replayed.
        r.completedLoops = done;
    }
    if (p.complete && !r.complete) {
        // Set before the callback, so a completing kill from inside onComplete does not complete
        // the tween a second time.
        r.complete = true;
        if (!Fire(r, &TweenRecord::onComplete)) return false;
    } else if (!p.complete) {
        r.complete = false;
    }
    return true;
}

void TweenRunner::Render(TweenRecord& r, int64_t loop, double u) {
    switch (r.kind) {
        case TweenKind::Tweener: {
            // A backward loop mirrors the input, not the result: a quarter into loop 1 evaluates
            // the ease at 0.75, retracing the forward path.
            double eased = EaseAt(r, Backward(r, loop) ? 1.0 - u : u);
            int64_t step = r.loopType == LoopType::Incremental ? loop : 0;
            if (r.driver && !r.driver->Apply(eased, step)) KillRecord(r, false, false);
            break;
        }
        case TweenKind::Sequence:
            RenderSequence(r, loop, u);
            break;
        case TweenKind::Call:
            break;
    }
}

// Plays everything between the stored loop and time and the requested one, so no entry is skipped.
// With duration 2 and linear ease, going from 1.5 in loop 0 to a quarter of loop 1 under Restart
// moves 1.5 to 2, rewinds, then moves 0 to 0.5.
void TweenRunner::RenderSequence(TweenRecord& r, int64_t loop, double u) {
    const double d = r.duration;
    // An ease may overshoot, so the result is held inside the timeline.
    auto timeAt = [&](int64_t l, double uu) {
        return std::clamp(d * EaseAt(r, Backward(r, l) ? 1.0 - uu : uu), 0.0, d);
    };
    // Forward over loop ends: finish each loop, then rewind (restart) or turn round (yoyo).
    while (r.seqLoop < loop) {
        double end = Backward(r, r.seqLoop) ? 0.0 : d;
        if (!MoveEntries(r, r.seqTime, end, true)) return;
        r.seqTime = end;
        ++r.seqLoop;
        // A new pass lets each sequence callback run again.
        ++r.passId;
        if (r.loopType == LoopType::Yoyo) {
            // The turning point belongs to the loop just ended: a callback at 0 ran on arrival and
            // must not run again on departure.
            r.seqFresh = false;
        } else {
            Rewind(r);
            if (r.killed) return;
            r.seqTime = 0;
            r.seqFresh = true;
        }
    }
    // Backward over loop starts (only when a parent sequence plays backwards).
    while (r.seqLoop > loop) {
        double start = Backward(r, r.seqLoop) ? d : 0.0;
        if (!MoveEntries(r, r.seqTime, start, true)) return;
        r.seqTime = start;
        --r.seqLoop;
        ++r.passId;
        r.seqFresh = false;
        if (r.loopType != LoopType::Yoyo) {
            // The previous loop is shown as it ended.
            r.seqFresh = true;
            // The sequence's own callbacks stay off, because this sweep only puts the entries into
            // the state from which the loop is played backwards.
            if (!MoveEntries(r, 0, d, false)) return;
            r.seqTime = d;
            ++r.passId;
        }
    }
    double target = timeAt(loop, u);
    if (!MoveEntries(r, r.seqTime, target, true)) return;
    r.seqTime = target;
}

// A step excludes its starting point and includes its end, so a callback at 1 runs in the step 0
// to 1 and not in 1 to 2. The first step of a fresh pass includes its start too, or entries at 0
// would be missed.
bool TweenRunner::MoveEntries(TweenRecord& r, double from, double to, bool fireCallbacks) {
    const bool inclusive = r.seqFresh;
    r.seqFresh = false;
    const bool forward = to >= from;
    const size_t n = r.entries.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = forward ? k : n - 1 - k;  // backwards, the latest entry first
        SequenceEntry& e = r.entries[i];
        const double s = e.start;
        if (e.isCallback) {
            bool crossed = forward ? (s > from || (inclusive && s >= from)) && s <= to + kTimeEpsilon
                                   : s < from && s >= to - kTimeEpsilon;
            // The tolerance can run a callback just before its time, and the next step would then
            // cross it again; the pass number stops that second run.
            if (fireCallbacks && crossed && e.firedPass != r.passId) {
                e.firedPass = r.passId;
                if (!FireEntry(r, i)) return false;
            }
            continue;
        }
        TweenRecord* c = Resolve(e.slot, e.generation);
        if (!c || c->killed) continue;
        const double end = s + Span(*c);
        bool touched = forward ? (end > from || (inclusive && end >= from)) && s <= to : s < from && end > to;
        if (touched) {
            // Clamping lands a child exactly on its end or start when the step jumps past it: a
            // child from 1 to 3 gets local time 2 for a step from 0.5 to 4.
            Advance(*c, std::clamp(to - s, 0.0, end - s));
            if (r.killed) return false;
        }
    }
    return !r.killed;
}

void TweenRunner::Rewind(TweenRecord& r) {
    // Latest first, so a value several entries write ends as the first of them found it.
    for (size_t i = r.entries.size(); i-- > 0;) {
        const SequenceEntry& e = r.entries[i];
        if (e.isCallback) continue;
        TweenRecord* c = Resolve(e.slot, e.generation);
        // A child that never started has written nothing that needs undoing.
        if (!c || c->killed || !c->started) continue;
        if (c->kind == TweenKind::Sequence) {
            Rewind(*c);
            c->seqLoop = 0;
            c->seqTime = 0;
            c->seqFresh = true;
            ++c->passId;
        } else {
            Render(*c, 0, 0);
        }
        // Progress is reset directly, without Advance, so no callbacks fire. The started flag
        // stays set, so the next loop does not begin the driver or fire onStart again.
        c->position = 0;
        c->completedLoops = 0;
        c->complete = false;
        if (r.killed) return;
    }
}

// ---------------------------------------------------------------- killing

void TweenRunner::CompleteNow(TweenRecord& r) {
    r.completing = true;
    if (r.loops < 0) {
        // Forever: finish the loop in progress.
        double t = std::max(0.0, r.position - r.delay);
        double loops = r.duration > kTimeEpsilon ? std::floor(t / r.duration) : 0.0;
        // With duration 2 and 5 seconds played, two loops are done and the third is under way, so
        // the count becomes 3 and the end lies at 6.
        r.loops = static_cast<int64_t>(std::min(loops, 9.0e18)) + 1;
    }
    // Going through Advance means the loops being skipped still fire onStepComplete.
    Advance(r, Span(r));
    r.completing = false;
}

void TweenRunner::KillRecord(TweenRecord& r, bool complete, bool fireKill) {
    if (!r.inUse || r.killed) return;
    if (complete) {
        if (r.completing) return;  // the completion under way ends the tween
        if (!r.complete) {
            CompleteNow(r);
            // A callback of the completion may have killed the tween already, and its onKill must
            // not run twice.
            if (r.killed) return;
        }
    }
    r.killed = true;
    if (r.kind == TweenKind::Sequence)
        for (const SequenceEntry& e : r.entries)
            if (!e.isCallback)
                if (TweenRecord* c = Resolve(e.slot, e.generation)) KillRecord(*c, false, fireKill);
    if (fireKill && r.onKill) {
        // Once only: the record is already dead, so it cannot come back here.
        TweenRecord::Callback fn = std::move(r.onKill);
        r.onKill = nullptr;
        fn();
    }
    if (!r.releaseQueued) {
        r.releaseQueued = true;
        // Callers up the stack may still use this record, so it is only queued. KillRecord
        // therefore relies on an enclosing Busy guard, whose end flushes the queue.
        _releaseQueue.push_back(r.slot);
    }
}

void TweenRunner::Kill(Id id, bool complete) {
    Busy busy(*this);
    if (TweenRecord* r = Find(id)) KillRecord(*r, complete, true);
}

// Each id is resolved again at its turn, since the callbacks of an earlier kill may have ended
// later matches; those are not counted.
int TweenRunner::KillMatches(const std::vector<Id>& matches, bool complete) {
    if (matches.empty()) return 0;
    Busy busy(*this);
    int killed = 0;
    for (const Id& m : matches)
        if (TweenRecord* r = Find(m)) {
            KillRecord(*r, complete, true);
            ++killed;
        }
    return killed;
}

int TweenRunner::KillTarget(const Object& target, bool complete) {
    return KillMatches(BoundTo(target.GetInstanceId(), false), complete);
}

int TweenRunner::KillKey(const TweenKey& key, bool complete) {
    // Two unset keys compare equal, so without this check an unset key would match all tweens that
    // have no id.
    if (!key.IsSet()) return 0;
    std::vector<Id> matches;
    for (const auto& r : _records)
        if (r->inUse && !r->killed && r->id == key) matches.push_back({r->slot, r->generation});
    return KillMatches(matches, complete);
}

int TweenRunner::KillAll(bool complete) {
    std::vector<Id> matches;
    // Nested tweens are left to their sequence, which kills them after its own completion, if one
    // was asked for.
    for (const Id& id : _active)
        if (TweenRecord* r = Find(id); r && !r->nested) matches.push_back(id);
    return KillMatches(matches, complete);
}

bool TweenRunner::IsTweening(const Object& target) const {
    for (const Id& id : BoundTo(target.GetInstanceId(), false))
        if (BoundAlive(*_records[id.slot])) return true;
    return false;
}

bool TweenRunner::IsTweening(const TweenKey& key) const {
    if (!key.IsSet()) return false;
    for (const auto& r : _records)
        if (r->inUse && !r->killed && r->id == key && BoundAlive(*r)) return true;
    return false;
}

size_t TweenRunner::LiveCount() const {
    size_t n = 0;
    for (const auto& r : _records)
        if (r->inUse && !r->killed) ++n;
    return n;
}

void TweenRunner::ObjectDestroyed(const Object& object) {
    // Includes tweens merely linked to the object, unlike KillTarget, which looks at targets only.
    std::vector<Id> bound = BoundTo(object.GetInstanceId(), true);
    if (bound.empty()) return;
    Busy busy(*this);
    // Silent: the callbacks of a tween bound to an object usually point into it.
    for (const Id& id : bound)
        if (TweenRecord* r = Find(id)) KillRecord(*r, false, false);
}

// ---------------------------------------------------------------- frame

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    if (_busy > 0) {
        // From inside a tween callback: the walk under way would be broken.
        _engine.GetLog().Warning("Tween: an update from inside a tween callback is ignored");
        return;
    }
    Busy busy(*this);
    // Negative and NaN frame times count as 0.
    const double scaled = scaledDt > 0 ? scaledDt : 0.0;
    const double unscaled = unscaledDt > 0 ? unscaledDt : 0.0;
    // Tweens created during the walk wait for the next frame.
    const size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        const Id id = _active[i];
        TweenRecord* r = Find(id);
        if (!r || r->nested) continue;
        double dt = (r->unscaled ? unscaled : scaled) * r->speed;
        // A frozen tween stays where it is, unless it has no time to wait for at all.
        if (!(dt > 0) && Span(*r) > 0) continue;
        // Only a tween with no span gets here without time, so it still completes at time scale 0.
        if (!(dt > 0)) dt = 0;
        Advance(*r, r->position + dt);
        // A finished tween is already complete, so this only fires onKill and queues the release.
        if (!r->killed && r->complete) KillRecord(*r, false, true);
    }
    // Once per frame, not per kill: a kill elsewhere only marks its record.
    std::erase_if(_active, [this](const Id& id) {
        TweenRecord* r = Resolve(id.slot, id.generation);
        return !r || r->killed || r->nested;
    });
}

}  // namespace engine

#include "engine/tween/Sequence.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence Sequence::Create() {
    Engine* engine = Engine::Current();
    return engine ? Create(*engine) : Sequence();
}

Sequence Sequence::Create(Engine& engine) {
    TweenSystem& system = engine.GetSystem<TweenSystem>();
    TweenRunner::Id id = system.Runner().Create(TweenKind::Sequence, nullptr, 0, nullptr);
    return Sequence(system.WeakRunner(), id);
}

Sequence& Sequence::Add(const TweenHandleBase& tween, bool join, float at, bool prepend) {
    With([&](TweenRunner& runner, TweenRecord& seq) {
        if (tween._runner.lock().get() != &runner) {
            runner.GetEngine().GetLog().Warning("Tween: cannot add to the sequence: the tween is not alive");
            return;
        }
        runner.Insert(seq, join ? seq.lastStart : (at < 0 ? seq.duration : at), tween._id, prepend);
    });
    return *this;
}

Sequence& Sequence::Append(const TweenHandleBase& tween) {
    return Add(tween, false, -1, false);
}
Sequence& Sequence::Join(const TweenHandleBase& tween) {
    return Add(tween, true, -1, false);
}
Sequence& Sequence::Insert(float at, const TweenHandleBase& tween) {
    return Add(tween, false, at > 0 ? at : 0, false);
}
Sequence& Sequence::Prepend(const TweenHandleBase& tween) {
    return Add(tween, false, 0, true);
}

Sequence& Sequence::AppendInterval(float seconds) {
    With([&](TweenRunner& runner, TweenRecord& seq) { runner.AddInterval(seq, seconds, false); });
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    With([&](TweenRunner& runner, TweenRecord& seq) { runner.AddInterval(seq, seconds, true); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    With([&](TweenRunner& runner, TweenRecord& seq) { runner.AddCallback(seq, -1, std::move(fn)); });
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    With([&](TweenRunner& runner, TweenRecord& seq) {
        runner.AddCallback(seq, at > 0 ? at : 0, std::move(fn));
    });
    return *this;
}

}  // namespace engine

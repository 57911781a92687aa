// A weak handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//
//   engine::Sequence::Create()
//       .Append(engine::Tween::Scale(card, 2.0f, 0.5f))
//       .AppendInterval(0.1f)
//       .Append(engine::Tween::Fade(icon, 0.1f, 0.1f))
//       .Join(engine::Tween::MoveLocalY(card, 40.0f, 0.1f))
//       .AppendCallback([&] { ... })
//       .SetUnscaled();
//
// Nested tweens keep their own ease, delay and loops (a nested loop forever plays once) and start, so
// read their start values, when the timeline reaches them; the sequence's own unscaled flag, speed,
// delay and loops govern the whole. Restart loops put every nested tween back to its start value;
// yoyo loops play the timeline backwards, running the callbacks they cross again. A sequence accepts
// new parts only until it starts, and a tween only before it starts and if no other sequence holds it.
// Its timeline runs linearly unless SetEase says otherwise. Incremental loops of a sequence restart.
#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Engine;

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    // An empty sequence on the running engine (an empty handle when there is none).
    static Sequence Create();
    static Sequence Create(Engine& engine);

    // At the current end of the timeline.
    Sequence& Append(const TweenHandleBase& tween);
    // At the start of the tween appended, inserted or prepended last.
    Sequence& Join(const TweenHandleBase& tween);
    Sequence& Insert(float atSeconds, const TweenHandleBase& tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(const TweenHandleBase& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Runs when the timeline reaches the current end, or the given time.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    Sequence(std::weak_ptr<TweenRunner> runner, TweenRunner::Id id)
        : TweenHandle<Sequence>(std::move(runner), id) {}
    Sequence& Add(const TweenHandleBase& tween, bool join, float at, bool prepend);
};

}  // namespace engine

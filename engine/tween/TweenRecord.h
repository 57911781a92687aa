// Internal: the stored state of one tween, sequence or delayed call, as the tween runner keeps it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

enum class TweenKind : uint8_t { Tweener, Sequence, Call };

// One place on a sequence's timeline: a nested tween (slot and generation) or a callback.
struct SequenceEntry {
    double start = 0;
    uint32_t slot = 0;
    uint32_t generation = 0;
    std::function<void()> callback;
    uint64_t firedPass = 0;  // the pass of the timeline in which the callback last ran
    bool isCallback = false;
};

struct TweenRecord {
    using Callback = std::function<void()>;

    uint32_t slot = 0;
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool releaseQueued = false;
    bool nested = false;  // driven by a sequence, not by the frame
    bool started = false;
    bool complete = false;
    bool completing = false;
    TweenKind kind = TweenKind::Tweener;

    // options
    double duration = 0;  // one loop, seconds (units per second while speedBased and not started)
    double delay = 0;
    int64_t loops = 1;  // negative: forever
    LoopType loopType = LoopType::Restart;
    double speed = 1;
    bool unscaled = false;
    bool speedBased = false;
    bool relative = false;
    Ease ease = kDefaultEase;
    float easeAmount = Easing::kDefaultAmount;
    float easePeriod = 0;
    std::shared_ptr<const AnimationCurve> curve;
    Ref<Object> target;
    uint64_t targetId = 0;
    Ref<Object> link;
    uint64_t linkId = 0;
    TweenKey id;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::unique_ptr<TweenDriver> driver;

    // progress
    double position = 0;  // seconds since it was first updated, delay included
    int64_t completedLoops = 0;

    // sequences
    std::vector<SequenceEntry> entries;
    double lastStart = 0;  // where Join places the next tween
    int64_t seqLoop = 0;
    double seqTime = 0;
    bool seqFresh = true;  // the current pass has not moved yet, so its start point still counts
    uint64_t passId = 1;
};

}  // namespace engine

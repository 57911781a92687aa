// The one door to the game's per-run state: the running engine holds one value of each type, so
// separate runs (and tests) never share it. Outside a run there is no such state, and asking for it
// is a fault that stops the program with a message.
#pragma once

#include "engine/core/Engine.h"

namespace game {

// The engine running on this thread; stops the program when there is none.
engine::Engine& RunningEngine();

template <class T>
T& PerRun() {
    return RunningEngine().SingletonState<T>();
}

}  // namespace game

#include "game/core/framework/PerRun.h"

#include <cstdio>
#include <cstdlib>

namespace game {

engine::Engine& RunningEngine() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        // Per-run state read outside any run would be shared by every later run: never fall back.
        std::fputs("Per-run game state was asked for with no engine running\n", stderr);
        std::abort();
    }
    return *e;
}

}  // namespace game

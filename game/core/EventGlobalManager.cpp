#include "game/core/EventGlobalManager.h"

#include "game/core/Yielders.h"

namespace game {

void EventGlobalManager::Start() {
    StartCoroutine(Tick());
}

engine::Routine EventGlobalManager::Tick() {
    // First tick at once, then one per second of scaled time; nothing fires while time is frozen.
    while (true) {
        OnEverySecondTick.Dispatch();
        co_await Yielders::Get(1);
    }
}

}  // namespace game

/*
 * Holds one callback per run and calls it on request. A second Install replaces the first, and
 * without one the check does nothing.
 */
#include "game/hub/SafeHouseTutorial.h"

#include "game/core/framework/PerRun.h"

namespace game {
namespace {

struct Hook {
    std::function<void()> check;
};

}  // namespace

void SafeHouseTutorial::Install(std::function<void()> checkTutSafeHouse) {
    PerRun<Hook>().check = std::move(checkTutSafeHouse);
}

void SafeHouseTutorial::CheckTutSafeHouse() {
    if (auto& check = PerRun<Hook>().check) check();
}

}  // namespace game

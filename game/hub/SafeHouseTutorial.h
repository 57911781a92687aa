// The hub tutorial chain's next step, run when a chest or a shop finishes its own tutorial step.
// The play screen's tutorial chain installs it for the run; until then the steps only set their flags.
#pragma once

#include <functional>

namespace game {

class SafeHouseTutorial {
public:
    static void Install(std::function<void()> checkTutSafeHouse);
    // PlayScreen.CheckTutSafeHouse, when installed.
    static void CheckTutSafeHouse();
};

}  // namespace game

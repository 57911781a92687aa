// The play screen over the hub and the stages. Its panel comes with the HUD; until then showing it
// lays out the scene's play (the avatar spawned in the hub or at a stage's gate) and a won stage
// advances the level.
#pragma once

namespace game {

class PlayScreen {
public:
    static void Show();
    // The stage-won handling: the level advance.
    static void Win();

private:
    static void CheckScene();
};

}  // namespace game

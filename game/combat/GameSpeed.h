// The stage's game speed (1, or faster while the speed boost runs), read without creating the game
// manager: fighters built before it exists run at 1.
#pragma once

namespace game {

float CurrentGameSpeed();

}  // namespace game

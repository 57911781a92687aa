// One scheduled hit of a sword slash: its delay and its optional camera shake.
#pragma once

namespace game {

struct DamageSkill {
    float timeToDmg = 0;  // after the previous hit, or after the spawn for the first
    bool isScreenShake = false;
    float amplitude = 0;  // shake intensity
    float frequency = 0;  // shake duration in seconds
};

}  // namespace game

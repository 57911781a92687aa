// A float drawn between two bounds from the run's random numbers.
#pragma once

#include "game/core/framework/QVBehaviour.h"

namespace game {

class RandomValue : public QVBehaviour {
public:
    float min = 0;
    float max = 1;

    float GetValue() { return GetEngine().Rng().Range(min, max); }
};

}  // namespace game

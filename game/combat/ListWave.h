// The waves of one stage number within a map, in the order they are handed out.
#pragma once

#include <vector>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class Wave;

class ListWave : public QVBehaviour {
public:
    std::vector<engine::Ref<Wave>> wave;

    // Refills the list with every wave under this object.
    void LoadWave();
};

}  // namespace game

// One step of the slap ladder: unlocked when it is the next fight, locked above it, complete below.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class SlapProcessState : public QVBehaviour {
public:
    int index = 0;
    engine::Ref<engine::GameObject> unlock;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> complete;
    // Stands for the next opponent's picture: it shows the opponent's name.
    engine::Ref<engine::Label> enemyImg;

    void SetStatus(int state);
};

}  // namespace game

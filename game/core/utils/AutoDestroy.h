// Removes its object a set time after it was enabled or spawned: hit effects, damage numbers.
#pragma once

#include "game/core/config/TypeDestroy.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class AutoDestroy : public QVBehaviour {
public:
    float timeOut = 0.5f;  // scaled seconds
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void OnEnable() override;
    void OnSpawned() override;
    void Update() override;

private:
    float _timeStart = 0;
};

}  // namespace game

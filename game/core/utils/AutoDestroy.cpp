#include "game/core/utils/AutoDestroy.h"

#include "engine/pool/PoolSystem.h"

namespace game {

void AutoDestroy::OnEnable() {
    _timeStart = static_cast<float>(GetEngine().GetTime().time);
}

void AutoDestroy::OnSpawned() {
    _timeStart = static_cast<float>(GetEngine().GetTime().time);
}

void AutoDestroy::Update() {
    engine::Engine& e = GetEngine();
    if (!(static_cast<float>(e.GetTime().time) - _timeStart > timeOut)) return;
    switch (typeDestroy) {
        case TypeDestroy::Disable:
            GetGameObject().SetActive(false);
            break;
        case TypeDestroy::Despawn:
            e.GetSystem<engine::PoolSystem>().Despawn(&GetGameObject());
            break;
        case TypeDestroy::Destroy:
            e.Destroy(&GetGameObject());
            break;
    }
}

}  // namespace game

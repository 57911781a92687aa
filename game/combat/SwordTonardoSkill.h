// A ring of swords turning about a pivot: each sword hits what it sweeps into. The avatar's death
// returns the ring to the pool at once.
#pragma once

#include <vector>

#include "game/combat/ItemSwordTornado.h"
#include "game/combat/SkillEffectBase.h"

namespace game {

class SwordTonardoSkill : public SkillEffectBase {
public:
    engine::Ref<engine::GameObject> _transformRotate;  // the pivot
    float _radius = 0.7f;
    float _rotationSpeed = 0.7f;  // seconds per turn at game speed 1
    engine::Template _templateSword;
    int _quantitySword = 4;
    float _sizeSword = 1.0f;
    float soundTime = 10;

    const std::vector<engine::Ref<ItemSwordTornado>>& Swords() const { return _listSword; }
    // Seconds per turn, fixed when the ring starts.
    float TurnSeconds() const { return _turnSeconds; }
    void OnPlayerDead();

protected:
    void Activate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void CreateSwords();

    std::vector<engine::Ref<ItemSwordTornado>> _listSword;
    float timeCheckSound = 0;
    float _turnSeconds = 0.7f;
    float _angle = 0;
};

}  // namespace game

// A wave enemy: hidden until its wave is handed out, chases and hits the avatar once engaged, and on
// death is thrown back in an arc, counts as a kill, may drop a gem and is hidden for a later respawn.
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CharacterBase.h"

namespace game {

class Enemy : public CharacterBase {
public:
    int unit = 0;
    engine::Ref<engine::Rigidbody> rg;
    engine::Ref<engine::Collider> col;     // the hit collider: off while waiting, on while fighting
    engine::Ref<engine::GameObject> head;  // pivot of the death spin
    engine::Template coinTemplate;
    engine::Template spawnAndDisEffect;
    float forceTime = 0.4f;

    float PercentDropGem() const { return _percentDropGem; }
    void SetPercentDropGem(float percent) { _percentDropGem = percent; }
    // Hidden and ready for its wave: death handler bound, no target, agent on.
    void Respawn();
    void Dead() override;
    void OnEndAttack() override;
    void OnStartAttack(int index) override;
    void OnFootStep();
    void OnEndDeath() override;
    // Whether its death arc is still flying.
    bool InDeathArc() const { return _arcLife == _life && _inArc; }

protected:
    void Awake() override;
    // Waiting for its wave it sleeps in the crowd: it blocks the way but costs the crowd nothing.
    void OnEnable() override;
    void OnDisable() override;

private:
    void DropGem();
    void StartDeathArc();
    void EndDeathArc(uint64_t life);
    void RestoreModel();

    float _percentDropGem = 10.0f;
    // Counts respawns, so an arc or a removal begun in an earlier life leaves this one alone.
    uint64_t _life = 0;
    uint64_t _arcLife = 0;
    bool _inArc = false;
    glm::quat _headRotation{1, 0, 0, 0};
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::GameObject> _modelParent;
};

}  // namespace game

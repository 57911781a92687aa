// A plain fighter that plays a stage the way the avatar does (walks to each wave, fights the
// nearest enemy, moves on, fights the boss) without the avatar's stats, skills or pet. Tests and the
// headless runner's debug command put it into a stage; no scene builds one.
#pragma once

#include "engine/core/Routine.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/IStageAvatar.h"

namespace game {

class Boss;

class StandInFighter : public CharacterBase, public IStageAvatar {
public:
    static constexpr float kNextWaveDelay = 0.7f;
    static constexpr float kBossDropDistance = 2.5f;

    bool logHits = true;  // writes each hit and kill to the engine log

    Wave* GetCurrentWave() const override;
    void SetTarget() override;
    void DrawSword() override {}
    void EngageBoss() override;
    void Attack() override;
    void SetWave();
    void SetNewTarget();
    void MoveToBossPos();
    bool Won() const { return _won; }

    // A fighter at `position` in the running scene, with the given damage and health.
    static StandInFighter* Create(engine::Engine& engine, const glm::vec3& position, double damage,
                                  double maxHealth);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Unsubscribe();
    void Win();
    engine::Routine NextWaveSoon();

    engine::Ref<Wave> _wave;
    bool _moveToWavePoint = false;
    bool _won = false;
};

}  // namespace game

// The avatar in the hub, the duel and the date: walks where the stick points while the game lets it
// move, turns smoothly towards its heading, shows its level and name above it and plays emojis.
#pragma once

#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PlayerController : public QVBehaviour {
public:
    static constexpr float kMoveSpeed = 3.25f;  // world units a second while the stick is pushed

    float RotationSmoothTime = 0.12f;  // seconds
    float speedChangeRate = 10.0f;     // per second
    std::vector<engine::Ref<engine::GameObject>> petPos;
    engine::Ref<engine::GameObject> pet;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> nameText;
    std::vector<engine::Ref<engine::ParticleEmitter>> listEmojies;  // addressed from 1

    // The live hub avatar, or none.
    static PlayerController* Instance();

    // Puts the avatar on the target's spot; the triggers there see it on the next physics step.
    void Teleport(const engine::Transform& target);
    void SetActiveNameText(bool active);
    void UpdateNewName();
    void ShowEmoji(int emojiIndex);

    float CurrentSpeed() const { return _speed; }
    float AnimationBlend() const { return _animationBlend; }
    float TargetRotation() const { return _targetRotation; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Move(float dt);
    void Turn(float dt);

    float _rotationVelocity = 0;
    float _targetRotation = 0;
    float _speed = 0;
    float _animationBlend = 0;
};

}  // namespace game

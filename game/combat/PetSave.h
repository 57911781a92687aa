// The first stage's rescue pet: it hides in a bush, a marker points at it, and when the stage's boss
// dies it runs to the avatar's side.
#pragma once

#include "engine/anim/Animator.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PetSave : public QVBehaviour {
public:
    static constexpr float kIconDelay = 2.0f;  // real seconds
    static constexpr float kRunSeconds = 2.0f;
    static constexpr float kScareSeconds = 1.0f;

    engine::Ref<engine::GameObject> bush;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> locationIcon;
    engine::Ref<engine::GameObject> scare;
    engine::Ref<engine::GameObject> emoji;

    void MoveToPlayer();
    void Scare();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunTo(const glm::vec3& lookAt, const glm::vec3& where, float seconds);
};

}  // namespace game

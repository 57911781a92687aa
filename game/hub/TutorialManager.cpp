/*
 * Keeps the guide effect on the avatar and turns it toward the target each update. Start decides
 * through CheckTutGatePoint whether the effect shows at all and whether the gate camera plays;
 * Update then follows whatever target is set.
 */
#include "game/hub/TutorialManager.h"

#include <glm/gtc/quaternion.hpp>

#include "game/combat/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraManager.h"

namespace game {

void TutorialManager::Start() {
    CheckTutGatePoint();
}

void TutorialManager::CheckTutGatePoint() {
    engine::GameObject* fx = particle.Get();
    if (fx) fx->SetActive(true);
    auto* gm = GameManager::Existing();
    if (!gm || gm->data.tutorialData.firstBackToHome) {
        if (fx) fx->SetActive(false);
        return;
    }
    target = gatePoint;
    // The target is already set by now, so the guide still works on visits where the camera is
    // skipped.
    if (gm->data.user.showCamGatePoint) return;
    auto* cams = CameraManager::Existing();
    engine::VirtualCamera* cam = cams ? cams->gatePointTutCam.Get() : nullptr;
    if (!cam) return;  // a hub without the gate's camera shows only the guide
    cams->ShowCamTut(cam);
    // Set only after the camera has been shown, so a hub without that camera does not use up the
    // one showing.
    gm->data.user.showCamGatePoint = true;  // saved by the next save
}

void TutorialManager::Update() {
    if (!player) player = engine::Ref<engine::GameObject>(CharacterManager::GetCurrentPlayer());
    engine::GameObject* fx = particle.Get();
    engine::GameObject* avatar = player.Get();
    if (!fx || !avatar) return;
    const glm::vec3 at = avatar->GetTransform().GetPosition();
    fx->GetTransform().SetPosition(at);
    if (engine::GameObject* t = target.Get()) {
        glm::vec3 to = t->GetTransform().GetPosition() - at;
        // Dropping the height keeps the effect level when the target is higher or lower.
        to.y = 0;
        // The limit is on the squared length, about 0.001 units of distance. Closer than that
        // there is no usable direction to normalize, so the last rotation stays.
        if (glm::dot(to, to) > 1e-6f)
            fx->GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0)));
    }
}

}  // namespace game

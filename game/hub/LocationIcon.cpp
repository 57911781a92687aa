/*
 * Turns a marker towards the player camera every frame. Start looks up the camera and, in
 * yAxisLookAtCam mode, the avatar's health slider; LateUpdate then applies the turn. When Start
 * leaves the camera reference empty, LookAtCam returns early and the rotation stays untouched.
 */
#include "game/hub/LocationIcon.h"

#include "engine/camera/VirtualCamera.h"
#include "game/combat/CharacterBase.h"
#include "game/combat/CharacterManager.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/framework/QVDebug.h"

namespace game {

void LocationIcon::Start() {
    engine::Scene* scene = GetEngine().GetActiveScene();
    // The duel and the date frame their own shots: markers there stay as they were built.
    if (scene && (scene->GetName() == "Date" || scene->GetName() == "FightTourament")) return;
    auto* cams = CameraManager::Existing();
    if (engine::VirtualCamera* cam = cams ? cams->GetPlayerCamera() : nullptr)
        _cam = engine::Ref<engine::GameObject>(&cam->GetGameObject());
    if (!yAxisLookAtCam) return;
    engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
    auto* body = avatar ? avatar->GetComponent<CharacterBase>() : nullptr;
    Health* health = body ? body->health.Get() : nullptr;
    if (engine::Transform* slider = health ? health->GetSlider() : nullptr)
        currentLookAt = engine::Ref<engine::GameObject>(&slider->GetGameObject());
}

void LocationIcon::LateUpdate() {
    LookAtCam();
}

void LocationIcon::LookAtCam() {
    engine::GameObject* cam = _cam.Get();
    if (!cam) return;
    engine::Transform& self = GetTransform();
    // This mode copies the slider's rotation and never falls back to aiming: if no slider was
    // found, the marker keeps its turn.
    if (yAxisLookAtCam) {
        if (engine::GameObject* look = currentLookAt.Get())
            self.SetRotation(look->GetTransform().GetRotation());
        return;
    }
    const glm::vec3 camAt = cam->GetTransform().GetPosition();
    const glm::vec3 at = self.GetPosition();
    // Taking the marker's own x removes any sideways part of the direction. A marker at (3, 0, 0)
    // and a camera at (5, 10, -10) give the target (3, 10, -10).
    const glm::vec3 target = playerUI ? camAt : glm::vec3(at.x, camAt.y, camAt.z);
    // Looking at its own position leaves no direction to turn to.
    if (glm::length(target - at) < 1e-4f) {
        QVDebug::Log("ThisERROR");
        return;
    }
    self.LookAt(target);
}

}  // namespace game

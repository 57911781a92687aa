#include "game/core/camera/CameraController.h"

#include <algorithm>

#include "game/core/framework/PerRun.h"

namespace game {

namespace {
struct ControllerSlot {
    engine::Ref<CameraController> instance;
};
}  // namespace

CameraController* CameraController::Instance() {
    return PerRun<ControllerSlot>().instance.Get();
}

void CameraController::Awake() {
    GetEngine().SingletonState<ControllerSlot>().instance = engine::Ref<CameraController>(this);
    if (engine::GameObject* target = targetFollow.Get()) {
        offset = Transform().GetPosition() - target->GetTransform().GetPosition();
        _originOffset = offset;
    }
}

void CameraController::LateUpdate() {
    engine::GameObject* target = targetFollow.Get();
    if (!target) return;
    float k = std::clamp(transitionSpeed * GetEngine().GetTime().deltaTime, 0.0f, 1.0f);
    glm::vec3 goal = target->GetTransform().GetPosition() + offset;
    Transform().SetPosition(glm::mix(Transform().GetPosition(), goal, k));
}

}  // namespace game

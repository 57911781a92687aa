#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraList.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    glm::vec3 eye = t.GetPosition();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, float width, float height) const {
    glm::vec4 clip = ProjectionMatrix(width / height) * ViewMatrix() * glm::vec4(world, 1.0f);
    if (clip.w == 0) return glm::vec3(0);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec3((ndc.x * 0.5f + 0.5f) * width, (ndc.y * 0.5f + 0.5f) * height, clip.w);
}

Camera* Camera::Main(Engine& engine) {
    return CameraList::Of(engine).Main();
}

void Camera::OnEnable() {
    CameraList::Of(GetEngine()).Add(*this);
}

void Camera::OnDisable() {
    CameraList::Of(GetEngine()).Remove(*this);
}

}  // namespace engine

// A world-space marker (over a station, the avatar or a pet) that keeps facing the player camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class LocationIcon : public engine::Component {
public:
    bool yAxisLookAtCam = false;  // copy the avatar's health bar's turn instead of aiming
    bool playerUI = false;        // aim straight at the camera, not only around the upright axis

    void LookAtCam();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _cam;
    engine::Ref<engine::GameObject> currentLookAt;
};

}  // namespace game

#include "game/core/camera/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "game/core/GameManager.h"
#include "game/core/framework/PerRun.h"
#include "game/core/haptics/QVVibrate.h"

namespace game {

namespace {
struct PlayerCanMoveLink {
    std::function<void(bool)> write;
};
}  // namespace

void CameraManager::SetPlayerCanMoveWriter(std::function<void(bool)> write) {
    PerRun<PlayerCanMoveLink>().write = std::move(write);
}

void CameraManager::SetPlayerCanMove(bool canMove) {
    if (auto& write = PerRun<PlayerCanMoveLink>().write)
        write(canMove);
    else if (auto* gm = GameManager::Existing())
        gm->playerCanMove = canMove;
}

void CameraManager::Awake() {
    SingletonDestroy<CameraManager>::Awake();
    // Tutorial shots run while the game is paused; their blends must still play.
    GetEngine().GetSystem<engine::CameraBrain>().ignoreTimeScale = true;
    AdoptCurrent(_playerCamera.Get());
}

void CameraManager::AdoptCurrent(engine::VirtualCamera* camera) {
    _currentCamera = engine::Ref<engine::VirtualCamera>(camera);
    _cameraNoise =
        engine::Ref<engine::CameraNoise>(camera ? camera->GetComponent<engine::CameraNoise>() : nullptr);
}

void CameraManager::SetPlayerCamera(engine::VirtualCamera* camera) {
    _playerCamera = engine::Ref<engine::VirtualCamera>(camera);
    if (HasAwoken() && !_currentCamera) AdoptCurrent(camera);
}

engine::VirtualCamera* CameraManager::GetCurrentCamera() {
    auto* m = Existing();
    return m ? m->_currentCamera.Get() : nullptr;
}

engine::CameraNoise* CameraManager::GetCameraNoise() {
    auto* m = Existing();
    return m ? m->_cameraNoise.Get() : nullptr;
}

float CameraManager::ShakeTimeLeft() {
    auto* m = Existing();
    return m ? m->_shakerTime : 0.0f;
}

void CameraManager::SwitchCamera(engine::VirtualCamera* targetCamera) {
    if (!targetCamera) {
        if (auto* e = engine::Engine::Current())
            e->GetLog().Warning("CameraManager.SwitchCamera: no camera given");
        return;
    }
    targetCamera->priority = kLivePriority;
    CameraManager* m = Existing();
    if (!m) return;
    engine::VirtualCamera* current = m->_currentCamera.Get();
    if (current && current != targetCamera) current->priority = kIdlePriority;
    engine::CameraNoise* oldNoise = m->_cameraNoise.Get();
    m->AdoptCurrent(targetCamera);
    // A shake in progress moves to the new camera; the old one must not keep shaking at the
    // amplitude the shake last gave it.
    if (m->_shakerTime > 0 && oldNoise && oldNoise != m->_cameraNoise.Get()) oldNoise->amplitudeGain = 0;
}

void CameraManager::ShakeCamera(float intensity, float time) {
    if (CameraManager* m = Existing()) {
        if (!std::isfinite(intensity)) intensity = 0;
        if (time > 0 && std::isfinite(time)) {
            m->_shakerTime = time;
            m->_shakeTimeTortal = time;
            m->_startingIntensity = intensity;
            if (auto* noise = m->_cameraNoise.Get()) noise->amplitudeGain = intensity;
        } else {
            // A shake of no duration is over at once rather than holding its amplitude forever.
            m->_shakerTime = 0;
            m->_shakeTimeTortal = 0;
            m->_startingIntensity = 0;
            if (auto* noise = m->_cameraNoise.Get()) noise->amplitudeGain = 0;
        }
    }
    QVVibrate::Haptic(QvHapticTypes::HeavyImpact);
}

void CameraManager::Update() {
    if (_shakerTime > 0) {
        _shakerTime -= GetEngine().GetTime().deltaTime;
        float t = std::clamp(1.0f - _shakerTime / _shakeTimeTortal, 0.0f, 1.0f);
        if (auto* noise = _cameraNoise.Get()) noise->amplitudeGain = _startingIntensity * (1.0f - t);
    }
    if (!(_shakerTime > 0)) _shakerTime = 0;
}

void CameraManager::ShowCamTut(engine::VirtualCamera* camTut) {
    SwitchCamera(camTut);
    SetPlayerCanMove(false);
    StartCoroutine(TutorialShot());
}

engine::Routine CameraManager::TutorialShot() {
    co_await engine::WaitForSecondsRealtime{kTutorialShotSeconds};
    SwitchCamera(_playerCamera.Get());
    SetPlayerCanMove(true);
}

}  // namespace game

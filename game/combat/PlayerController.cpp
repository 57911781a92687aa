/*
 * Turns the hub stick into movement and keeps the name and level labels filled. Each Update checks
 * whether the game lets the avatar move, then calls Move and passes the smoothed speed to the
 * animator. Move takes a heading from the stick and the player camera and steps along it at once,
 * while Turn brings the body round more slowly. Awake records the instance for the run and
 * subscribes to the events that OnDestroy drops.
 */
#include "game/combat/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/framework/PerRun.h"
#include "game/hub/HubJoystick.h"

namespace game {
namespace {

// Holds one entry per run. The Awake of a later avatar replaces it, so Instance() gives the one
// that woke last.
struct LiveController {
    engine::Ref<PlayerController> instance;
};

// The signed way from one yaw to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // From 10 to 350 the raw difference is 340, which becomes -20: the short way round.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// A critically damped approach with no speed cap; velocity carries the state between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step has passed the target from either side, for example from 0 towards 10
    // with a result of 10.2. The value then lands on the target and the velocity becomes zero, so
    // it does not swing back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

}  // namespace

PlayerController* PlayerController::Instance() {
    return PerRun<LiveController>().instance.Get();
}

void PlayerController::Awake() {
    PerRun<LiveController>().instance = engine::Ref<PlayerController>(this);
    if (auto* evm = Evm()) {
        evm->OnShowEmojiIcon.Add(this, &PlayerController::ShowEmoji);
        evm->OnChangeName.Add(this, &PlayerController::UpdateNewName);
    }
    // A player's name is shown as typed, never read as markup.
    if (auto* name = nameText.Get()) name->richText = false;
    if (auto* level = levelText.Get())
        level->SetText("LEVEL " + std::to_string(Gm() ? Gm()->data.weapon.currentLevel : 0));
    UpdateNewName();
    engine::Scene* scene = GetEngine().GetActiveScene();
    SetActiveNameText(!(scene && scene->GetName() == "FightTourament"));
}

void PlayerController::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnShowEmojiIcon.Remove(this, &PlayerController::ShowEmoji);
        evm->OnChangeName.Remove(this, &PlayerController::UpdateNewName);
    }
}

void PlayerController::Teleport(const engine::Transform& target) {
    GetTransform().SetPosition(target.GetPosition());
}

void PlayerController::SetActiveNameText(bool active) {
    for (auto* label : {levelText.Get(), nameText.Get()})
        if (label) label->GetGameObject().SetActive(active);
}

void PlayerController::UpdateNewName() {
    if (auto* name = nameText.Get(); name && Gm()) name->SetText(Gm()->data.user.name);
}

void PlayerController::ShowEmoji(int emojiIndex) {
    // Numbers start at 1, so 3 plays the entry at index 2; zero, negatives and numbers past the
    // end are ignored.
    if (emojiIndex < 1 || emojiIndex > static_cast<int>(listEmojies.size())) return;
    if (auto* fx = listEmojies[static_cast<size_t>(emojiIndex - 1)].Get()) {
        fx->Stop(true);
        fx->Play();
    }
}

void PlayerController::Update() {
    auto* gm = Gm();
    auto* an = GetComponent<engine::Animator>();
    if (!gm || !gm->playerCanMove) {
        if (an) an->SetFloat("Speed", 0);
        return;
    }
    Move(GetEngine().GetTime().deltaTime);
    if (an) an->SetFloat("Speed", _animationBlend);
}

void PlayerController::Move(float dt) {
    const glm::vec2 stick = HubJoystick::Axes(GetEngine());
    glm::vec3 input(stick.x, 0, stick.y);
    // Only the direction of the stick counts: a light push walks as fast as a full one. The length
    // test avoids normalizing a zero vector, which would give NaN.
    input = glm::length(input) > 0.00001f ? glm::normalize(input) : glm::vec3(0.0f);
    const bool pushed = glm::dot(input, input) >= 1e-10f;
    _speed = pushed ? kMoveSpeed : 0.0f;
    // At the default rate a frame of 0.02 seconds closes 0.2 of the gap. The clamp stops frames
    // longer than 0.1 seconds from overshooting.
    _animationBlend += (_speed - _animationBlend) * std::clamp(dt * speedChangeRate, 0.0f, 1.0f);
    if (_animationBlend < 0.01f) _animationBlend = 0;
    if (pushed) {
        // With x before z the angle is measured from the z axis, so a push to the right gives 90
        // degrees; the camera's yaw then makes it relative to the view. On release the last
        // heading is kept.
        _targetRotation = glm::degrees(std::atan2(input.x, input.z));
        if (auto* cams = CameraManager::Existing())
            if (auto* cam = cams->GetPlayerCamera())
                _targetRotation += cam->GetTransform().GetEulerAngles().y;
        Turn(dt);
    }
    const glm::vec3 direction = glm::normalize(
        glm::angleAxis(glm::radians(_targetRotation), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1));
    const glm::vec3 step = direction * _speed * dt;
    if (auto* cc = GetComponent<engine::CharacterController>(); cc && cc->IsEnabled())
        cc->Move(step);
    else
        GetTransform().SetPosition(GetTransform().GetPosition() + step);
}

void PlayerController::Turn(float dt) {
    const float yaw = GetTransform().GetEulerAngles().y;
    // May leave the 0 to 360 range on purpose: yaw 350 and heading 10 give 370, so the smoothing
    // moves 20 degrees forward instead of 340 back.
    const float target = yaw + DeltaAngle(yaw, _targetRotation);
    const float turned = SmoothDamp(yaw, target, _rotationVelocity, RotationSmoothTime, dt);
    GetTransform().SetRotation(glm::angleAxis(glm::radians(turned), glm::vec3(0, 1, 0)));
}

}  // namespace game

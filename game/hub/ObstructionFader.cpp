/*
 * Each frame, finds what stands between the camera and the tracked object, lowers its alpha, and
 * raises the alpha of whatever has stopped blocking. The _faded list carries this state between
 * frames, one entry per renderer. Despite its name, _isStop is true while the fader runs: OnEnable
 * sets it and ResetMat clears it.
 */
#include "game/hub/ObstructionFader.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

bool Under(const engine::GameObject* go, const engine::GameObject* ancestor) {
    for (; go; go = go->GetTransform().GetParent())
        if (go == ancestor) return true;
    return false;
}

}  // namespace

// Objects already turning solid again do not count, even though they are still in the list.
bool ObstructionFader::IsFaded(const engine::GameObject& go) const {
    return std::any_of(_faded.begin(), _faded.end(), [&](const Faded& f) {
        return f.blocking && f.renderer && &f.renderer->GetGameObject() == &go;
    });
}

// Casts towards a point one unit above the tracked position, restarting behind each hit, for at
// most kMaxBlockers hits. The caller must make sure tracked is set.
std::vector<engine::GameObject*> ObstructionFader::Blockers() {
    std::vector<engine::GameObject*> out;
    engine::GameObject* target = tracked.Get();
    const glm::vec3 from = GetTransform().GetPosition();
    const glm::vec3 to = target->GetTransform().GetPosition() + glm::vec3(0, 1, 0);
    glm::vec3 origin = from;
    auto& physics = GetEngine().GetSystem<engine::Physics>();
    for (int i = 0; i < kMaxBlockers; ++i) {
        const glm::vec3 way = to - origin;
        const float length = glm::length(way);
        engine::RaycastHit hit;
        if (length < 1e-3f || !physics.Raycast(origin, way / length, length, hit, engine::kAllLayers,
                                               engine::QueryTriggers::Ignore))
            break;
        engine::GameObject& go = hit.collider->GetGameObject();
        // Checked both ways because the collider may sit on a child or on a parent of the tracked
        // object.
        if (Under(&go, target) || Under(target, &go)) break;  // reached what it tracks
        out.push_back(&go);
        // Starting 0.05 past the hit keeps the next ray from meeting the same surface point.
        origin = hit.point + (way / length) * 0.05f;
    }
    return out;
}

void ObstructionFader::Fade(engine::MeshRenderer& renderer) {
    renderer.color.a = fadedAlpha;
    // A second entry for the same renderer would make it fade in twice as fast.
    for (Faded& f : _faded)
        if (f.renderer.Get() == &renderer) {
            f.blocking = true;
            return;
        }
    _faded.push_back({engine::Ref<engine::MeshRenderer>(&renderer), true});
}

void ObstructionFader::Update() {
    if (!_isStop || !tracked) return;
    // All marks are cleared first, and Fade sets them again for this frame's blockers.
    for (Faded& f : _faded) f.blocking = false;
    for (engine::GameObject* go : Blockers())
        for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>(true)) Fade(*r);
    // What no longer blocks turns solid again over the fade-in time, on real time.
    const float step = fadeInTime > 0 ? GetEngine().GetTime().unscaledDeltaTime / fadeInTime : 1.0f;
    // With the defaults, a 0.03 s frame adds 0.03 / 0.3 = 0.1, so going from 0.3 to 1 takes about
    // 0.21 s.
    for (Faded& f : _faded)
        if (auto* r = f.renderer.Get(); r && !f.blocking) r->color.a = std::min(1.0f, r->color.a + step);
    std::erase_if(_faded,
                  [](const Faded& f) { return !f.renderer || (!f.blocking && f.renderer->color.a >= 1); });
}

void ObstructionFader::ResetMat() {
    _isStop = false;
    for (Faded& f : _faded)
        if (auto* r = f.renderer.Get()) r->color.a = 1;
    _faded.clear();
    SetEnabled(false);
}

}  // namespace game

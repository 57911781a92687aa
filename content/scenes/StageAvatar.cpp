#include "content/scenes/StageAvatar.h"

#include "content/scenes/AvatarTemplates.h"
#include "engine/camera/VirtualCamera.h"
#include "game/combat/GatePoint.h"

namespace content {

namespace {
constexpr float kCameraDamping = 0.35f;
}  // namespace

void AddStageAvatar(engine::Engine& e) {
    std::vector<engine::GameObject*> spots;
    if (engine::GameObject* root = e.FindObjectByName("SpawnPoints"))
        for (auto& child : root->GetTransform().GetChildren())
            if (child) spots.push_back(child.Get());
    game::CharacterManager* cm = AvatarTemplates::AddCharacterManager(e, true, spots);
    if (engine::GameObject* gateGo = e.FindObjectByName("GatePoint")) {
        auto* gate = gateGo->AddComponent<game::GatePoint>();
        // The ring is the portal itself: it shrinks away after the emerge and opens for the pull.
        gate->gateEffect = engine::Ref<engine::GameObject>(gateGo);
        cm->gatePoint = engine::Ref<game::GatePoint>(gate);
    }
    if (engine::GameObject* rig = e.FindObjectByName("StageCam"))
        if (auto* cam = rig->GetComponent<engine::VirtualCamera>()) {
            cam->follow = cm->followCamPos;
            cam->lookAt = cm->followCamPos;
            cam->followDamping = kCameraDamping;
        }
}

}  // namespace content

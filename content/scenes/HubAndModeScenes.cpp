#include "content/scenes/HubAndModeScenes.h"

#include "content/scenes/AvatarTemplates.h"
#include "content/scenes/StageSet.h"

namespace content {

namespace {

constexpr float kCameraDamping = 0.35f;

engine::GameObject* Point(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    return go;
}

std::vector<engine::GameObject*> Spots(engine::Engine& e, const std::vector<glm::vec3>& at) {
    engine::GameObject* root = e.CreateGameObject("SpawnPoints");
    std::vector<engine::GameObject*> spots;
    for (size_t i = 0; i < at.size(); ++i)
        spots.push_back(Point(e, "Spawn" + std::to_string(i), root, at[i]));
    return spots;
}

// The set, the spawn spots and the spawner; the camera follows the avatar's anchor.
game::CharacterManager* BuildAvatarScene(engine::Engine& e, const StageSetLook& look,
                                         const std::vector<glm::vec3>& spots) {
    StageSet set = StageSet::Build(e, look);
    game::CharacterManager* cm = AvatarTemplates::AddCharacterManager(e, false, Spots(e, spots));
    if (engine::GameObject* anchor = cm->followCamPos.Get()) set.Follow(*anchor, kCameraDamping);
    return cm;
}

StageSetLook Look(glm::vec2 ground, glm::vec4 tile, glm::vec4 tileAlt) {
    StageSetLook look;
    look.groundSize = ground;
    look.tileColor = tile;
    look.tileColorAlt = tileAlt;
    return look;
}

}  // namespace

void BuildDateScene(engine::Engine& e) {
    BuildAvatarScene(e, Look({20, 20}, {0.9f, 0.7f, 0.76f, 1}, {0.84f, 0.62f, 0.7f, 1}),
                     {{-1.5f, 0, 0}, {1.5f, 0, 0}});
}

}  // namespace content

/*
 * Sets up the date: the ground and camera come first, then the avatar's spawner, the flowers and
 * finally the director, which is given a reference to the girl. The girl is created here directly,
 * while the avatar is left to the CharacterManager, which receives its hub templates and one spot.
 */
#include "content/scenes/DateScene.h"

#include "content/scenes/AvatarTemplates.h"
#include "content/scenes/ScenePart.h"
#include "content/scenes/StageSet.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/modes/date/DateManager.h"

namespace content {

namespace {

// The two spots mirror each other across x = 0, which is also the camera's focus, so the pair
// stands centred 2.4 metres apart.
constexpr glm::vec3 kAvatarSpot{-1.2f, 0, 0};
constexpr glm::vec3 kGirlSpot{1.2f, 0, 0};

// The girl: a slim rose capsule with a dark head of hair, on the date's own animator.
game::HumanDate* BuildGirl(engine::Engine& e) {
    engine::GameObject* girl = e.CreateGameObject("Girl");
    girl->GetTransform().SetPosition(kGirlSpot);
    engine::GameObject* model = e.CreateGameObject("Model", girl);
    Part(e, "Body", model, engine::PrimitiveShape::Capsule, {0.95f, 0.45f, 0.62f, 1}, {0, 0.95f, 0},
         {0.72f, 0.95f, 0.72f});
    Part(e, "Hair", model, engine::PrimitiveShape::Sphere, {0.32f, 0.18f, 0.12f, 1}, {0, 1.75f, -0.08f},
         {0.62f, 0.55f, 0.62f});
    girl->AddComponent<engine::Animator>()->SetController(engine::AnimatorControllerLibrary::Get("Date"));
    auto* date = girl->AddComponent<game::HumanDate>();
    // Marks this HumanDate as the girl's side of the date rather than the avatar's.
    date->isPlayer = false;
    return date;
}

void BuildFlowers(engine::Engine& e) {
    engine::GameObject* root = e.CreateGameObject("Flowers");
    const glm::vec4 colors[] = {{1, 0.55f, 0.7f, 1}, {1, 0.85f, 0.35f, 1}, {0.8f, 0.5f, 1, 1}};
    for (int i = 0; i < 9; ++i) {
        // Nine flowers 1.5 metres apart run from x = -6 to x = 6. The depth alternates between 4.5
        // and 5.3, on the far side of the pair from the camera's offset.
        const float x = -6.0f + 1.5f * static_cast<float>(i);
        Part(e, "Flower", root, engine::PrimitiveShape::Sphere, colors[i % 3],
             {x, 0.3f, 4.5f + (i % 2) * 0.8f}, glm::vec3(0.55f));
    }
}

}  // namespace

void BuildDateScene(engine::Engine& e) {
    StageSetLook look;
    look.groundSize = {20, 20};
    look.tileColor = {0.9f, 0.7f, 0.76f, 1};
    look.tileColorAlt = {0.84f, 0.62f, 0.7f, 1};
    look.cameraFocus = {0, 0, 0};
    look.cameraOffset = {0, 2.6f, -6.5f};
    look.cameraAim = {0, 1.1f, 1.5f};
    StageSet::Build(e, look);
    engine::GameObject* spot = e.CreateGameObject("SpawnPoints");
    engine::GameObject* avatarSpot = e.CreateGameObject("Spawn0", spot);
    // The parent stays at the origin, so this local position is also the world position that the
    // spawner copies.
    avatarSpot->GetTransform().localPosition = kAvatarSpot;
    game::CharacterManager* cm = AvatarTemplates::AddCharacterManager(e, false, {avatarSpot});
    cm->date = "Date";
    BuildFlowers(e);
    engine::GameObject* director = e.CreateGameObject("DateManager");
    auto* dm = director->AddComponent<game::DateManager>();
    dm->girlDate = engine::Ref<game::HumanDate>(BuildGirl(e));
}

}  // namespace content

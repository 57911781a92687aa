/*
 * Builds the smithy and the two chests out of plain shapes and wires the game components to them.
 * AddShopStations runs the helpers in order: the anvil comes first because each smith hangs a
 * socket on it, and its glow and sparks are then handed to both smiths. Cameras and chests follow,
 * and the main pieces are returned together in a ShopStations. Spot and SpotCollider place the
 * bare points and triggers that the stations refer to. DressModel and CoinTemplate are only handed
 * over here, as callbacks for the smiths and chests to use later.
 */
#include "content/scenes/ShopStations.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "content/scenes/ScenePart.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiFactory.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/nav/QVNavMeshAgent.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/Chest.h"
#include "game/hub/Coin.h"

namespace content {

namespace {

// Shrinks canvas units to world units: the 300 by 70 countdown label ends up 3 wide and 0.7 high.
constexpr float kCanvasScale = 0.01f;
// The smiths, their forge spots and both smithy cameras are placed as offsets from this point, so
// changing it moves the whole smithy together.
constexpr glm::vec3 kAnvil{-10, 0, 9};
const glm::vec4 kSteel{0.62f, 0.66f, 0.72f, 1};
const glm::vec4 kGold{1.0f, 0.78f, 0.22f, 1};

// The object gets no parent, so `at` is a world position and the spot stays put when a smith walks
// away.
engine::GameObject* Spot(engine::Engine& e, const std::string& name, glm::vec3 at, float yawDegrees) {
    engine::GameObject* go = e.CreateGameObject(name);
    go->GetTransform().localPosition = at;
    go->GetTransform().SetEulerAngles({0, yawDegrees, 0});
    return go;
}

engine::BoxCollider* SpotCollider(engine::Engine& e, const std::string& name, glm::vec3 at, float yaw) {
    auto* box = Spot(e, name, at, yaw)->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    return box;
}

// Steel at tier 0 warming to gold at the last.
glm::vec4 TierColor(int tier) {
    // Tier 3 gives t = 0.5, halfway between the two colours: (0.81, 0.72, 0.47). From tier 6 up, t
    // is held at 1 and the colour stays gold.
    float t = std::min(1.0f, static_cast<float>(tier) / 6.0f);
    return kSteel + (kGold - kSteel) * t;
}

// Adds shapes under the model and removes none, so a second call on the same model would stack a
// second set over the first.
void DressModel(engine::GameObject& model, int tier, bool armor) {
    engine::Engine& e = model.GetEngine();
    glm::vec4 c = TierColor(tier);
    if (armor) {
        Part(e, "Plate", &model, engine::PrimitiveShape::Box, c, {0, 0.35f, 0}, {0.6f, 0.7f, 0.3f});
        // Darkening by 0.8 also scales alpha to 0.8; the added 0.2 brings it back to 1.
        Part(e, "Collar", &model, engine::PrimitiveShape::Cylinder, c * 0.8f + glm::vec4(0, 0, 0, 0.2f),
             {0, 0.75f, 0}, {0.4f, 0.1f, 0.3f});
        return;
    }
    Part(e, "Blade", &model, engine::PrimitiveShape::Box, c, {0, 0.55f, 0}, {0.12f, 0.9f, 0.03f});
    Part(e, "Guard", &model, engine::PrimitiveShape::Box, {0.45f, 0.3f, 0.15f, 1}, {0, 0.08f, 0},
         {0.35f, 0.06f, 0.08f});
}

// `home` and `forge` are world positions, while the body parts are placed relative to the smith.
// The anvil must already exist, since the finished piece's socket becomes its child.
game::Blacksmith* Smith(engine::Engine& e, bool girl, glm::vec3 home, glm::vec3 forge,
                        engine::GameObject& anvil) {
    const std::string who = girl ? "ArmorSmith" : "WeaponSmith";
    engine::GameObject* go = e.CreateGameObject(who);
    go->GetTransform().localPosition = home;
    glm::vec4 body = girl ? glm::vec4(0.85f, 0.45f, 0.6f, 1) : glm::vec4(0.5f, 0.32f, 0.2f, 1);
    Part(e, "Body", go, engine::PrimitiveShape::Capsule, body, {0, 1, 0}, {0.8f, 1, 0.8f});
    Part(e, "Head", go, engine::PrimitiveShape::Sphere, {0.96f, 0.8f, 0.66f, 1}, {0, 2.15f, 0},
         glm::vec3(0.55f));
    Part(e, "Hammer", go, engine::PrimitiveShape::Box, {0.3f, 0.3f, 0.32f, 1}, {0.5f, 1.2f, 0.35f},
         {0.18f, 0.18f, 0.5f});
    // The negative height turns the cone upside down, so the marker points down at the smith.
    engine::GameObject* icon =
        Part(e, "IconLocation", go, engine::PrimitiveShape::Cone, girl ? glm::vec4(0.3f, 0.82f, 1, 1) : kGold,
             {0, 3.0f, 0}, {0.45f, -0.6f, 0.45f});
    icon->GetComponent<engine::MeshRenderer>()->unlit = true;
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorControllerLibrary::Get("Smith"));
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 3.0f;
    // Zero makes the agent aim for the exact spot instead of halting short of it.
    agent->stoppingDistance = 0.0f;
    auto* nav = go->AddComponent<game::QVNavMeshAgent>();
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1.3f;
    trigger->center = {0, 1, 0};
    auto* smith = go->AddComponent<game::Blacksmith>();
    smith->isGirl = girl;
    smith->animator = engine::Ref<engine::Animator>(animator);
    smith->qvNavMeshAgent = engine::Ref<game::QVNavMeshAgent>(nav);
    smith->iconLocation = engine::Ref<engine::GameObject>(icon);
    float face = girl ? -90.0f : 90.0f;  // toward the anvil
    // The forge trigger stays enabled while the home one starts disabled; the smith is created
    // standing at that home position.
    smith->forceTrans = engine::Ref<engine::BoxCollider>(SpotCollider(e, who + "Forge", forge, face));
    smith->originTrans = engine::Ref<engine::BoxCollider>(SpotCollider(e, who + "Home", home, 180));
    smith->originTrans->SetEnabled(false);
    engine::GameObject* socket = e.CreateGameObject(girl ? "ArmorTrans" : "SwordTrans", &anvil);
    // Each socket sits on its own smith's side of the anvil, so a sword and an armour piece can
    // lie there side by side. Only the field matching this smith is set.
    socket->GetTransform().localPosition = {girl ? 0.4f : -0.4f, 0.8f, 0};
    (girl ? smith->armorTrans : smith->swordTrans) = engine::Ref<engine::GameObject>(socket);
    // The arrival point is 2.5 in front of the smith, beyond the trigger's 1.3 radius, and yaw 0
    // faces it toward him or her.
    smith->_posLocation =
        engine::Ref<engine::GameObject>(Spot(e, who + "PositionTeleport", home + glm::vec3(0, 0, -2.5f), 0));
    smith->dressModel = DressModel;
    return smith;
}

// The child names "Effect" and "ForceEffect" are looked up again in AddShopStations, so renaming
// either here means renaming it there too.
engine::GameObject& Anvil(engine::Engine& e) {
    engine::GameObject* anvil = e.CreateGameObject("Anvil");
    anvil->GetTransform().localPosition = kAnvil;
    Part(e, "Block", anvil, engine::PrimitiveShape::Box, {0.25f, 0.25f, 0.28f, 1}, {0, 0.4f, 0},
         {1.4f, 0.8f, 0.7f});
    Part(e, "Forge", anvil, engine::PrimitiveShape::Box, {0.55f, 0.2f, 0.12f, 1}, {0, 0.6f, 1.6f},
         {2.4f, 1.2f, 1.0f});
    engine::GameObject* fx = e.CreateGameObject("ForceEffect", anvil);
    fx->GetTransform().localPosition = {0, 0.9f, 0};
    auto* sparks = fx->AddComponent<engine::ParticleEmitter>();
    sparks->duration = 0.2f;
    sparks->emissionRate = 60;
    sparks->lifetime = 0.4f;
    // Keeps the sparks from playing as soon as the scene is built.
    sparks->Stop(true);
    engine::GameObject* glow = Part(e, "Effect", anvil, engine::PrimitiveShape::Ring, {1, 0.9f, 0.45f, 1},
                                    {0, 0.85f, 0}, {1.6f, 1, 1.6f});
    glow->GetComponent<engine::MeshRenderer>()->unlit = true;
    glow->SetActive(false);
    return *anvil;
}

// Reuses a camera manager that already exists and leaves its player camera alone. Only a newly
// made one is given StageCam, if the scene has it. The two smithy shots are created and assigned
// in both cases.
game::CameraManager* Cameras(engine::Engine& e) {
    game::CameraManager* cams = game::CameraManager::Existing();
    if (!cams) {
        cams = e.CreateGameObject("CameraManager")->AddComponent<game::CameraManager>();
        if (engine::GameObject* rig = e.FindObjectByName("StageCam"))
            cams->SetPlayerCamera(rig->GetComponent<engine::VirtualCamera>());
    }
    auto shot = [&e](const std::string& name, glm::vec3 at, glm::vec3 look) {
        engine::GameObject* go = Spot(e, name, at, 0);
        auto* cam = go->AddComponent<engine::VirtualCamera>();
        // One below idle, so a new shot ranks under cameras at idle priority or higher until its
        // priority is raised.
        cam->priority = game::CameraManager::kIdlePriority - 1;
        // The aim depends on where the camera stands, so it is set after Spot has placed it.
        go->GetTransform().LookAt(look);
        return engine::Ref<engine::VirtualCamera>(cam);
    };
    cams->blacksmithCam =
        shot("BlacksmithCam", kAnvil + glm::vec3(0, 4.5f, -6.5f), kAnvil + glm::vec3(0, 1, 0));
    cams->swordCam = shot("SwordCam", kAnvil + glm::vec3(0, 1.8f, -2.2f), kAnvil + glm::vec3(0, 1.2f, 0));
    return cams;
}

// Pairs a name with a builder that fills in an object given to it; no coin is created here. `gem`
// is captured by value because the builder outlives this call.
engine::Template CoinTemplate(bool gem) {
    return {gem ? "ChestGemCoin" : "ChestCoin", [gem](engine::GameObject& go) {
                auto* r = go.AddComponent<engine::MeshRenderer>(
                    gem ? engine::PrimitiveShape::Sphere : engine::PrimitiveShape::Cylinder,
                    gem ? glm::vec4(0.3f, 0.82f, 1, 1) : kGold);
                r->castShadows = false;
                go.GetTransform().localScale = gem ? glm::vec3(0.25f) : glm::vec3(0.3f, 0.04f, 0.3f);
                go.AddComponent<engine::Rigidbody>();
                auto* coin = go.AddComponent<game::Coin>();
                coin->rewardType = gem ? game::RewardType::Gem : game::RewardType::Coin;
                coin->moneyReward = 2;  // a loose coin's worth; a chest's spray carries none
            }};
}

// The coin and gem chests share one layout; `gem` picks the names, colours, reward type and coin
// template, which have to agree with each other.
game::Chest* ChestAt(engine::Engine& e, bool gem, glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(gem ? "GemChest" : "CoinChest");
    go->GetTransform().localPosition = at;
    glm::vec4 wood{0.55f, 0.33f, 0.16f, 1};
    Part(e, "Box", go, engine::PrimitiveShape::Box, wood, {0, 0.4f, 0}, {1.4f, 0.8f, 0.9f});
    Part(e, "Lid", go, engine::PrimitiveShape::Box, gem ? glm::vec4(0.3f, 0.82f, 1, 1) : kGold, {0, 0.9f, 0},
         {1.45f, 0.2f, 0.95f});
    engine::GameObject* marker =
        Part(e, "IconLocation", go, engine::PrimitiveShape::Sphere,
             gem ? glm::vec4(0.3f, 0.82f, 1, 1) : kGold, {0, 2.0f, 0}, glm::vec3(0.45f));
    marker->GetComponent<engine::MeshRenderer>()->unlit = true;
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(e, "Countdown", go, 0, engine::RenderMode::WorldSpace);
    canvas->faceCamera = true;
    canvas->GetTransform().localPosition = {0, 1.9f, 0};
    canvas->GetTransform().localScale = glm::vec3(kCanvasScale);
    engine::Label* label =
        engine::UiFactory::CreateLabel(e, "TimeLeft", &canvas->GetGameObject(), "", {300, 70});
    label->fontSize = 48;
    engine::GameObject* spawn = e.CreateGameObject("MoneySpawn", go);
    spawn->GetTransform().localPosition = {0, 1.2f, 0};
    engine::GameObject* fx = e.CreateGameObject("OpenEffect", go);
    fx->GetTransform().localPosition = {0, 1.0f, 0};
    auto* open = fx->AddComponent<engine::ParticleEmitter>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorControllerLibrary::Get("Chest"));
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    // Must stay larger than the 1.2 offset of the teleport spot below, or arriving there would no
    // longer count as being inside.
    trigger->radius = 1.6f;
    auto* chest = go->AddComponent<game::Chest>();
    chest->rewardType = gem ? game::RewardType::Gem : game::RewardType::Coin;
    chest->iconLocation = engine::Ref<engine::GameObject>(marker);
    chest->timeLeft = engine::Ref<engine::Label>(label);
    chest->animator = engine::Ref<engine::Animator>(animator);
    chest->openEffect = engine::Ref<engine::ParticleEmitter>(open);
    chest->moneySpawn = engine::Ref<engine::GameObject>(spawn);
    chest->moneyTemplates = CoinTemplate(gem);
    // Inside the trigger, so a shortcut's teleport shows the open button as walking in does.
    chest->_posLocation = engine::Ref<engine::GameObject>(
        Spot(e, go->GetName() + "PositionTeleport", at + glm::vec3(0, 0, 1.2f), 180));
    return chest;
}

}  // namespace

// Call once per scene: apart from the camera manager, everything is created anew, so a second call
// would double the smithy and chests.
ShopStations AddShopStations(engine::Engine& e) {
    ShopStations s;
    engine::GameObject& anvil = Anvil(e);
    // With the anvil at (-10, 0, 9), the weapon smith lives at (-13, 0, 7) and works at (-11.7, 0,
    // 9); the armour smith mirrors this on the other side.
    s.weaponSmith = Smith(e, false, kAnvil + glm::vec3(-3, 0, -2), kAnvil + glm::vec3(-1.7f, 0, 0), anvil);
    s.armorSmith = Smith(e, true, kAnvil + glm::vec3(3, 0, -2), kAnvil + glm::vec3(1.7f, 0, 0), anvil);
    // Both smiths refer to the same glow and the same sparks, so whatever one does to them shows
    // for the other as well.
    for (auto* smith : {s.weaponSmith, s.armorSmith}) {
        smith->effect = engine::Ref<engine::GameObject>(anvil.GetTransform().Find("Effect"));
        smith->forceEffect = engine::Ref<engine::ParticleEmitter>(
            anvil.GetTransform().Find("ForceEffect")->GetComponent<engine::ParticleEmitter>());
    }
    s.cameras = Cameras(e);
    s.coinChest = ChestAt(e, false, {-6, 0, -12});
    s.gemChest = ChestAt(e, true, {6, 0, -12});
    return s;
}

}  // namespace content

#include "content/scenes/HubScene.h"

#include "content/scenes/AvatarTemplates.h"
#include "content/scenes/HubNpcs.h"
#include "content/scenes/LuckyWheelStation.h"
#include "content/scenes/ShopStations.h"
#include "content/scenes/StageSet.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/GatePoint.h"
#include "game/hub/MailBox.h"
#include "game/hub/NPCAchievment.h"
#include "game/hub/NPCFightTour.h"
#include "game/hub/NPCGirl.h"
#include "game/hub/NPCPetShop.h"
#include "game/hub/NPCSKillShop.h"
#include "game/hub/NPCSlapTour.h"
#include "game/hub/ObstructionFader.h"
#include "game/hub/SafeHouseCtrl.h"
#include "game/hub/TutorialManager.h"

namespace content {

const glm::vec3 HubScene::kAvatarSpawn{0, 0, -6};

const std::vector<HubStationLayout>& HubScene::Stations() {
    static const std::vector<HubStationLayout> stations{
        {"MailBox", "Daily reward", {-4.5f, 0, -3}, {0.25f, 0.55f, 0.95f, 1}},
        {"NPCFightTour", "Tournament", {4.5f, 0, -3}, {0.9f, 0.25f, 0.25f, 1}},
        {"NPCPetShop", "Pet shop", {-6, 0, 4}, {0.95f, 0.55f, 0.75f, 1}},
        {"NPCSKillShop", "Skills", {6, 0, 4}, {0.6f, 0.35f, 0.9f, 1}},
        {"NPCAchievment", "Achievements", {-11, 0, -9}, {0.95f, 0.8f, 0.2f, 1}},
        {"NPCSlapTour", "Slap tournament", {11, 0, -9}, {0.95f, 0.5f, 0.15f, 1}},
        {"Leaderboard", "Leaderboard", {12, 0, 11}, {0.2f, 0.65f, 0.65f, 1}},
    };
    return stations;
}

namespace {

constexpr float kCanvasScale = 0.01f;

engine::GameObject* Point(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    return go;
}

// A solid block that agents walk around.
engine::GameObject* Block(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at, glm::vec3 size, glm::vec4 color, engine::PrimitiveShape shape) {
    engine::GameObject* go = Point(e, name, parent, at + glm::vec3(0, size.y / 2, 0));
    go->GetTransform().localScale = size;
    go->AddComponent<engine::MeshRenderer>(shape, color);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<engine::NavMeshObstacle>();
    return go;
}

void Sign(engine::Engine& e, engine::GameObject& over, const std::string& text, float height) {
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(e, "Sign", &over, 0, engine::RenderMode::WorldSpace);
    canvas->faceCamera = true;
    canvas->GetTransform().localPosition = {0, height, 0};
    canvas->GetTransform().localScale = glm::vec3(kCanvasScale);
    engine::Label* label =
        engine::UiFactory::CreateLabel(e, "Text", &canvas->GetGameObject(), text, {420, 70});
    label->color = {1, 1, 1, 1};
    label->fontSize = 46;
    label->alignment = engine::TextAnchor::MiddleCenter;
}

game::HubStation* AddStation(engine::GameObject& go, const std::string& name) {
    if (name == "MailBox") return go.AddComponent<game::MailBox>();
    if (name == "NPCFightTour") return go.AddComponent<game::NPCFightTour>();
    if (name == "NPCPetShop") return go.AddComponent<game::NPCPetShop>();
    if (name == "NPCSKillShop") return go.AddComponent<game::NPCSKillShop>();
    if (name == "NPCAchievment") return go.AddComponent<game::NPCAchievment>();
    if (name == "NPCSlapTour") return go.AddComponent<game::NPCSlapTour>();
    // Stations whose own behaviour comes with their panels: they open them and hold the avatar.
    auto* station = go.AddComponent<game::HubStation>();
    station->reTriggerWindow = 0.5f;
    station->freezesAvatar = true;
    using T = game::UiPanelType;
    station->panel = name == "Leaderboard" ? T::PopupLeaderboard : T::PopupChestRoom;
    return station;
}

game::HubStation* BuildStation(engine::Engine& e, engine::GameObject* root, const HubStationLayout& s) {
    engine::GameObject* go = Point(e, s.name, root, s.position);
    Block(e, "Body", go, {0, 0, 0}, {1.2f, 1.6f, 1.2f}, s.color, engine::PrimitiveShape::Box);
    Sign(e, *go, s.label, 2.4f);
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = HubScene::kTriggerRadius;
    trigger->center = {0, 1, 0};
    glm::vec3 inward = glm::vec3(-s.position.x, 0, -s.position.z);
    inward = glm::length(inward) > 0 ? glm::normalize(inward) : glm::vec3(0, 0, -1);
    game::HubStation* station = AddStation(*go, s.name);
    station->_posTeleport =
        engine::Ref<engine::GameObject>(Point(e, "PositionTeleport", go, inward * HubScene::kTeleportOffset));
    return station;
}

void BuildWalls(engine::Engine& e) {
    engine::GameObject* root = e.CreateGameObject("Walls");
    const float h = HubScene::kRoomHalf;
    const glm::vec4 wall{0.78f, 0.72f, 0.66f, 1};
    Block(e, "WallNorth", root, {0, 0, h}, {2 * h + 1, 2.5f, 1}, wall, engine::PrimitiveShape::Box);
    Block(e, "WallSouth", root, {0, 0, -h}, {2 * h + 1, 2.5f, 1}, wall, engine::PrimitiveShape::Box);
    Block(e, "WallEast", root, {h, 0, 0}, {1, 2.5f, 2 * h + 1}, wall, engine::PrimitiveShape::Box);
    Block(e, "WallWest", root, {-h, 0, 0}, {1, 2.5f, 2 * h + 1}, wall, engine::PrimitiveShape::Box);
}

game::GatePoint* BuildGate(engine::Engine& e) {
    engine::GameObject* gateGo = Point(e, "GatePoint", nullptr, {0, 0, 10});
    gateGo->GetTransform().localScale = {2.5f, 1, 2.5f};
    auto* ring =
        gateGo->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Ring, glm::vec4(0.4f, 0.8f, 1, 1));
    ring->unlit = true;
    auto* trigger = gateGo->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;  // the ring's own size under its scale
    auto* gate = gateGo->AddComponent<game::GatePoint>();
    gate->loadsOnEnter = true;
    gate->_positionLocation =
        engine::Ref<engine::GameObject>(Point(e, "PositionTeleport", nullptr, {0, 0, 7}));
    Sign(e, *Point(e, "GateSign", nullptr, {0, 0, 10}), "Next stage", 2.2f);
    return gate;
}

// The guide that points the avatar to the gate until the first stage is done.
void BuildGateGuide(engine::Engine& e, game::GatePoint& gate) {
    engine::GameObject* root = e.CreateGameObject("TutorialManager");
    auto* tut = root->AddComponent<game::TutorialManager>();
    engine::GameObject* fx = Point(e, "GuideParticle", nullptr, {0, 0.2f, 0});
    auto* emitter = fx->AddComponent<engine::ParticleEmitter>();
    emitter->spreadAngle = 4;
    emitter->startSpeed = 3;
    emitter->lifetime = 0.6f;
    emitter->emissionRate = 24;
    emitter->startSize = 0.25f;
    emitter->startColor = {0.4f, 0.85f, 1, 1};
    tut->particle = engine::Ref<engine::GameObject>(fx);
    tut->gatePoint = engine::Ref<engine::GameObject>(&gate.GetGameObject());
}

}  // namespace

void BuildHubScene(engine::Engine& e) {
    StageSetLook look;
    look.groundSize = {2 * HubScene::kRoomHalf, 2 * HubScene::kRoomHalf};
    // Dark enough that the white labels over it read.
    look.tileColor = {0.40f, 0.44f, 0.52f, 1};
    look.tileColorAlt = {0.34f, 0.38f, 0.46f, 1};
    StageSet set = StageSet::Build(e, look);
    engine::GameObject* spawns = e.CreateGameObject("SpawnPoints");
    game::CharacterManager* cm =
        AvatarTemplates::AddCharacterManager(e, false, {Point(e, "Spawn0", spawns, HubScene::kAvatarSpawn)});
    if (engine::GameObject* anchor = cm->followCamPos.Get()) {
        set.Follow(*anchor, 0.35f);
        // Walls between the camera and the avatar turn see-through.
        set.camera->GetGameObject().AddComponent<game::ObstructionFader>()->tracked =
            engine::Ref<engine::GameObject>(anchor);
    }
    BuildWalls(e);
    game::GatePoint* gate = BuildGate(e);
    cm->gatePoint = engine::Ref<game::GatePoint>(gate);
    BuildGateGuide(e, *gate);

    engine::GameObject* root = e.CreateGameObject("SafeHouse");
    auto* hub = root->AddComponent<game::SafeHouseCtrl>();
    hub->gatePoint = engine::Ref<game::GatePoint>(gate);
    for (const HubStationLayout& s : HubScene::Stations()) {
        engine::Ref<game::HubStation> station(BuildStation(e, root, s));
        if (s.name == "MailBox") hub->dailyReward = station;
        if (s.name == "NPCFightTour") hub->npcFightTour = station;
        if (s.name == "NPCPetShop") hub->npcPetShop = station;
    }
    ShopStations shops = AddShopStations(e);
    hub->npcUpgradeWeapon = engine::Ref<game::Blacksmith>(shops.weaponSmith);
    hub->npcUpgradeArmor = engine::Ref<game::Blacksmith>(shops.armorSmith);
    hub->chestCoin = engine::Ref<game::Chest>(shops.coinChest);
    hub->chestGem = engine::Ref<game::Chest>(shops.gemChest);
    // Where the armor smith's placeholder stood, clear of the smithy, facing the room's centre.
    hub->luckyWheel =
        engine::Ref<game::LuckyWheel>(LuckyWheelStation::Build(e, {12, 0, 3}, -90, *shops.cameras));
    HubNpcs::BuildChallengers(e);
    HubNpcs::BuildWalkers(e);
    hub->npcDate = engine::Ref<engine::GameObject>(&HubNpcs::BuildGirl(e)->GetGameObject());
}

}  // namespace content

#include "content/scenes/HubNpcs.h"

#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/core/config/ConfigValidator.h"
#include "game/hub/NPCGirl.h"
#include "game/hub/NPCNormal.h"
#include "game/hub/NPCSense.h"
#include "game/hub/PvPNPC.h"
#include "game/hub/PvPNPCManager.h"

namespace content {
namespace {

// Every challenger draws a distinct name from a list the configuration holds at least this long.
static_assert(HubNpcs::kChallengers <= game::ConfigValidator::MinNames);

constexpr float kCanvasScale = 0.01f;
constexpr int kTiers = 10;

engine::GameObject* Point(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                          glm::vec3 at) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    go->GetTransform().localPosition = at;
    return go;
}

engine::Label* Caption(engine::Engine& e, engine::GameObject& canvas, const std::string& name,
                       glm::vec4 color, float y) {
    engine::Label* label = engine::UiFactory::CreateLabel(e, name, &canvas, "", {320, 56});
    label->GetTransform().localPosition = {0, y, 0};
    label->color = color;
    label->richText = false;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::GameObject& LabelCanvas(engine::Engine& e, engine::GameObject& go, float height) {
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(e, "Labels", &go, 0, engine::RenderMode::WorldSpace);
    canvas->faceCamera = true;
    canvas->GetTransform().localPosition = {0, height, 0};
    canvas->GetTransform().localScale = glm::vec3(kCanvasScale);
    return canvas->GetGameObject();
}

engine::ParticleEmitter* Burst(engine::Engine& e, engine::GameObject& go, const std::string& name,
                               glm::vec4 color) {
    auto* fx = Point(e, name, &go, {0, 2.6f, 0});
    fx->GetTransform().SetEulerAngles({-90, 0, 0});
    auto* emitter = fx->AddComponent<engine::ParticleEmitter>();
    emitter->playOnAwake = false;
    emitter->startColor = color;
    emitter->startSize = 0.4f;
    return emitter;
}

// The body every hub NPC shares: a capsule that agents keep apart and waypoints detect, and the
// sense volume the avatar walks into.
void Body(engine::GameObject& go, glm::vec4 color, game::NPCPatrol& npc) {
    engine::Engine& e = go.GetEngine();
    go.SetTag("NPC");
    auto* body = Point(e, "Body", &go, {0, 1, 0});
    body->GetTransform().localScale = {0.8f, 1, 0.8f};
    body->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Capsule, color);
    auto* col = go.AddComponent<engine::CapsuleCollider>();
    col->center = {0, 1, 0};
    col->radius = 0.4f;
    col->height = 2;
    auto* agent = go.AddComponent<engine::NavMeshAgent>();
    agent->speed = 2.0f;
    agent->radius = 0.4f;
    auto* sense = Point(e, "Sense", &go, {0, 0, 0});
    auto* trigger = sense->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 1, 0};
    trigger->radius = HubNpcs::kSenseRadius;
    sense->AddComponent<game::NPCSense>()->npc = engine::Ref<game::NPCPatrol>(&npc);
}

glm::vec4 ChallengerColor(int tier) {
    const float f = static_cast<float>(tier) / (kTiers - 1);
    return {0.85f - 0.3f * f, 0.3f + 0.1f * f, 0.25f + 0.3f * f, 1};
}

void BuildChallenger(engine::GameObject& go, int tier) {
    engine::Engine& e = go.GetEngine();
    auto* npc = go.AddComponent<game::PvPNPC>();
    Body(go, ChallengerColor(tier), *npc);
    npc->weaponTrans = engine::Ref<engine::GameObject>(Point(e, "WeaponTrans", &go, {0.5f, 1.1f, 0.3f}));
    engine::GameObject& canvas = LabelCanvas(e, go, 2.5f);
    npc->nameText = engine::Ref<engine::Label>(Caption(e, canvas, "NameText", {1, 1, 1, 1}, 0));
    npc->lvText = engine::Ref<engine::Label>(Caption(e, canvas, "LvText", {1, 0.85f, 0.3f, 1}, 55));
    for (glm::vec4 c :
         {glm::vec4(1, 0.9f, 0.2f, 1), glm::vec4(0.4f, 0.8f, 1, 1), glm::vec4(1, 0.4f, 0.3f, 1)})
        npc->interactEffect.emplace_back(
            Burst(e, go, "Emoji" + std::to_string(npc->interactEffect.size() + 1), c));
    npc->timeIdle = 4;
}

// A waypoint: a small trigger the NPC's body walks into.
engine::GameObject* WayPoint(engine::Engine& e, engine::GameObject* parent, int i, glm::vec3 at) {
    engine::GameObject* w = Point(e, "WayPoint" + std::to_string(i + 1), parent, at);
    w->SetTag("WayPoint");
    auto* trigger = w->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.5f;
    return w;
}

std::vector<engine::Ref<engine::GameObject>> WayPoints(engine::Engine& e, const std::string& name,
                                                       const std::vector<glm::vec3>& at) {
    engine::GameObject* root = e.CreateGameObject(name);
    std::vector<engine::Ref<engine::GameObject>> out;
    for (size_t i = 0; i < at.size(); ++i) out.emplace_back(WayPoint(e, root, static_cast<int>(i), at[i]));
    return out;
}

}  // namespace

engine::Template HubNpcs::Challenger(int tier) {
    return {"PvPNPC" + std::to_string(tier + 1),
            [tier](engine::GameObject& go) { BuildChallenger(go, tier); }};
}

game::PvPNPCManager* HubNpcs::BuildChallengers(engine::Engine& e) {
    engine::GameObject* root = e.CreateGameObject("PvPNPCManager");
    auto* manager = root->AddComponent<game::PvPNPCManager>();
    manager->pvpNumber = kChallengers;
    for (int t = 0; t < kTiers; ++t) manager->pvpTemplates.push_back(Challenger(t));
    const std::vector<glm::vec3> spots{{-3, 0, 2}, {3, 0, 2}, {-6, 0, 13}};
    const int tiers[] = {1, 2, 3};
    for (int i = 0; i < kChallengers; ++i) {
        engine::GameObject* spot =
            Point(e, "PvPTrans" + std::to_string(i + 1), nullptr, spots[static_cast<size_t>(i)]);
        WayPoint(e, spot, 0, {-2, 0, 0});
        WayPoint(e, spot, 1, {2, 0, 1});
        WayPoint(e, spot, 2, {0, 0, -2});
        manager->pvpTrans.emplace_back(spot);
        game::PvPInfor info;
        info.armorRange = {tiers[i], tiers[i] + 2};
        info.weaponRange = {tiers[i], tiers[i] + 2};
        info.powerRange = {1 + 4 * i, 6 + 4 * i};
        info.petRange = {0, 3};
        info.rewardMul = 3 + i;
        manager->pvpInfor.push_back(info);
    }
    return manager;
}

game::NPCGirl* HubNpcs::BuildGirl(engine::Engine& e) {
    engine::GameObject* go = Point(e, "NPCGirl", nullptr, {8, 0, 8});
    auto* girl = go->AddComponent<game::NPCGirl>();
    Body(*go, {0.95f, 0.45f, 0.7f, 1}, *girl);
    girl->wayPoints = WayPoints(e, "GirlWayPoints", {{8, 0, 8}, {4, 0, 12}, {9, 0, 13}});
    girl->heartEffect =
        engine::Ref<engine::ParticleEmitter>(Burst(e, *go, "HeartEffect", {1, 0.3f, 0.45f, 1}));
    girl->_posLocation = engine::Ref<engine::GameObject>(Point(e, "PositionTeleport", go, {0, 0, -1.2f}));
    engine::GameObject& canvas = LabelCanvas(e, *go, 2.5f);
    Caption(e, canvas, "NameText", {1, 0.8f, 0.9f, 1}, 0)->SetText("Date");
    girl->iconlocation = engine::Ref<engine::GameObject>(&canvas);
    girl->timeIdle = 5;
    return girl;
}

void HubNpcs::BuildWalkers(engine::Engine& e) {
    const std::vector<std::vector<glm::vec3>> routes{{{-9, 0, -4}, {-9, 0, 8}, {-3, 0, 12}},
                                                     {{9, 0, -5}, {14, 0, -2}, {8, 0, -12}}};
    for (size_t i = 0; i < routes.size(); ++i) {
        engine::GameObject* go = Point(e, "NPCNormal" + std::to_string(i + 1), nullptr, routes[i].front());
        auto* npc = go->AddComponent<game::NPCNormal>();
        Body(*go, {0.45f, 0.6f, 0.5f, 1}, *npc);
        npc->wayPoints = WayPoints(e, "WalkerWayPoints" + std::to_string(i + 1), routes[i]);
        npc->timeIdle = 3 + 2.0f * static_cast<float>(i);
    }
}

}  // namespace content

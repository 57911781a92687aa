/*
 * Assembles the avatar from primitive shapes at run time. BuildBody makes what both versions
 * share: the model with its sockets and weapons, the name label, a navigation agent, a kinematic
 * rigidbody and a capsule. BuildStage then adds health, the fight component and skills, while
 * BuildHub replaces the capsule with a character controller and adds the hub's labels and emojis.
 * The public functions wrap these builders in named templates that capture the tier, so the
 * objects appear when a template's builder runs. AddCharacterManager fills a spawner with one
 * template per tier, and AttachWeaponBuilders puts the weapon builder into the loaded
 * configuration.
 */
#include "content/scenes/AvatarTemplates.h"

#include <algorithm>

#include "content/scenes/FighterTemplates.h"
#include "content/scenes/PetTemplates.h"
#include "content/scenes/SkillTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/Health.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerItem.h"
#include "game/combat/PlayerSkill.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"

namespace content {

namespace {

constexpr int kTiers = 10;
constexpr float kCanvasScale = 0.01f;

glm::vec4 ArmorColor(int tier) {
    // Blues that deepen with the tier, never the enemies' reds or the boss's darks.
    const float f = static_cast<float>(std::clamp(tier, 0, kTiers - 1)) / (kTiers - 1);
    // f runs from 0 at tier 0 to 1 at tier 9, so the colour goes from (0.15, 0.5, 0.95) to (0.25,
    // 0.3, 0.8). Tiers outside 0 to 9 take the colour of the nearest end.
    return {0.15f + 0.1f * f, 0.5f - 0.2f * f, 0.95f - 0.15f * f, 1};
}

glm::vec4 WeaponColor(int tier) {
    static const glm::vec4 colors[] = {{0.82f, 0.84f, 0.88f, 1},
                                       {0.95f, 0.78f, 0.25f, 1},
                                       {0.3f, 0.9f, 0.95f, 1},
                                       {0.7f, 0.4f, 0.95f, 1},
                                       {0.95f, 0.35f, 0.3f, 1}};
    // The clamp comes before the remainder because a negative tier would otherwise index in front
    // of the array. The five colours repeat: tier 5 looks like tier 0, and tier 12 is clamped to 9
    // and gets the last colour.
    return colors[std::clamp(tier, 0, kTiers - 1) % 5];
}

// The blade is a child, so its offset and stretch stay off the weapon's root and the root can sit
// directly on a socket. The length scale grows by 0.04 a tier, from 1.1 at tier 0 to 1.46 at tier
// 9; unlike the colour, it uses the tier unclamped.
void BuildWeapon(engine::GameObject& go, int tier) {
    auto* blade = go.GetEngine().CreateGameObject("Blade", &go);
    blade->GetTransform().localPosition = {0, 0, 0.55f};
    blade->GetTransform().localScale = {0.12f, 0.12f, 1.1f + 0.04f * static_cast<float>(tier)};
    blade->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Box, WeaponColor(tier));
}

// BuildHub finds this canvas and its label by the names "NameLabel" and "Text", so a rename has to
// be made in both places. At a scale of 0.01 the 300 by 60 pixel label covers 3 by 0.6 metres.
void NameLabel(engine::GameObject& go, float height) {
    engine::Engine& e = go.GetEngine();
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(e, "NameLabel", &go, 0, engine::RenderMode::WorldSpace);
    canvas->faceCamera = true;
    canvas->GetTransform().localPosition = {0, height, 0};
    canvas->GetTransform().localScale = glm::vec3(kCanvasScale);
    // The user's name is read once, while the avatar is being built; without a game manager the
    // label falls back to "Player".
    auto* gm = game::GameManager::Existing();
    engine::Label* label = engine::UiFactory::CreateLabel(e, "Text", &canvas->GetGameObject(),
                                                          gm ? gm->data.user.name : "Player", {300, 60});
    label->color = {1, 1, 1, 1};
    label->alignment = engine::TextAnchor::MiddleCenter;
}

// Everything both avatars share; returns the model (the first child, which the jump attack lifts).
engine::GameObject* BuildBody(engine::GameObject& go, int tier) {
    engine::Engine& e = go.GetEngine();
    go.SetTag("Player");
    // The model has to be created before the other children of the root, since its place as first
    // child is what identifies it to the jump attack.
    engine::GameObject* model = e.CreateGameObject("Model", &go);
    auto* body = e.CreateGameObject("Body", model);
    body->GetTransform().localPosition = {0, 1, 0};
    body->GetTransform().localScale = {0.85f, 1, 0.85f};
    body->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Capsule, ArmorColor(tier));
    auto* back = e.CreateGameObject("BackSocket", model);
    back->GetTransform().localPosition = {0, 1.3f, -0.45f};
    back->GetTransform().SetEulerAngles({-60, 0, 0});
    auto* hand = e.CreateGameObject("HandSocket", model);
    hand->GetTransform().localPosition = {0.55f, 1.1f, 0.3f};
    auto* item = go.AddComponent<game::PlayerItem>();
    item->hideWeaponTransform = engine::Ref<engine::GameObject>(back);
    item->weaponTransform = engine::Ref<engine::GameObject>(hand);
    // All the weapons are built up front and left inactive under the hand socket. The position in
    // the list is the 0-based tier, while the object names count from 1: weapons[0] is "Weapon1".
    for (int t = 0; t < kTiers; ++t) {
        auto* w = e.CreateGameObject("Weapon" + std::to_string(t + 1), hand);
        BuildWeapon(*w, t);
        w->SetActive(false);
        item->weapons.emplace_back(w);
    }
    NameLabel(go, 2.55f);
    auto* agent = go.AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.45f;
    agent->height = 2;
    agent->stoppingDistance = 0.2f;
    auto* rb = go.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics does not push the avatar about or pull it down
    // while other components move it.
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* col = go.AddComponent<engine::CapsuleCollider>();
    // A height of 2 around a centre at 1 spans 0 to 2 metres, which puts the root's origin at the
    // feet. The agent above uses the same radius and height; keep them in step.
    col->center = {0, 1, 0};
    col->radius = 0.45f;
    col->height = 2;
    return model;
}

// The body comes first, then the children that Health and Player refer to, and last the components
// that receive those references.
void BuildStage(engine::GameObject& go, int tier) {
    engine::Engine& e = go.GetEngine();
    BuildBody(go, tier);
    auto* hit = e.CreateGameObject("HitSpawn", &go);
    hit->GetTransform().localPosition = {0, 1, 0.3f};
    auto* anchor = e.CreateGameObject("DmgAnchor", &go);
    anchor->GetTransform().localPosition = {0, 2.9f, 0};
    // The bar at 2.3 sits below the name at 2.55, and the damage anchor at 2.9 is above both, so
    // the three do not share a height.
    engine::Slider* bar = FighterTemplates::HealthBar(go, 2.3f, {0.25f, 0.85f, 0.35f, 1});
    auto* power = e.CreateGameObject("PowerEffect", &go);
    power->GetTransform().localScale = {2.2f, 1, 2.2f};
    auto* ring =
        power->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Ring, glm::vec4(1, 0.75f, 0.2f, 1));
    ring->unlit = true;
    // The ring starts hidden; Player gets the reference below and with it the means to show it.
    power->SetActive(false);
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorControllerLibrary::Get("Player"));
    auto* health = go.AddComponent<game::Health>();
    health->isPlayer = true;
    health->healthSlider = engine::Ref<engine::Slider>(bar);
    health->hitSpawn = engine::Ref<engine::GameObject>(hit);
    health->dmgTransform = engine::Ref<engine::GameObject>(anchor);
    auto* player = go.AddComponent<game::Player>();
    player->normalAgentSpeed = AvatarTemplates::kStageSpeed;
    player->rangeAttack = AvatarTemplates::kStageRange;
    player->timeBetweenAttacks = AvatarTemplates::kStageAttackSeconds;
    player->timeToReSpawn = AvatarTemplates::kRespawnSeconds;
    player->powerEffect = engine::Ref<engine::GameObject>(power);
    player->petPos = PetTemplates::AddRestSpots(go);
    go.AddComponent<game::PlayerSkill>();
    go.SetLayer(SkillTemplates::kAvatarLayer);
}

// The emoji bursts the hub's emoji buttons play over the avatar, in their order.
void HubEmojis(engine::GameObject& go, game::PlayerController& pc) {
    // The array's length sets the number of bursts, and its order is the order of listEmojies:
    // entry 0 is "Emoji1". A new colour therefore adds a burst at the end without moving the
    // others.
    static const glm::vec4 colors[] = {
        {1, 0.85f, 0.2f, 1}, {0.95f, 0.3f, 0.4f, 1}, {0.4f, 0.8f, 1, 1}, {0.6f, 0.95f, 0.4f, 1}};
    for (size_t i = 0; i < std::size(colors); ++i) {
        auto* fx = go.GetEngine().CreateGameObject("Emoji" + std::to_string(i + 1), &go);
        fx->GetTransform().localPosition = {0, 2.9f, 0};
        fx->GetTransform().SetEulerAngles({-90, 0, 0});
        auto* emitter = fx->AddComponent<engine::ParticleEmitter>();
        // Neither played on creation nor looped, so a burst stays silent until it is asked for and
        // then runs once.
        emitter->playOnAwake = false;
        emitter->loop = false;
        emitter->startColor = colors[i];
        emitter->startSize = 0.5f;
        pc.listEmojies.emplace_back(emitter);
    }
}

void BuildHub(engine::GameObject& go, int tier) {
    // Has to run first: the capsule switched off next and the "NameLabel" canvas looked up further
    // down are both made by it.
    BuildBody(go, tier);
    // The controller is the avatar's one collider here, so a trigger hears it once.
    go.GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
    go.AddComponent<engine::Animator>()->SetController(engine::AnimatorControllerLibrary::Get("Player"));
    // Takes over the exact shape of the disabled capsule, so the avatar keeps the same size in the
    // hub as on the stage.
    auto* cc = go.AddComponent<engine::CharacterController>();
    cc->center = {0, 1, 0};
    cc->radius = 0.45f;
    cc->height = 2;
    auto* pc = go.AddComponent<game::PlayerController>();
    pc->petPos = PetTemplates::AddRestSpots(go);
    // If the canvas is not found, both label references stay unset and the rest of the avatar is
    // still built.
    engine::GameObject* canvas = go.GetTransform().Find("NameLabel");
    if (auto* name = canvas ? canvas->GetTransform().Find("Text") : nullptr)
        pc->nameText = engine::Ref<engine::Label>(name->GetComponent<engine::Label>());
    if (canvas) {
        engine::Label* level =
            engine::UiFactory::CreateLabel(go.GetEngine(), "LevelText", canvas, "LEVEL 0", {300, 50});
        // Canvas pixels, not metres: 55 at a scale of 0.01 is 0.55 metres above the name, so about
        // 3.1 metres above the feet.
        level->GetTransform().localPosition = {0, 55, 0};
        level->color = {1, 0.9f, 0.3f, 1};
        level->alignment = engine::TextAnchor::MiddleCenter;
        pc->levelText = engine::Ref<engine::Label>(level);
    }
    HubEmojis(go, *pc);
}

}  // namespace

// The tier is captured by value because the builder runs after this call has returned. Tier 0
// gives "Player1".
engine::Template AvatarTemplates::Stage(int tier) {
    return {"Player" + std::to_string(tier + 1), [tier](engine::GameObject& go) { BuildStage(go, tier); }};
}

// Uses the same names as Stage, so a template's name tells the tier but not which of the two
// avatars it builds.
engine::Template AvatarTemplates::Hub(int tier) {
    return {"Player" + std::to_string(tier + 1), [tier](engine::GameObject& go) { BuildHub(go, tier); }};
}

engine::Template AvatarTemplates::Weapon(int tier) {
    return {"Weapon" + std::to_string(tier + 1), [tier](engine::GameObject& go) { BuildWeapon(go, tier); }};
}

void AvatarTemplates::AttachWeaponBuilders() {
    auto* cfg = game::ConfigManager::Existing();
    if (!cfg || !cfg->IsLoaded()) return;
    // Works on its own copy of the records; the builders take effect when the copy is handed back
    // through Apply at the end.
    game::ConfigRecords records = cfg->Records();
    auto& tiers = records.weapon.equimentInfors;
    for (size_t i = 0; i < tiers.size(); ++i) {
        const int tier = static_cast<int>(i);
        // Sets just the builder and leaves the configured name alone. The entry's index serves as
        // its tier, so the order of the weapon list decides each model's look.
        tiers[i].obj.build = [tier](engine::GameObject& go) { BuildWeapon(go, tier); };
    }
    cfg->Apply(std::move(records));
}

game::CharacterManager* AvatarTemplates::AddCharacterManager(engine::Engine& e, bool stage,
                                                             const std::vector<engine::GameObject*>& spots) {
    engine::GameObject* root = e.CreateGameObject("CharacterManager");
    engine::GameObject* spawnPos = e.CreateGameObject("SpawnPos");
    // The position is copied once, so the spots must already be in place when this is called. With
    // no spots the spawn point stays where it was created.
    if (!spots.empty()) spawnPos->GetTransform().SetPosition(spots.front()->GetTransform().GetPosition());
    // A child of the spawn point, so the camera anchor moves along whenever that point is moved.
    engine::GameObject* cam = e.CreateGameObject("FollowCamPos", spawnPos);
    auto* cm = root->AddComponent<game::CharacterManager>();
    // The index in playerLevel is the 0-based armor tier, which is why the templates are added in
    // ascending order.
    for (int t = 0; t < kTiers; ++t) cm->playerLevel.push_back(stage ? Stage(t) : Hub(t));
    for (engine::GameObject* s : spots) cm->spawnPosList.emplace_back(s);
    cm->spawnPos = engine::Ref<engine::GameObject>(spawnPos);
    cm->followCamPos = engine::Ref<engine::GameObject>(cam);
    return cm;
}

}  // namespace content

#include "content/scenes/PetTemplates.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/scenes/SkillTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/Cat.h"
#include "game/combat/Chicken.h"
#include "game/combat/Dragon.h"
#include "game/combat/Orca.h"
#include "game/combat/PetSave.h"
#include "game/combat/Pig.h"
#include "game/combat/Rabbit.h"
#include "game/combat/Raptor.h"
#include "game/combat/Unicorn.h"
#include "game/combat/Wolft.h"
#include "game/core/config/ConfigManager.h"

namespace content {

namespace {

using Shape = engine::PrimitiveShape;

// One shape of a pet's model, in the pet's own metres (forward is +z).
struct Part {
    const char* name;
    Shape shape;
    glm::vec3 at;
    glm::vec3 size;
    glm::vec4 color;
    glm::vec3 euler{0.0f};
};

// The values a pet fights with; the shop's texts follow them.
struct Tuning {
    double dmgPercent;
    int skillCooldown;
    float attackSeconds;
    float range = 2.2f;  // enemies crowd round the avatar: a pet bites from behind them
    float speed = 6.0f;
    float skillSeconds = 0;  // how long a boost lasts
};

struct Species {
    std::string name;
    Tuning tuning;
    std::vector<Part> parts;
    std::function<game::PetBase*(engine::GameObject&)> add;
};

constexpr glm::vec4 kEye{0.08f, 0.08f, 0.1f, 1};
// The parts are laid out at a cat's size; this makes a pet read at a glance beside the avatar.
constexpr float kModelScale = 1.6f;

glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1};
}

// Two dark eyes on a head centred at `head` with radius `r`.
void Eyes(std::vector<Part>& parts, glm::vec3 head, float r) {
    parts.push_back({"EyeL", Shape::Sphere, head + glm::vec3(-0.4f * r, 0.25f * r, 0.85f * r),
                     glm::vec3(0.3f * r), kEye});
    parts.push_back(
        {"EyeR", Shape::Sphere, head + glm::vec3(0.4f * r, 0.25f * r, 0.85f * r), glm::vec3(0.3f * r), kEye});
}

void Legs(std::vector<Part>& parts, float halfX, float halfZ, float height, glm::vec4 color) {
    const glm::vec3 size{0.1f, height, 0.1f};
    parts.push_back({"LegFL", Shape::Box, {-halfX, height / 2, halfZ}, size, color});
    parts.push_back({"LegFR", Shape::Box, {halfX, height / 2, halfZ}, size, color});
    parts.push_back({"LegBL", Shape::Box, {-halfX, height / 2, -halfZ}, size, color});
    parts.push_back({"LegBR", Shape::Box, {halfX, height / 2, -halfZ}, size, color});
}

std::vector<Part> CatParts() {
    const glm::vec4 fur = Rgb(0.98f, 0.6f, 0.2f);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.35f, 0}, {0.32f, 0.25f, 0.32f}, fur, {90, 0, 0}},
        {"Head", Shape::Sphere, {0, 0.55f, 0.3f}, {0.32f, 0.3f, 0.3f}, fur},
        {"EarL", Shape::Cone, {-0.1f, 0.74f, 0.3f}, {0.1f, 0.14f, 0.1f}, fur},
        {"EarR", Shape::Cone, {0.1f, 0.74f, 0.3f}, {0.1f, 0.14f, 0.1f}, fur},
        {"Tail", Shape::Box, {0, 0.55f, -0.38f}, {0.06f, 0.4f, 0.06f}, Rgb(0.8f, 0.42f, 0.1f), {-25, 0, 0}},
    };
    Eyes(p, {0, 0.55f, 0.3f}, 0.15f);
    Legs(p, 0.1f, 0.15f, 0.22f, fur);
    return p;
}

std::vector<Part> ChickenParts() {
    const glm::vec4 white = Rgb(0.97f, 0.97f, 0.93f);
    std::vector<Part> p = {
        {"Body", Shape::Sphere, {0, 0.35f, 0}, {0.42f, 0.4f, 0.48f}, white},
        {"Head", Shape::Sphere, {0, 0.65f, 0.14f}, {0.24f, 0.24f, 0.24f}, white},
        {"Comb", Shape::Box, {0, 0.8f, 0.14f}, {0.05f, 0.1f, 0.16f}, Rgb(0.9f, 0.12f, 0.12f)},
        {"Beak", Shape::Cone, {0, 0.64f, 0.3f}, {0.08f, 0.12f, 0.08f}, Rgb(1, 0.75f, 0.1f), {90, 0, 0}},
        {"WingL", Shape::Sphere, {-0.21f, 0.36f, 0}, {0.08f, 0.22f, 0.3f}, Rgb(0.88f, 0.88f, 0.84f)},
        {"WingR", Shape::Sphere, {0.21f, 0.36f, 0}, {0.08f, 0.22f, 0.3f}, Rgb(0.88f, 0.88f, 0.84f)},
        {"LegL", Shape::Box, {-0.08f, 0.08f, 0}, {0.04f, 0.16f, 0.04f}, Rgb(1, 0.75f, 0.1f)},
        {"LegR", Shape::Box, {0.08f, 0.08f, 0}, {0.04f, 0.16f, 0.04f}, Rgb(1, 0.75f, 0.1f)},
    };
    Eyes(p, {0, 0.65f, 0.14f}, 0.12f);
    return p;
}

std::vector<Part> PigParts() {
    const glm::vec4 pink = Rgb(1, 0.62f, 0.72f);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.36f, 0}, {0.44f, 0.3f, 0.44f}, pink, {90, 0, 0}},
        {"Head", Shape::Sphere, {0, 0.45f, 0.34f}, {0.34f, 0.32f, 0.3f}, pink},
        {"Snout",
         Shape::Cylinder,
         {0, 0.42f, 0.5f},
         {0.14f, 0.06f, 0.14f},
         Rgb(0.95f, 0.45f, 0.58f),
         {90, 0, 0}},
        {"EarL", Shape::Cone, {-0.12f, 0.62f, 0.3f}, {0.1f, 0.1f, 0.06f}, pink, {0, 0, 25}},
        {"EarR", Shape::Cone, {0.12f, 0.62f, 0.3f}, {0.1f, 0.1f, 0.06f}, pink, {0, 0, -25}},
    };
    Eyes(p, {0, 0.47f, 0.34f}, 0.16f);
    Legs(p, 0.14f, 0.16f, 0.2f, Rgb(0.95f, 0.5f, 0.62f));
    return p;
}

std::vector<Part> RabbitParts() {
    const glm::vec4 fur = Rgb(0.86f, 0.86f, 0.9f);
    std::vector<Part> p = {
        {"Body", Shape::Sphere, {0, 0.3f, 0}, {0.4f, 0.42f, 0.44f}, fur},
        {"Head", Shape::Sphere, {0, 0.6f, 0.14f}, {0.28f, 0.26f, 0.26f}, fur},
        {"EarL", Shape::Capsule, {-0.07f, 0.86f, 0.1f}, {0.07f, 0.32f, 0.05f}, fur, {0, 0, 10}},
        {"EarR", Shape::Capsule, {0.07f, 0.86f, 0.1f}, {0.07f, 0.32f, 0.05f}, fur, {0, 0, -10}},
        {"EarInL",
         Shape::Capsule,
         {-0.07f, 0.86f, 0.13f},
         {0.035f, 0.24f, 0.02f},
         Rgb(1, 0.65f, 0.75f),
         {0, 0, 10}},
        {"EarInR",
         Shape::Capsule,
         {0.07f, 0.86f, 0.13f},
         {0.035f, 0.24f, 0.02f},
         Rgb(1, 0.65f, 0.75f),
         {0, 0, -10}},
        {"Tail", Shape::Sphere, {0, 0.26f, -0.24f}, {0.14f, 0.14f, 0.14f}, Rgb(1, 1, 1)},
    };
    Eyes(p, {0, 0.6f, 0.14f}, 0.14f);
    return p;
}

std::vector<Part> OrcaParts() {
    const glm::vec4 black = Rgb(0.12f, 0.13f, 0.18f);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.36f, 0}, {0.36f, 0.42f, 0.34f}, black, {90, 0, 0}},
        {"Belly",
         Shape::Capsule,
         {0, 0.27f, 0.04f},
         {0.26f, 0.34f, 0.22f},
         Rgb(0.96f, 0.96f, 0.98f),
         {90, 0, 0}},
        {"Patch", Shape::Sphere, {0, 0.46f, 0.26f}, {0.2f, 0.08f, 0.12f}, Rgb(0.96f, 0.96f, 0.98f)},
        {"Fin", Shape::Cone, {0, 0.66f, -0.04f}, {0.08f, 0.3f, 0.18f}, black, {-15, 0, 0}},
        {"Fluke", Shape::Box, {0, 0.36f, -0.48f}, {0.36f, 0.05f, 0.12f}, black},
    };
    Eyes(p, {0, 0.43f, 0.3f}, 0.1f);
    return p;
}

std::vector<Part> UnicornParts() {
    const glm::vec4 white = Rgb(0.98f, 0.96f, 1);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.48f, 0}, {0.3f, 0.28f, 0.3f}, white, {90, 0, 0}},
        {"Neck", Shape::Box, {0, 0.66f, 0.22f}, {0.14f, 0.3f, 0.14f}, white, {30, 0, 0}},
        {"Head", Shape::Box, {0, 0.82f, 0.32f}, {0.16f, 0.16f, 0.26f}, white},
        {"Horn", Shape::Cone, {0, 1.0f, 0.38f}, {0.06f, 0.22f, 0.06f}, Rgb(1, 0.82f, 0.2f), {20, 0, 0}},
        {"Mane", Shape::Box, {0, 0.78f, 0.14f}, {0.05f, 0.28f, 0.12f}, Rgb(0.92f, 0.4f, 0.9f), {30, 0, 0}},
        {"Tail", Shape::Box, {0, 0.5f, -0.36f}, {0.06f, 0.3f, 0.08f}, Rgb(0.55f, 0.5f, 1), {-30, 0, 0}},
    };
    Eyes(p, {0, 0.84f, 0.38f}, 0.09f);
    Legs(p, 0.1f, 0.16f, 0.36f, Rgb(0.9f, 0.88f, 0.95f));
    return p;
}

std::vector<Part> RaptorParts() {
    // Sand-coloured with dark stripes, so it stands out on the stages' grass.
    const glm::vec4 sand = Rgb(0.85f, 0.68f, 0.38f);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.5f, 0}, {0.26f, 0.24f, 0.26f}, sand, {70, 0, 0}},
        {"Head", Shape::Box, {0, 0.78f, 0.22f}, {0.16f, 0.14f, 0.3f}, sand},
        {"Jaw", Shape::Box, {0, 0.7f, 0.26f}, {0.12f, 0.04f, 0.24f}, Rgb(0.95f, 0.9f, 0.7f)},
        {"Tail", Shape::Cone, {0, 0.5f, -0.4f}, {0.12f, 0.44f, 0.12f}, sand, {-100, 0, 0}},
        {"Stripe", Shape::Box, {0, 0.64f, -0.02f}, {0.05f, 0.04f, 0.3f}, Rgb(0.45f, 0.25f, 0.12f)},
        {"LegL", Shape::Box, {-0.1f, 0.18f, 0}, {0.08f, 0.36f, 0.08f}, Rgb(0.7f, 0.52f, 0.28f)},
        {"LegR", Shape::Box, {0.1f, 0.18f, 0}, {0.08f, 0.36f, 0.08f}, Rgb(0.7f, 0.52f, 0.28f)},
    };
    Eyes(p, {0, 0.8f, 0.24f}, 0.1f);
    return p;
}

std::vector<Part> WolftParts() {
    const glm::vec4 grey = Rgb(0.52f, 0.55f, 0.62f);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.42f, 0}, {0.3f, 0.3f, 0.3f}, grey, {90, 0, 0}},
        {"Head", Shape::Sphere, {0, 0.6f, 0.32f}, {0.28f, 0.26f, 0.28f}, grey},
        {"Muzzle", Shape::Box, {0, 0.55f, 0.48f}, {0.12f, 0.1f, 0.16f}, Rgb(0.85f, 0.86f, 0.9f)},
        {"EarL", Shape::Cone, {-0.09f, 0.78f, 0.3f}, {0.08f, 0.16f, 0.06f}, grey},
        {"EarR", Shape::Cone, {0.09f, 0.78f, 0.3f}, {0.08f, 0.16f, 0.06f}, grey},
        {"Tail", Shape::Capsule, {0, 0.48f, -0.4f}, {0.1f, 0.2f, 0.1f}, Rgb(0.4f, 0.42f, 0.5f), {-50, 0, 0}},
    };
    Eyes(p, {0, 0.62f, 0.32f}, 0.13f);
    Legs(p, 0.1f, 0.16f, 0.28f, Rgb(0.45f, 0.47f, 0.55f));
    return p;
}

std::vector<Part> DragonParts() {
    const glm::vec4 red = Rgb(0.85f, 0.18f, 0.15f);
    const glm::vec4 wing = Rgb(0.6f, 0.1f, 0.35f);
    std::vector<Part> p = {
        {"Body", Shape::Capsule, {0, 0.45f, 0}, {0.32f, 0.3f, 0.32f}, red, {80, 0, 0}},
        {"Belly", Shape::Capsule, {0, 0.4f, 0.06f}, {0.22f, 0.24f, 0.2f}, Rgb(1, 0.8f, 0.35f), {80, 0, 0}},
        {"Head", Shape::Box, {0, 0.7f, 0.3f}, {0.22f, 0.18f, 0.28f}, red},
        {"HornL",
         Shape::Cone,
         {-0.07f, 0.84f, 0.24f},
         {0.05f, 0.14f, 0.05f},
         Rgb(1, 0.9f, 0.7f),
         {-30, 0, 0}},
        {"HornR", Shape::Cone, {0.07f, 0.84f, 0.24f}, {0.05f, 0.14f, 0.05f}, Rgb(1, 0.9f, 0.7f), {-30, 0, 0}},
        {"WingL", Shape::Box, {-0.3f, 0.65f, -0.04f}, {0.4f, 0.03f, 0.26f}, wing, {0, 0, 25}},
        {"WingR", Shape::Box, {0.3f, 0.65f, -0.04f}, {0.4f, 0.03f, 0.26f}, wing, {0, 0, -25}},
        {"Tail", Shape::Cone, {0, 0.4f, -0.42f}, {0.12f, 0.4f, 0.12f}, red, {-100, 0, 0}},
    };
    Eyes(p, {0, 0.72f, 0.32f}, 0.12f);
    Legs(p, 0.12f, 0.12f, 0.22f, Rgb(0.7f, 0.14f, 0.12f));
    return p;
}

template <class T>
T* Add(engine::GameObject& go) {
    return go.AddComponent<T>();
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const glm::vec3& at = {}) {
    engine::GameObject* go = parent.GetEngine().CreateGameObject(name, &parent);
    go->GetTransform().localPosition = at;
    return *go;
}

void BuildModel(engine::GameObject& go, const std::vector<Part>& parts) {
    engine::GameObject& model = Child(go, "Model");
    model.GetTransform().localScale = glm::vec3(kModelScale);
    for (const Part& part : parts) {
        engine::GameObject& piece = Child(model, part.name, part.at);
        piece.GetTransform().localScale = part.size;
        piece.GetTransform().SetEulerAngles(part.euler);
        piece.AddComponent<engine::MeshRenderer>(part.shape, part.color);
    }
}

// A glow of particles around the pet while its skill runs, with a ring on the ground when `ring`.
engine::GameObject& Aura(engine::GameObject& go, const std::string& name, glm::vec4 color, bool ring = true) {
    engine::GameObject& fx = Child(go, name, {0, 0.2f, 0});
    fx.GetTransform().SetEulerAngles({-90, 0, 0});
    auto* p = fx.AddComponent<engine::ParticleEmitter>();
    p->startColor = color;
    p->endColor = {color.r, color.g, color.b, 0};
    p->emissionRate = 30;
    p->startSpeed = 1.2f;
    p->spreadAngle = 40;
    p->startSize = 0.2f;
    p->lifetime = 0.6f;
    p->additive = true;
    if (!ring) return fx;
    auto* r = Child(fx, "Ring").AddComponent<engine::MeshRenderer>(Shape::Ring, color);
    r->GetTransform().localScale = {1.2f, 1.2f, 1};
    r->GetTransform().SetEulerAngles({90, 0, 0});
    r->unlit = true;
    r->castShadows = false;
    return fx;
}

engine::GameObject& FireBreath(engine::GameObject& go) {
    engine::GameObject& fire = Child(go, "FireBlowEffect", {0, 0.6f, 0.4f});
    fire.SetLayer(SkillTemplates::kSkillLayer);
    engine::GameObject& look = Child(fire, "Flame", {0, 0, 1.1f});
    look.GetTransform().localScale = {0.9f, 2.2f, 0.9f};
    look.GetTransform().SetEulerAngles({-90, 0, 0});
    auto* r = look.AddComponent<engine::MeshRenderer>(Shape::Cone, glm::vec4(1, 0.5f, 0.1f, 0.6f));
    r->unlit = true;
    r->castShadows = false;
    auto* col = fire.AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    col->size = {1.2f, 1.2f, 2.4f};
    col->center = {0, 0, 1.2f};
    col->SetEnabled(false);
    auto* breath = fire.AddComponent<game::FireDragon>();
    breath->dmgPercent = 0.5f;
    fire.SetActive(false);
    return fire;
}

const std::vector<Species>& AllSpecies() {
    static const std::vector<Species> species = {
        {"PetCat", {30, 10, 1.0f}, CatParts(), Add<game::Cat>},
        {"PetChicken", {35, 10, 0.83f}, ChickenParts(), Add<game::Chicken>},
        {"PetPig", {45, 10, 1.0f}, PigParts(), Add<game::Pig>},
        {"PetRabbit", {50, 10, 0.67f}, RabbitParts(), Add<game::Rabbit>},
        {"PetOrca", {65, 10, 0.83f}, OrcaParts(), Add<game::Orca>},
        {"PetUnicorn",
         {60, 15, 0.83f},
         UnicornParts(),
         [](engine::GameObject& go) {
             auto* u = go.AddComponent<game::Unicorn>();
             engine::GameObject& fx = Aura(go, "EffectHeal", {0.4f, 1, 0.5f, 1}, false);
             auto* emitter = fx.GetComponent<engine::ParticleEmitter>();
             emitter->playOnAwake = false;
             emitter->loop = false;
             u->effectHeal = engine::Ref<engine::ParticleEmitter>(emitter);
             return u;
         }},
        {"PetRaptor",
         {80, 20, 0.625f, 2.2f, 6.0f, 5},
         RaptorParts(),
         [](engine::GameObject& go) {
             auto* r = go.AddComponent<game::Raptor>();
             engine::GameObject& fx = Aura(go, "EffectX2AtkSpeed", {0.3f, 0.8f, 1, 1});
             fx.SetActive(false);
             r->effect = engine::Ref<engine::GameObject>(&fx);
             return r;
         }},
        {"PetWolft",
         {100, 20, 0.77f, 2.2f, 6.0f, 5},
         WolftParts(),
         [](engine::GameObject& go) {
             auto* w = go.AddComponent<game::Wolft>();
             engine::GameObject& fx = Aura(go, "EffectX2Dmg", {1, 0.3f, 0.2f, 1});
             fx.SetActive(false);
             w->effect = engine::Ref<engine::GameObject>(&fx);
             return w;
         }},
        {"PetDragon",
         {120, 12, 1.0f},
         DragonParts(),
         [](engine::GameObject& go) {
             auto* d = go.AddComponent<game::Dragon>();
             d->fireBlowEffect =
                 engine::Ref<game::FireDragon>(FireBreath(go).GetComponent<game::FireDragon>());
             return d;
         }},
    };
    return species;
}

void BuildPet(engine::GameObject& go, const Species& s) {
    go.SetLayer(SkillTemplates::kAvatarLayer);
    BuildModel(go, s.parts);
    auto* agent = go.AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.35f;
    agent->height = 1.2f;
    agent->stoppingDistance = 0.05f;
    agent->speed = s.tuning.speed;
    // The pet's own volume, for the hub's gym places.
    auto* col = go.AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    col->radius = 0.5f;
    col->center = {0, 0.6f, 0};
    go.AddComponent<engine::Animator>()->SetController(
        engine::AnimatorControllerLibrary::Get(PetTemplates::kController));
    game::PetBase* pet = s.add(go);
    pet->dmgPercent = s.tuning.dmgPercent;
    pet->skillCooldown = s.tuning.skillCooldown;
    pet->timeBetweenAttacks = s.tuning.attackSeconds;
    pet->newTimeBetweenAttack = s.tuning.attackSeconds;
    pet->rangeAttack = s.tuning.range;
    pet->normalAgentSpeed = s.tuning.speed;
    if (auto* boost = dynamic_cast<game::PetBoostSkill*>(pet))
        boost->timeSkillMaintain = s.tuning.skillSeconds;
}

const Species* Find(const std::string& name) {
    for (const Species& s : AllSpecies())
        if (s.name == name) return &s;
    return nullptr;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

void Bush(engine::GameObject& root) {
    const glm::vec4 leaf = Rgb(0.2f, 0.55f, 0.22f);
    const glm::vec3 blobs[] = {{-0.45f, 0.4f, 0}, {0.45f, 0.4f, 0.05f}, {0, 0.55f, -0.3f}, {0, 0.35f, 0.35f}};
    engine::GameObject& bush = Child(root, "Bush");
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject& b = Child(bush, "Leaves" + std::to_string(i), blobs[i]);
        b.GetTransform().localScale = glm::vec3(1.1f);
        b.AddComponent<engine::MeshRenderer>(Shape::Sphere, i % 2 ? leaf : Rgb(0.25f, 0.62f, 0.26f));
    }
}

engine::GameObject& Mark(engine::GameObject& parent, const std::string& name, glm::vec4 color, Shape shape) {
    engine::GameObject& mark = Child(parent, name, {0, 1.1f, 0});
    mark.GetTransform().localScale = {0.22f, 0.3f, 0.22f};
    auto* r = mark.AddComponent<engine::MeshRenderer>(shape, color);
    r->unlit = true;
    r->castShadows = false;
    return mark;
}

}  // namespace

engine::Template PetTemplates::Pet(const std::string& name) {
    const Species* s = Find(name);
    if (!s) return {name, {}};
    return {name, [s](engine::GameObject& go) { BuildPet(go, *s); }};
}

const std::vector<std::string>& PetTemplates::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Species& s : AllSpecies()) n.push_back(s.name);
        return n;
    }();
    return names;
}

void PetTemplates::AttachPetBuilders() {
    auto* cfg = game::ConfigManager::Existing();
    if (!cfg || !cfg->IsLoaded()) return;
    game::ConfigRecords records = cfg->Records();
    for (auto& pet : records.petConfig) pet.petTemplates = Pet(pet.petTemplates.name);
    cfg->Apply(std::move(records));
}

bool PetTemplates::CheckContent(engine::Engine& engine, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    auto& library = engine.GetSystem<engine::AnimatorControllerLibrary>();
    const std::string file = std::string(kController) + ".json";
    if (!library.Find(kController)) {
        std::ifstream in(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "anim" / file);
        try {
            if (in) library.Add(engine::AnimatorController::FromJson(nlohmann::json::parse(in), file));
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    library.RequireEvents(kController, {"OnEndAttack"}, "the pets", errors);
    if (auto* cfg = game::ConfigManager::Existing())
        for (const auto& pet : cfg->petConfig)
            if (!Find(pet.petTemplates.name))
                errors.push_back("pets.json: petConfig[" + std::to_string(pet.index) +
                                 "].petTemplates: no pet \"" + pet.petTemplates.name +
                                 "\" is built by the game (" + Joined(Names()) + ")");
    return errors.size() == before;
}

std::vector<engine::Ref<engine::GameObject>> PetTemplates::AddRestSpots(engine::GameObject& avatar) {
    return {engine::Ref<engine::GameObject>(&Child(avatar, "PetPos1", {-kRestSide, 0, kRestForward})),
            engine::Ref<engine::GameObject>(&Child(avatar, "PetPos2", {kRestSide, 0, kRestForward}))};
}

engine::GameObject* PetTemplates::AddRescuePet(engine::Engine& e, const glm::vec3& at) {
    engine::GameObject* root = e.CreateGameObject("PetSave");
    root->GetTransform().SetPosition(at);
    Bush(*root);
    engine::GameObject& pet = Child(*root, "RescuePet");
    BuildModel(pet, CatParts());
    auto* animator = pet.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorControllerLibrary::Get(kController));
    auto* save = pet.AddComponent<game::PetSave>();
    save->bush = engine::Ref<engine::GameObject>(root->GetTransform().Find("Bush"));
    save->animator = engine::Ref<engine::Animator>(animator);
    engine::GameObject& icon = Mark(pet, "LocationIcon", {1, 0.85f, 0.15f, 1}, Shape::Cone);
    icon.GetTransform().localPosition = {0, 1.5f, 0};
    icon.GetTransform().SetEulerAngles({180, 0, 0});
    icon.SetActive(false);
    save->locationIcon = engine::Ref<engine::GameObject>(&icon);
    save->scare = engine::Ref<engine::GameObject>(&Mark(pet, "Scare", {1, 0.25f, 0.2f, 1}, Shape::Box));
    save->emoji = engine::Ref<engine::GameObject>(&Mark(pet, "Emoji", {1, 0.45f, 0.75f, 1}, Shape::Sphere));
    return root;
}

}  // namespace content

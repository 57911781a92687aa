/*
 * Builds the stage's enemies and bosses, their health bars and the floating numbers from
 * primitives and UI parts. BuildFighter does the shared work for both kinds of fighter, sizing the
 * body from the look's scale, and the Enemy and Boss templates add what differs. The templates
 * keep their own copy of the look and create objects when their builder is called.
 * AttachNumberBuilders and EnsureControllers prepare shared data instead: the first rewrites the
 * number templates in the loaded configuration, the second fills the animator library that
 * BuildFighter reads.
 */
#include "content/scenes/FighterTemplates.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorControllerError.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/Boss.h"
#include "game/combat/Enemy.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/TextDamage.h"

namespace content {

namespace {

constexpr float kCanvasScale = 0.01f;  // canvas pixels to metres

// Scales the three colour channels and keeps alpha, so a darker body does not turn transparent.
glm::vec4 Darker(glm::vec4 c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// The 120 by 16 pixel slider becomes 1.2 by 0.16 metres at the canvas scale. The size is fixed, so
// a larger fighter gets a higher bar but not a wider one.
engine::Slider* HealthBar(engine::GameObject& go, float height, glm::vec4 fillColor) {
    engine::Engine& e = go.GetEngine();
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(e, "HealthBar", &go, 0, engine::RenderMode::WorldSpace);
    engine::Transform& t = canvas->GetTransform();
    t.localPosition = {0, height, 0};
    t.localScale = glm::vec3(kCanvasScale);
    engine::Slider* s = engine::UiFactory::CreateSlider(e, "Slider", &canvas->GetGameObject(), {120, 16});
    // For display only: the player cannot drag it, and it starts full without notifying listeners
    // of a change. The handle is hidden below for the same reason.
    s->interactable = false;
    s->SetValueWithoutNotify(1);
    if (auto* bg = s->GetGameObject().GetComponent<engine::Image>()) bg->color = {0.1f, 0.1f, 0.1f, 0.85f};
    if (auto* fill = s->fillRect.Get())
        if (auto* img = fill->GetGameObject().GetComponent<engine::Image>()) img->color = fillColor;
    if (auto* handle = s->handleRect.Get()) handle->GetGameObject().SetActive(false);
    return s;
}

// Root components and children shared by enemies and bosses; `T` is the fighter's component.
template <class T>
T* BuildFighter(engine::GameObject& go, const FighterLook& look, glm::vec4 barColor) {
    engine::Engine& e = go.GetEngine();
    // One factor sizes the whole fighter, whose origin is at its feet. With a scale of 1.5 the
    // collider is 3 metres tall around a centre at 1.5, the bar hangs at 3.375 and the damage
    // anchor at 3.75.
    const float s = look.scale;
    // The model's own renderer is the body, so hiding the model hides the weapon with it.
    engine::GameObject* model = e.CreateGameObject("Model", &go);
    model->GetTransform().localPosition = {0, s, 0};
    model->GetTransform().localScale = {0.8f * s, s, 0.8f * s};
    model->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Capsule, look.bodyColor);
    engine::GameObject* weapon = e.CreateGameObject("Weapon", model);
    // Measured in the model's scaled space: at scale 1 the sideways 0.6 becomes 0.48 metres,
    // because the model is 0.8 wide.
    weapon->GetTransform().localPosition = {0.6f, 0.1f, 0.5f};
    weapon->GetTransform().localScale = {0.15f, 0.15f, 1.1f};
    weapon->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Box, look.weaponColor);
    // Sits at the middle of the body. The Enemy builder looks it up by the name "Head", so the
    // name must stay the same in both places.
    engine::GameObject* pivot = e.CreateGameObject("Head", &go);
    pivot->GetTransform().localPosition = {0, s, 0};
    engine::GameObject* hit = e.CreateGameObject("HitSpawn", &go);
    hit->GetTransform().localPosition = {0, s, 0.3f * s};
    engine::GameObject* anchor = e.CreateGameObject("DmgAnchor", &go);
    anchor->GetTransform().localPosition = {0, 2.5f * s, 0};
    engine::Slider* bar = HealthBar(go, 2.25f * s, barColor);

    auto* animator = go.AddComponent<engine::Animator>();
    // Looked up by name when the fighter is built, so controllers that come from files should be
    // loaded through EnsureControllers beforehand.
    animator->SetController(engine::AnimatorControllerLibrary::Get(look.controller));
    auto* agent = go.AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.45f * s;
    agent->height = 2 * s;
    agent->stoppingDistance = 0.2f;
    auto* body = go.AddComponent<engine::Rigidbody>();
    // Physics neither pushes the fighter nor pulls it down; its movement is left to the other
    // components.
    body->isKinematic = true;
    body->useGravity = false;
    auto* col = go.AddComponent<engine::CapsuleCollider>();
    col->center = {0, s, 0};
    col->radius = 0.45f * s;
    col->height = 2 * s;
    auto* health = go.AddComponent<game::Health>();
    health->healthSlider = engine::Ref<engine::Slider>(bar);
    health->hitSpawn = engine::Ref<engine::GameObject>(hit);
    health->dmgTransform = engine::Ref<engine::GameObject>(anchor);
    health->hitMat = {1, 1, 1, 1};
    // T can be any component that has the four fields set below; Enemy and Boss are the two used
    // here.
    T* fighter = go.AddComponent<T>();
    fighter->normalAgentSpeed = look.speed;
    fighter->rangeAttack = look.rangeAttack;
    fighter->timeBetweenAttacks = look.timeBetweenAttacks;
    fighter->timeToDeactive = look.timeToDeactive;
    (void)pivot;
    return fighter;
}

}  // namespace

engine::Template FighterTemplates::Enemy(const FighterLook& look) {
    // The look is captured by value, so the template stays valid after the caller's look is gone.
    return {look.name, [look](engine::GameObject& go) {
                auto* enemy = BuildFighter<game::Enemy>(go, look, {0.86f, 0.2f, 0.2f, 1});
                enemy->head = engine::Ref<engine::GameObject>(go.GetTransform().Find("Head"));
                enemy->col = engine::Ref<engine::Collider>(go.GetComponent<engine::Collider>());
                enemy->forceTime = look.forceTime;
                enemy->SetPercentDropGem(look.percentDropGem);
            }};
}

engine::Template FighterTemplates::Boss(const FighterLook& look) {
    return {look.name, [look](engine::GameObject& go) {
                FighterLook dark = look;
                // Darkens a copy, leaving the captured look as it was, so building the same boss
                // again does not darken it further. A channel of 0.5 becomes 0.4; the weapon keeps
                // its colour.
                dark.bodyColor = Darker(look.bodyColor, 0.8f);
                auto* boss = BuildFighter<game::Boss>(go, dark, {0.95f, 0.55f, 0.1f, 1});
                boss->bossCollider = engine::Ref<engine::Collider>(go.GetComponent<engine::Collider>());
                if (auto* h = go.GetComponent<game::Health>()) h->isBossHealth = true;
                // The boss component starts switched off, and whatever brings the boss into the
                // fight has to enable it.
                boss->SetEnabled(false);
            }};
}

engine::Slider* FighterTemplates::HealthBar(engine::GameObject& go, float height, glm::vec4 fillColor) {
    // The qualifier is needed: a plain HealthBar here would find this member function first and
    // call itself without end.
    return content::HealthBar(go, height, fillColor);
}

engine::Template FighterTemplates::Number(const std::string& name, glm::vec4 color) {
    return {name, [color](engine::GameObject& go) {
                engine::Engine& e = go.GetEngine();
                // The canvas sits on the root itself, which makes the label its first child. The
                // root's scale turns the 300 by 80 pixel label into 3 by 0.8 metres.
                auto* canvas = go.AddComponent<engine::Canvas>();
                canvas->renderMode = engine::RenderMode::WorldSpace;
                go.GetTransform().localScale = glm::vec3(kCanvasScale);
                engine::Label* label = engine::UiFactory::CreateLabel(e, "Text", &go, "", {300, 80});
                label->color = color;
                auto* td = go.AddComponent<game::TextDamage>();
                td->txt = engine::Ref<engine::Label>(label);
            }};
}

void FighterTemplates::AttachNumberBuilders() {
    auto* cfg = game::ConfigManager::Existing();
    // Without a loaded configuration there are no template names to keep, so nothing is changed.
    if (!cfg || !cfg->IsLoaded()) return;
    game::ConfigRecords records = cfg->Records();
    auto& t = records.templatesConfig;
    // Replaces the whole template but passes its configured name on, so lookups by name still
    // match. The colours tell the kinds apart: white for hits, yellow for criticals, pale blue for
    // pets and green for heals.
    t.takeDmgTemplates = Number(t.takeDmgTemplates.name, {1, 1, 1, 1});
    t.takeCriticalDmgTemplates = Number(t.takeCriticalDmgTemplates.name, {1, 0.85f, 0.2f, 1});
    t.takeDmgPetTemplates = Number(t.takeDmgPetTemplates.name, {0.6f, 0.9f, 1, 1});
    t.healTemplates = Number(t.healTemplates.name, {0.4f, 1, 0.4f, 1});
    cfg->Apply(std::move(records));
}

void FighterTemplates::EnsureControllers(engine::Engine& engine, const StageConfig& config,
                                         std::vector<std::string>& errors) {
    auto& library = engine.GetSystem<engine::AnimatorControllerLibrary>();
    auto ensure = [&](const std::string& name) {
        // A controller already in the library wins over the file, and a name shared by several
        // fighters is not loaded again once it has been added.
        if (library.Find(name)) return;
        const std::string file = name + ".json";
        std::ifstream in(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "anim" / file);
        if (!in) return;  // reported by the event check as a missing controller
        // A malformed file or a rejected controller ends up as a message in errors, and the loop
        // goes on to the remaining fighters.
        try {
            library.Add(engine::AnimatorController::FromJson(nlohmann::json::parse(in), file));
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    };
    for (const auto& f : config.enemies) ensure(f.controller);
    for (const auto& f : config.bosses) ensure(f.controller);
}

}  // namespace content

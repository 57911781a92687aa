#include "content/scenes/SkillTemplates.h"

#include <functional>
#include <map>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/ChaosWind.h"
#include "game/combat/Earthquake.h"
#include "game/combat/FireBuff.h"
#include "game/combat/FireDamage.h"
#include "game/combat/IceSkill.h"
#include "game/combat/Laser.h"
#include "game/combat/Meteor.h"
#include "game/combat/MeteorSpawn.h"
#include "game/combat/RushStab.h"
#include "game/combat/Shield.h"
#include "game/combat/SkillCollisionHandle.h"
#include "game/combat/SpikeShield.h"
#include "game/combat/SwordSlashSkill.h"
#include "game/combat/SwordTonardoSkill.h"
#include "game/combat/Tonardo.h"
#include "game/combat/WildSlice.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/AutoDestroy.h"

namespace content {

namespace {

using Builder = std::function<void(engine::GameObject&)>;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const glm::vec3& at = {}) {
    engine::GameObject* go = parent.GetEngine().CreateGameObject(name, &parent);
    go->SetLayer(SkillTemplates::kSkillLayer);
    go->GetTransform().localPosition = at;
    return *go;
}

// Flat shapes sit this far above the ground, so the ground never shows through them.
constexpr float kAboveGround = 0.04f;

// The translucent shape that shows where a volume hits.
void Shape(engine::GameObject& go, engine::PrimitiveShape shape, const glm::vec3& scale, glm::vec4 color) {
    engine::GameObject& look = Child(go, "Look", {0, kAboveGround, 0});
    look.GetTransform().localScale = scale;
    auto* r = look.AddComponent<engine::MeshRenderer>(shape, color);
    r->unlit = true;
    r->castShadows = false;
}

engine::ParticleEmitter* Sparks(engine::GameObject& go, glm::vec4 color, float rate, float speed,
                                float spread) {
    auto* p = Child(go, "Particles").AddComponent<engine::ParticleEmitter>();
    p->startColor = color;
    p->endColor = {color.r, color.g, color.b, 0};
    p->emissionRate = rate;
    p->startSpeed = speed;
    p->spreadAngle = spread;
    p->startSize = 0.35f;
    p->lifetime = 0.7f;
    p->additive = true;
    return p;
}

engine::SphereCollider* SphereVolume(engine::GameObject& go, float radius,
                                     const glm::vec3& center = {0, 1, 0}) {
    auto* c = go.AddComponent<engine::SphereCollider>();
    c->isTrigger = true;
    c->radius = radius;
    c->center = center;
    return c;
}

engine::BoxCollider* BoxVolume(engine::GameObject& go, const glm::vec3& size, const glm::vec3& center) {
    auto* c = go.AddComponent<engine::BoxCollider>();
    c->isTrigger = true;
    c->size = size;
    c->center = center;
    return c;
}

// A clip of the run's sound bank; none when the bank has no such clip.
engine::AudioClipPtr Clip(engine::GameObject& go, const std::string& name) {
    return go.GetEngine().GetSystem<engine::AudioClipBank>().Find(name);
}

template <class T>
T& Effect(engine::GameObject& go, double damage, float duration, float stopTime = 1.0f) {
    go.SetLayer(SkillTemplates::kSkillLayer);
    auto* fx = go.AddComponent<T>();
    fx->damage = damage;
    fx->Duration = duration;
    fx->StopTime = stopTime;
    return *fx;
}

void RushStabFx(engine::GameObject& go) {
    BoxVolume(go, {1.6f, 2, 3}, {0, 1, 1.2f});
    Shape(go, engine::PrimitiveShape::Box, {1.2f, 0.4f, 3}, {0.5f, 0.9f, 1, 0.45f});
    Sparks(go, {0.6f, 0.95f, 1, 1}, 60, 4, 20);
    Effect<game::RushStab>(go, 1.5, 0.6f, 0.4f).templateOffset = {0, 0, 0.5f};
}

void EarthquakeFx(engine::GameObject& go) {
    SphereVolume(go, 4.5f, {0, 0, 0})->SetEnabled(false);
    Shape(go, engine::PrimitiveShape::Ring, {9, 1, 9}, {0.85f, 0.55f, 0.25f, 0.6f});
    Sparks(go, {0.8f, 0.6f, 0.35f, 1}, 120, 6, 80)->bursts = {{0, 40}};
    Effect<game::Earthquake>(go, 2.5, 1.2f);
}

void ChaosWindFx(engine::GameObject& go) {
    SphereVolume(go, 2.0f, {0, 1, 0});
    Shape(go, engine::PrimitiveShape::Cylinder, {4, 0.3f, 4}, {0.7f, 0.85f, 1, 0.35f});
    Sparks(go, {0.85f, 0.95f, 1, 1}, 90, 9, 10);
    Effect<game::ChaosWind>(go, 1.7, 0.8f);
}

void TonardoFx(engine::GameObject& go) {
    SphereVolume(go, 1.6f, {0, 1.5f, 0});
    Shape(go, engine::PrimitiveShape::Cone, {2.4f, 3.5f, 2.4f}, {0.75f, 0.8f, 0.9f, 0.45f});
    Sparks(go, {0.9f, 0.9f, 0.95f, 1}, 80, 3, 120);
    auto& fx = Effect<game::Tonardo>(go, 2.8, 2.5f);
    fx.speedMove = 5;
    fx.pullForce = 3;
}

void SwordSlashFx(engine::GameObject& go) {
    BoxVolume(go, {5, 2, 3.5f}, {0, 1, 1.8f});
    Shape(go, engine::PrimitiveShape::Ring, {5, 1, 5}, {1, 0.95f, 0.6f, 0.5f});
    auto& fx = Effect<game::SwordSlashSkill>(go, 2.0, 1.2f);
    fx.dmgSkill = {{0.25f, false, 0, 0}, {0.25f, false, 0, 0}, {0.3f, true, 2, 0.3f}};
}

void SwordFx(engine::GameObject& go) {
    go.SetLayer(SkillTemplates::kSkillLayer);
    auto* blade = go.AddComponent<engine::BoxCollider>();
    blade->isTrigger = true;
    blade->size = {0.3f, 1.2f, 1.4f};
    blade->center = {0, 1, 0};
    Shape(go, engine::PrimitiveShape::Box, {0.12f, 0.2f, 1.4f}, {0.85f, 0.9f, 1, 0.9f});
}

void SwordRingFx(engine::GameObject& go) {
    engine::GameObject& pivot = Child(go, "Pivot", {0, 1, 0});
    Shape(go, engine::PrimitiveShape::Ring, {4.4f, 1, 4.4f}, {0.8f, 0.85f, 1, 0.3f});
    auto& fx = Effect<game::SwordTonardoSkill>(go, 0.6, 4.0f, 0.5f);
    fx._transformRotate = engine::Ref<engine::GameObject>(&pivot);
    fx._templateSword = {"TornadoSword", SwordFx};
    fx._quantitySword = 6;
    fx._radius = 2.0f;
}

void ShieldFx(engine::GameObject& go) {
    SphereVolume(go, 1.6f);
    Shape(go, engine::PrimitiveShape::Sphere, {3.2f, 3.2f, 3.2f}, {0.4f, 0.7f, 1, 0.3f});
    Effect<game::Shield>(go, 0.8, 4.0f, 0.2f);
}

void SpikeShieldFx(engine::GameObject& go) {
    SphereVolume(go, 2.2f);
    Shape(go, engine::PrimitiveShape::Sphere, {4.4f, 4.4f, 4.4f}, {1, 0.5f, 0.3f, 0.3f});
    Sparks(go, {1, 0.6f, 0.3f, 1}, 50, 5, 180);
    auto& fx = Effect<game::SpikeShield>(go, 0.5, 6.0f, 0.2f);
    fx.dmgFrequence = 0.5f;
    fx.timeToActive = 0.5f;
}

void MeteorFx(engine::GameObject& go) {
    SphereVolume(go, 3.5f, {0, 0.5f, 0})->SetEnabled(false);
    Shape(go, engine::PrimitiveShape::Ring, {7, 1, 7}, {1, 0.4f, 0.1f, 0.55f});
    engine::GameObject& rock = Child(go, "Rock", {0, 6, 0});
    rock.GetTransform().localScale = glm::vec3(1.4f);
    rock.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Sphere, glm::vec4(0.55f, 0.25f, 0.1f, 1));
    // The blast of the impact, as the rock reaches the ground.
    Sparks(go, {1, 0.5f, 0.1f, 1}, 70, 5, 60)->bursts = {{0.75f, 60}};
    Effect<game::Meteor>(go, 3.0, 1.5f);
}

void FallingMeteor(engine::GameObject& go) {
    go.SetLayer(SkillTemplates::kSkillLayer);
    go.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Sphere, glm::vec4(0.5f, 0.3f, 0.2f, 1));
    auto* rb = go.AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    auto* c = go.AddComponent<engine::SphereCollider>();
    c->isTrigger = true;
    c->radius = 0.5f;
    auto* trail = go.AddComponent<engine::TrailRenderer>();
    trail->startColor = {1, 0.6f, 0.2f, 1};
    trail->endColor = {1, 0.3f, 0.1f, 0};
    go.AddComponent<engine::AudioSource>();
    go.AddComponent<game::SkillCollisionHandle>();
}

void MeteorShowerFx(engine::GameObject& go) {
    Shape(go, engine::PrimitiveShape::Ring, {12, 1, 12}, {1, 0.45f, 0.15f, 0.35f});
    auto* explosion = Sparks(go, {1, 0.55f, 0.15f, 1}, 0, 6, 70);
    auto* shrapnel = Sparks(go, {0.5f, 0.35f, 0.3f, 1}, 0, 9, 90);
    explosion->loop = shrapnel->loop = false;
    auto& fx = Effect<game::MeteorSpawn>(go, 1.0, 3.0f, 4.0f);
    fx.MeteorTemplate = {"Meteor", FallingMeteor};
    fx.MeteorExplosionParticleSystem = engine::Ref<engine::ParticleEmitter>(explosion);
    fx.MeteorShrapnelParticleSystem = engine::Ref<engine::ParticleEmitter>(shrapnel);
    fx.MeteorMaterials = {{0.5f, 0.3f, 0.2f, 1}, {0.4f, 0.35f, 0.3f, 1}, {0.6f, 0.25f, 0.1f, 1}};
    fx.DestinationRadius = 6;
    if (auto clip = Clip(go, "sfx_sky_fall")) fx.EmissionSounds = {clip};
}

void LaserFx(engine::GameObject& go) {
    auto* beam = BoxVolume(go, {0.8f, 0.8f, 12}, {0, 1, 6});
    beam->SetEnabled(false);
    engine::GameObject& look = Child(go, "Beam", {0, 1, 6});
    look.GetTransform().localScale = {0.35f, 12, 0.35f};
    auto* r = look.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Cylinder,
                                                      glm::vec4(1, 0.2f, 0.3f, 0.7f));
    r->unlit = true;
    r->castShadows = false;
    look.GetTransform().SetEulerAngles({90, 0, 0});
    Effect<game::Laser>(go, 2.0, 2.45f, 0.3f);
}

void FireBuffFx(engine::GameObject& go) {
    SphereVolume(go, 3.5f, {0, 0.5f, 0});
    Shape(go, engine::PrimitiveShape::Cylinder, {7, 0.1f, 7}, {1, 0.35f, 0.1f, 0.45f});
    // The flare as the charge-up ends, once in the buff's life.
    auto* flames = Sparks(go, {1, 0.5f, 0.1f, 1}, 100, 3, 30);
    flames->duration = 4;
    flames->bursts = {{1.0f, 50}};
    auto* voice = go.AddComponent<engine::AudioSource>();
    auto& fx = Effect<game::FireBuff>(go, 2.0, 4.0f);
    fx.audioSource = engine::Ref<engine::AudioSource>(voice);
    fx.hollyCalling = Clip(go, "sfx_magic_shield");
    fx.hollyExplo = Clip(go, "sfx_sky_fall");
}

void FireDamageFx(engine::GameObject& go) {
    SphereVolume(go, 2.5f, {0, 0.5f, 0});
    Shape(go, engine::PrimitiveShape::Cylinder, {5, 0.1f, 5}, {1, 0.45f, 0.1f, 0.4f});
    Effect<game::FireDamage>(go, 1.0, 3.0f).pos = {0, 0, 2};
}

void IceFx(engine::GameObject& go) {
    BoxVolume(go, {4, 2, 4}, {0, 1, 2});
    Shape(go, engine::PrimitiveShape::Box, {3, 1.5f, 3}, {0.6f, 0.9f, 1, 0.45f});
    Sparks(go, {0.8f, 0.95f, 1, 1}, 60, 2, 60);
    Effect<game::IceSkill>(go, 2.0, 1.5f);
}

void WildSliceFx(engine::GameObject& go) {
    SphereVolume(go, 0.5f, {0, 0, 0});
    Shape(go, engine::PrimitiveShape::Ring, {6, 1, 6}, {1, 1, 1, 0.4f});
    Effect<game::WildSlice>(go, 2.0, 1.0f).maxScale = 6;
}

void ChargeFx(engine::GameObject& go, glm::vec4 color) {
    Sparks(go, color, 80, 2, 180);
    auto* gone = go.AddComponent<game::AutoDestroy>();
    gone->timeOut = 0.6f;
    gone->typeDestroy = game::TypeDestroy::Destroy;
}

const std::map<std::string, Builder>& Builders() {
    static const std::map<std::string, Builder> builders = {
        {"SkillRushStab", RushStabFx},
        {"SkillEarthquake", EarthquakeFx},
        {"SkillChaosWind", ChaosWindFx},
        {"SkillTonardo", TonardoFx},
        {"SkillSwordSlashSkill", SwordSlashFx},
        {"SkillSwordTonardoSkill", SwordRingFx},
        {"SkillShield", ShieldFx},
        {"SkillSpikeShield", SpikeShieldFx},
        {"SkillMeteor", MeteorFx},
        {"SkillMeteorSpawn", MeteorShowerFx},
        {"SkillLaser", LaserFx},
        {"SkillFireBuff", FireBuffFx},
        {"SkillFireDamage", FireDamageFx},
        {"SkillIceSkill", IceFx},
        {"SkillWildSlice", WildSliceFx},
        {"FxChargeSlam",
         [](engine::GameObject& go) {
             ChargeFx(go, {1, 0.8f, 0.3f, 1});
         }},
        {"FxChargeShield",
         [](engine::GameObject& go) {
             ChargeFx(go, {0.4f, 0.7f, 1, 1});
         }},
    };
    return builders;
}

}  // namespace

engine::Template SkillTemplates::Effect(const std::string& name) {
    auto it = Builders().find(name);
    return {name, it == Builders().end() ? Builder{} : it->second};
}

void SkillTemplates::AttachSkillBuilders() {
    auto* cfg = game::ConfigManager::Existing();
    if (!cfg || !cfg->IsLoaded()) return;
    game::ConfigRecords records = cfg->Records();
    for (auto& slot : records.skillConfig)
        for (auto& level : slot.skill) {
            if (!level.effectTemplates.name.empty())
                level.effectTemplates = Effect(level.effectTemplates.name);
            if (!level.bonuseffect.name.empty()) level.bonuseffect = Effect(level.bonuseffect.name);
        }
    cfg->Apply(std::move(records));
}

void SkillTemplates::SetLayers(engine::Engine& engine) {
    auto& physics = engine.GetSystem<engine::Physics>();
    physics.IgnoreLayerCollision(kSkillLayer, kSkillLayer);
    physics.IgnoreLayerCollision(kSkillLayer, kAvatarLayer);
}

}  // namespace content

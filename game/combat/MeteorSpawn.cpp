/*
 * Runs a shower from a timer, a coroutine per meteor and delayed calls. Update starts a batch once
 * a second, each routine waits a random moment and launches one meteor, and contacts come back
 * through HandleCollision. A meteor ends in one of two ways: its lifetime call destroys it
 * untouched, or the first contact cancels that call and takes it apart in stages. A missing
 * renderer marks a meteor that has already exploded.
 */
#include "game/combat/MeteorSpawn.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/SkillCollisionHandle.h"

namespace game {

namespace {
// Draws points in the enclosing cube until one lies in the unit ball, which keeps them evenly
// spread; about 52 in 100 draws pass, so the loop is short.
glm::vec3 InsideUnitSphere(engine::Random& rng) {
    for (;;) {
        glm::vec3 p{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}
template <class T>
void RemoveComponent(engine::GameObject& go) {
    if (auto* c = go.GetComponent<T>()) go.GetEngine().Destroy(c);
}
}  // namespace

void MeteorSpawn::Start() {
    Source = GetTransform().GetPosition() + kSourceOffset;
    dmgPerTrigger *= 0;
}

void MeteorSpawn::Update() {
    const float dt = Dt();
    if (!CountDown(dt)) return;
    _elapsedSecond += dt;
    if (_elapsedSecond < 1) return;
    // The counter starts at 1, so the first counted frame already starts a batch. Subtracting 1
    // instead of zeroing keeps the remainder: 1.02 leaves 0.02, and the rhythm does not drift.
    _elapsedSecond -= 1;
    StartBatch();
}

void MeteorSpawn::StartBatch() {
    ++_batches;
    // The upper bound is exclusive: 5 and 10 give 5 to 9 meteors.
    const int n = GetEngine().Rng().Range(MeteorsPerSecondRange.Minimum, MeteorsPerSecondRange.Maximum);
    for (int i = 0; i < n; ++i) StartCoroutine(MeteorRoutine());
}

engine::Routine MeteorSpawn::MeteorRoutine() {
    // Spreads the batch over a second, so its meteors do not all appear in one frame.
    co_await engine::WaitForSeconds{GetEngine().Rng().Range(0.0f, 1.0f)};
    LaunchMeteor();
}

void MeteorSpawn::LaunchMeteor() {
    engine::Random& rng = GetEngine().Rng();
    engine::GameObject* meteor = GetEngine().Instantiate(MeteorTemplate, &GetGameObject());
    ++_launched;
    const float s = rng.Range(ScaleRange.Minimum, ScaleRange.Maximum);
    engine::Transform& t = meteor->GetTransform();
    t.localScale = glm::vec3(s);
    const glm::vec3 start = Source + InsideUnitSphere(rng) * SourceRadius;
    const glm::vec3 disc = GetTransform().GetPosition() + InsideUnitSphere(rng) * DestinationRadius;
    // Dropping the height flattens the ball onto the plane y = 0, so landings crowd toward the
    // centre of the disc.
    const glm::vec3 landing{disc.x, 0, disc.z};
    t.SetPosition(start);
    if (auto* rb = meteor->GetComponent<engine::Rigidbody>()) {
        // Covers the path in TimeToImpact seconds if nothing else acts on the body: a 50 unit drop
        // in 1 s needs -50 vertically.
        rb->velocity = (landing - start) / TimeToImpact;
        rb->angularVelocity = {rng.Range(-kMaxSpin, kMaxSpin), rng.Range(-kMaxSpin, kMaxSpin),
                               rng.Range(-kMaxSpin, kMaxSpin)};
    }
    if (auto* r = meteor->GetComponent<engine::MeshRenderer>(); r && !MeteorMaterials.empty())
        r->color =
            MeteorMaterials[static_cast<size_t>(rng.Range(0, static_cast<int>(MeteorMaterials.size())))];
    if (auto* handle = meteor->GetComponent<SkillCollisionHandle>()) handle->SetHandler(this, this);
    if (auto* trail = meteor->GetComponent<engine::TrailRenderer>()) {
        trail->startWidth = s * rng.Range(2.0f, 3.0f);
        trail->endWidth = s * rng.Range(0.25f, 0.5f);
        trail->time = rng.Range(0.25f, 0.5f);
    }
    PlayEmission(*meteor, s);
    // One that never touches anything still goes.
    const float life = rng.Range(MeteorLifeTimeRange.Minimum, MeteorLifeTimeRange.Maximum);
    engine::Ref<engine::GameObject> ref(meteor);
    engine::Tween::DelayedCall(*meteor, life, [ref] {
        if (auto* m = ref.Get()) m->GetEngine().Destroy(m);
    });
}

void MeteorSpawn::PlayEmission(engine::GameObject& meteor, float volume) {
    auto* source = meteor.GetComponent<engine::AudioSource>();
    if (EmissionSounds.empty() || !source || !source->IsActiveAndEnabled()) return;
    const int pick = GetEngine().Rng().Range(0, static_cast<int>(EmissionSounds.size()));
    source->PlayOneShot(EmissionSounds[static_cast<size_t>(pick)], volume);
}

void MeteorSpawn::HandleCollision(engine::GameObject& obj, engine::Collider& col) {
    // Gone already, or going at the end of this frame: this meteor has exploded.
    auto* shown = obj.GetComponent<engine::MeshRenderer>();
    if (!shown || shown->IsDestroyRequested()) return;
    engine::Random& rng = GetEngine().Rng();
    // The effects appear at the position of the touched object, not at the contact point.
    const glm::vec3 at = col.GetGameObject().GetTransform().GetPosition();
    // The explosion looks along the hit position taken as a direction; the origin has none.
    const glm::vec3 look = glm::dot(at, at) > 1e-10f ? glm::normalize(at) : kDefaultLook;
    if (auto* fx = MeteorExplosionParticleSystem.Get()) {
        fx->GetTransform().SetPosition(at);
        // quatLookAt aims the negative Z axis, so passing the negated vector turns positive Z
        // along look.
        fx->GetTransform().SetRotation(glm::quatLookAt(-look, glm::vec3(0, 1, 0)));
        fx->Emit(rng.Range(10, 20));
    }
    if (auto* fx = MeteorShrapnelParticleSystem.Get()) {
        fx->GetTransform().SetPosition(at);
        fx->Emit(rng.Range(10, 20));
    }
    RemoveComponent<engine::MeshRenderer>(obj);
    engine::Ref<engine::GameObject> ref(&obj);
    // Cancels the lifetime call; it must precede the two calls below, or it would cancel them too.
    engine::Tween::KillTweensOf(obj);
    engine::Tween::DelayedCall(obj, kRemoveBodySeconds, [ref] {
        engine::GameObject* m = ref.Get();
        if (!m) return;
        RemoveComponent<engine::Collider>(*m);
        RemoveComponent<engine::Rigidbody>(*m);
        RemoveComponent<engine::TrailRenderer>(*m);
    });
    engine::Tween::DelayedCall(obj, kDestroySeconds, [ref] {
        if (auto* m = ref.Get()) m->GetEngine().Destroy(m);
    });
}

}  // namespace game

/*
 * Moves bodies and controllers on the fixed step and tracks trigger pairs, both over lists of raw
 * pointers that components join and leave. Colliders cache their world shape and bounds:
 * RefreshShapes rebuilds them before a step and before an evaluation, and the motion code shifts
 * them with what it moves, so later movers meet current positions. Trigger evaluation compares the
 * pairs found now with those kept in _pairs and sends exits before enters. Queries compute shapes
 * afresh instead of using the caches.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
namespace {

constexpr float kSlop = 1e-4f;  // overlaps shallower than this are left alone, so resting stays resting
constexpr int kPushPasses = 4;

// Keeps the shift in InMask and the index into _layerMasks in range; shifting 32 bits by 32 or
// more is undefined.
int ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount ? layer : 0;
}

bool InMask(uint32_t mask, int layer) {
    return (mask >> ValidLayer(layer)) & 1u;
}

// Fills the gap with the last element, which changes the order: removing A from A, B, C leaves C,
// B. index is set to -1 last because, when the removed element is itself the last one,
// last->*member and index are the same variable.
template <class T>
void SwapRemove(std::vector<T*>& list, int& index, int T::*member) {
    T* last = list.back();
    list[index] = last;
    last->*member = index;
    list.pop_back();
    index = -1;
}

float Thickness(const WorldShape& s) {
    if (s.kind == WorldShape::Kind::Rounded) return s.radius;
    return std::min(s.halfExtents.x, std::min(s.halfExtents.y, s.halfExtents.z));
}

// Cuts a move into equal parts no longer than half the thickness, so that a shape does not skip
// over what it should hit: a move of 1.2 at thickness 0.5 gives 1.2 / 0.25 = 4.8, so 5 parts.
// Beyond most parts they grow longer instead. A thickness near zero is never divided by.
int Substeps(const glm::vec3& displacement, float thickness, int most) {
    float length = glm::length(displacement);
    if (thickness <= 1e-4f) return 1;
    return std::clamp(static_cast<int>(std::ceil(length / (0.5f * thickness))), 1, most);
}

}  // namespace

Physics::Physics(Engine& engine) : _engine(engine) {
    std::fill(std::begin(_layerMasks), std::end(_layerMasks), kAllLayers);
}

// Colliders still listed here belong to objects the engine is tearing down without hooks: nothing
// of theirs is touched.
Physics::~Physics() = default;

// ---------------------------------------------------------------- layers

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    int a = ValidLayer(layerA), b = ValidLayer(layerB);
    if (ignore) {
        _layerMasks[a] &= ~(1u << b);
        _layerMasks[b] &= ~(1u << a);
    } else {
        _layerMasks[a] |= 1u << b;
        _layerMasks[b] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

bool Physics::LayersCollide(int layerA, int layerB) const {
    return InMask(_layerMasks[ValidLayer(layerA)], layerB);
}

// ---------------------------------------------------------------- membership

void Physics::AddCollider(Collider& c) {
    if (c._index >= 0) return;
    c._index = static_cast<int>(_colliders.size());
    _colliders.push_back(&c);
    c._shape = c.ComputeWorldShape();
    c._bounds = c._shape.ComputeBounds();
}

void Physics::RemoveCollider(Collider& c) {
    if (c._index < 0) return;
    SwapRemove(_colliders, c._index, &Collider::_index);
    // EndPair edits _touching, so the loop needs a list of its own. The collider is already out of
    // _colliders, so IsInWorld is false for it when listeners hear these exits.
    std::vector<Collider*> partners = std::move(c._touching);
    c._touching.clear();
    for (Collider* partner : partners) EndPair(KeyOf(c, *partner));
}

void Physics::AddBody(Rigidbody& b) {
    if (b._index >= 0) return;
    b._index = static_cast<int>(_bodies.size());
    _bodies.push_back(&b);
}

void Physics::RemoveBody(Rigidbody& b) {
    if (b._index >= 0) SwapRemove(_bodies, b._index, &Rigidbody::_index);
}

void Physics::AddController(CharacterController& c) {
    if (c._controllerIndex >= 0) return;
    c._controllerIndex = static_cast<int>(_controllers.size());
    _controllers.push_back(&c);
}

void Physics::RemoveController(CharacterController& c) {
    if (c._controllerIndex >= 0)
        SwapRemove(_controllers, c._controllerIndex, &CharacterController::_controllerIndex);
}

void Physics::RefreshShapes() {
    for (Collider* c : _colliders) {
        c->_shape = c->ComputeWorldShape();
        c->_bounds = c->_shape.ComputeBounds();
    }
}

// ---------------------------------------------------------------- triggers

Physics::PairKey Physics::KeyOf(const Collider& a, const Collider& b) {
    uint64_t x = a.GetInstanceId(), y = b.GetInstanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool Physics::IsTriggerPair(const Collider& a, const Collider& b) const {
    return (a.isTrigger || b.isTrigger) && &a.GetGameObject() != &b.GetGameObject() &&
           LayersCollide(a.GetLayer(), b.GetLayer());
}

void Physics::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Physics) EvaluateTriggers();
}

void Physics::EvaluateTriggers() {
    // Pairs found in this round are stamped with the new count. One left with an older stamp has
    // stopped touching, or no longer passes IsTriggerPair, and is ended.
    ++_evaluation;
    RefreshShapes();
    _bounds.clear();
    // _bounds runs parallel to _colliders, so candidate indices fit both. They stay valid because
    // no listener is called until the candidates are done with.
    for (Collider* c : _colliders) _bounds.push_back(c->_bounds);
    _candidates.clear();
    _broadPhase.FindPairs(_bounds, _candidates);

    _enters.clear();
    for (auto [i, j] : _candidates) {
        Collider& a = *_colliders[i];
        Collider& b = *_colliders[j];
        if (!IsTriggerPair(a, b) || !a._shape.Overlaps(b._shape)) continue;
        auto it = _pairs.find(KeyOf(a, b));
        if (it != _pairs.end())
            it->second.seenFrame = _evaluation;
        else if (a.isTrigger)
            _enters.emplace_back(&a, &b);
        else
            _enters.emplace_back(&b, &a);
    }
    _exits.clear();
    for (auto& [key, pair] : _pairs)
        if (pair.seenFrame != _evaluation) _exits.push_back(key);

    // Listeners may change the world under us: both lists are copies, and each entry is checked
    // again when its turn comes.
    std::vector<PairKey> exits = std::move(_exits);
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> enters = std::move(_enters);
    for (const PairKey& key : exits) EndPair(key);
    for (auto& [first, second] : enters) BeginPair(first, second);
    _exits = std::move(exits);
    _enters = std::move(enters);
}

void Physics::BeginPair(const Ref<Collider>& firstRef, const Ref<Collider>& secondRef) {
    Collider* first = firstRef.Get();
    Collider* second = secondRef.Get();
    if (!first || !second || !first->IsInWorld() || !second->IsInWorld()) return;
    PairKey key = KeyOf(*first, *second);
    if (_pairs.count(key)) return;
    ActivePair pair;
    pair.first = firstRef;
    pair.second = secondRef;
    pair.firstRaw = first;
    pair.secondRaw = second;
    pair.seenFrame = _evaluation;
    pair.firstTold = true;
    // Recorded on both colliders before any listener runs, so that a collider disabled during the
    // call finds the pair in _touching and ends it.
    _pairs.emplace(key, pair);
    first->_touching.push_back(second);
    second->_touching.push_back(first);

    Notify(*first, *second, Event::Enter);
    // Looked up again because listeners may have changed _pairs. secondTold is set only now: had
    // the pair ended during the first side's calls, the second side would have no enter to match
    // an exit.
    auto it = _pairs.find(key);
    if (it == _pairs.end()) return;  // a listener already ended it, and the exit went out
    it->second.secondTold = true;
    if ((first = firstRef.Get()) && (second = secondRef.Get())) Notify(*second, *first, Event::Enter);
}

void Physics::EndPair(const PairKey& key) {
    auto it = _pairs.find(key);
    if (it == _pairs.end()) return;
    // The pair is copied and erased before anyone is told, so a listener that leads back here with
    // the same key finds nothing and the exit is not repeated. The raw pointers clear _touching
    // even if a Ref yields null, so both colliders must still exist in memory here.
    ActivePair pair = it->second;
    _pairs.erase(it);
    std::erase(pair.firstRaw->_touching, pair.secondRaw);
    std::erase(pair.secondRaw->_touching, pair.firstRaw);
    Collider* first = pair.first.Get();
    Collider* second = pair.second.Get();
    if (!first || !second) return;
    if (pair.firstTold) Notify(*first, *second, Event::Exit);
    if (pair.secondTold && (first = pair.first.Get()) && (second = pair.second.Get()))
        Notify(*second, *first, Event::Exit);
}

void Physics::Notify(Collider& side, Collider& other, Event event) {
    // Listeners are gathered as Refs first because a call may destroy a later one. A lost listener
    // is skipped; a lost other collider ends the round, as there is nothing left to report.
    std::vector<Ref<Component>> listeners;
    for (TriggerListener* l : side.GetGameObject().GetComponents<TriggerListener>())
        listeners.emplace_back(dynamic_cast<Component*>(l));
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.Get();
        Collider* o = otherRef.Get();
        if (!o) return;
        if (!c) continue;
        auto* listener = dynamic_cast<TriggerListener*>(c);
        if (event == Event::Enter)
            listener->OnTriggerEnter(*o);
        else
            listener->OnTriggerExit(*o);
    }
}

// ---------------------------------------------------------------- queries

std::vector<Collider*> Physics::Overlap(const WorldShape& shape, uint32_t layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    Bounds bounds = shape.ComputeBounds();
    for (Collider* c : _colliders) {
        if ((triggers == QueryTriggers::Ignore && c->isTrigger) || !InMask(layerMask, c->GetLayer()))
            continue;
        // Computed anew because the cached _shape may predate the object's latest movement.
        WorldShape s = c->ComputeWorldShape();
        if (bounds.Overlaps(s.ComputeBounds()) && shape.Overlaps(s)) out.push_back(c);
    }
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    return Overlap(WorldShape::Sphere(center, radius), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, uint32_t layerMask,
                                           QueryTriggers triggers) {
    return Overlap(WorldShape::Box(center, glm::mat3_cast(rotation), halfExtents), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                               uint32_t layerMask, QueryTriggers triggers) {
    return Overlap(WorldShape::Capsule(point0, point1, radius), layerMask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggers triggers) {
    float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance >= 0)) return false;
    glm::vec3 dir = direction / length;
    bool found = false;
    float nearest = maxDistance;
    for (Collider* c : _colliders) {
        if ((triggers == QueryTriggers::Ignore && c->isTrigger) || !InMask(layerMask, c->GetLayer()))
            continue;
        float distance = 0;
        glm::vec3 normal;
        // nearest serves as the limit and shrinks with each hit, so the last hit accepted is the
        // closest; at equal distance the later collider wins. Without a hit the caller's struct
        // stays untouched.
        if (!c->ComputeWorldShape().Raycast(origin, dir, nearest, distance, normal)) continue;
        found = true;
        nearest = distance;
        hit.collider = c;
        hit.distance = distance;
        hit.point = origin + dir * distance;
        hit.normal = normal;
    }
    return found;
}

// ---------------------------------------------------------------- motion

bool Physics::Blocks(const Collider& solid, const Collider& mover) const {
    return !solid.isTrigger && &solid.GetGameObject() != &mover.GetGameObject() &&
           LayersCollide(solid.GetLayer(), mover.GetLayer());
}

glm::vec3 Physics::Depenetrate(WorldShape& shape, const Collider& mover, bool skipBodies, float groundNormalY,
                               bool& touchedGround, glm::vec3* velocity) {
    // Works through the colliders in turn, and each push moves the shape before the next test. A
    // late push can reopen an earlier overlap, as in a corner, so callers repeat this up to
    // kPushPasses times. touchedGround is only raised here, never cleared, and so collects over
    // calls.
    glm::vec3 total(0);
    Bounds bounds = shape.ComputeBounds();
    for (Collider* other : _colliders) {
        if ((skipBodies && other->_onDynamicBody) || !bounds.Overlaps(other->_bounds) ||
            !Blocks(*other, mover))
            continue;
        Contact contact;
        if (!shape.FindContact(other->_shape, contact) || contact.depth <= kSlop) continue;
        glm::vec3 push = contact.normal * contact.depth;
        shape.Translate(push);
        bounds = shape.ComputeBounds();
        total += push;
        if (contact.normal.y >= groundNormalY) touchedGround = true;
        if (velocity) {
            // Takes away just the part of the velocity that runs into the surface: (3, -4, 0) on a
            // floor with normal (0, 1, 0) gives into = -4 and becomes (3, 0, 0). Velocity leading
            // away is kept.
            float into = glm::dot(*velocity, contact.normal);
            if (into < 0) *velocity -= contact.normal * into;
        }
    }
    return total;
}

bool Physics::HasGroundWithin(const WorldShape& shape, const Collider& mover, float distance,
                              float groundNormalY) {
    WorldShape probe = shape;
    probe.Translate(glm::vec3(0, -distance, 0));
    Bounds bounds = probe.ComputeBounds();
    for (Collider* other : _colliders) {
        if (!bounds.Overlaps(other->_bounds) || !Blocks(*other, mover)) continue;
        Contact contact;
        if (probe.FindContact(other->_shape, contact) && contact.normal.y >= groundNormalY) return true;
    }
    return false;
}

void Physics::OnFixedStep(float dt) {
    // Refuses NaN as well, and protects the division by dt in StepController.
    if (!(dt > 0)) return;
    RefreshShapes();
    // Marked afresh each step, since isKinematic may change between steps. Kinematic bodies do not
    // mark their colliders, so dynamic ones are stopped by them.
    for (Collider* c : _colliders) c->_onDynamicBody = false;
    for (Rigidbody* b : _bodies)
        if (!b->isKinematic)
            for (Collider* c : b->GetGameObject().GetComponents<Collider>()) c->_onDynamicBody = true;
    // Bodies go first, so controllers are resolved against where the bodies ended up.
    for (size_t i = 0; i < _bodies.size(); ++i) StepBody(*_bodies[i], dt);
    for (size_t i = 0; i < _controllers.size(); ++i) StepController(*_controllers[i], dt);
}

void Physics::StepBody(Rigidbody& body, float dt) {
    if (body.isKinematic) return;
    // Gravity comes before the displacement, so the new speed counts at once: from rest with dt
    // 0.02, velocity.y becomes -0.1962 and the body drops 0.003924.
    if (body.useGravity) body.velocity += gravity * dt;
    Transform& transform = body.GetTransform();
    // The turn is multiplied on the left to act about the world's axes; on the right it would use
    // the object's own.
    if (body.angularVelocity != glm::vec3(0.0f))
        transform.SetRotation(glm::quat(glm::radians(body.angularVelocity * dt)) * transform.GetRotation());
    std::vector<Collider*> own;
    for (Collider* c : body.GetGameObject().GetComponents<Collider>())
        if (c->IsInWorld() && !c->isTrigger) own.push_back(c);
    glm::vec3 displacement = body.velocity * dt;
    if (own.empty()) {
        transform.SetPosition(transform.GetPosition() + displacement);
        return;
    }
    float thickness = Thickness(own[0]->_shape);
    for (Collider* c : own) thickness = std::min(thickness, Thickness(c->_shape));
    int steps = Substeps(displacement, thickness, 16);
    glm::vec3 moved(0);
    bool grounded = false;
    for (int s = 0; s < steps; ++s) {
        glm::vec3 step = displacement / float(steps);
        for (Collider* c : own) c->_shape.Translate(step);
        moved += step;
        for (int pass = 0; pass < kPushPasses; ++pass) {
            glm::vec3 pushed(0);
            for (Collider* c : own) {
                // No unit normal reaches 2, so grounded stays false and serves only to fill the
                // parameter. The push is passed on to the body's other colliders to keep them in
                // place relative to each other.
                glm::vec3 push = Depenetrate(c->_shape, *c, true, 2.0f, grounded, &body.velocity);
                for (Collider* other : own)
                    if (other != c) other->_shape.Translate(push);
                pushed += push;
            }
            moved += pushed;
            if (glm::dot(pushed, pushed) < kSlop * kSlop) break;
        }
    }
    // Until here only the shapes have moved; the transform gets the same total. The bounds follow
    // because movers stepped later cull by them.
    transform.SetPosition(transform.GetPosition() + moved);
    for (Collider* c : own) c->_bounds = c->_shape.ComputeBounds();
}

void Physics::StepController(CharacterController& controller, float dt) {
    // Move calls add up until one step spends them all. With nothing pending, delta is zero but
    // Substeps still returns 1, so the capsule is pushed out of anything that has moved into it.
    glm::vec3 delta = controller._pendingMove;
    controller._pendingMove = glm::vec3(0);
    // A surface's normal.y is the cosine of its slope. The default 45 degrees gives about 0.707,
    // so a 30 degree slope (0.866) is ground and a 60 degree one (0.5) is not.
    float groundNormalY = std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f)));
    WorldShape& shape = controller._shape;
    glm::vec3 start = shape.a;
    bool touchedGround = false;
    int steps = Substeps(delta, shape.radius, 32);
    for (int s = 0; s < steps; ++s) {
        // The part is applied in full and the overlap then pushed back along the contact normal.
        // What remains is the movement along the surface, hence the slide.
        shape.Translate(delta / float(steps));
        for (int pass = 0; pass < kPushPasses; ++pass) {
            glm::vec3 push = Depenetrate(shape, controller, false, groundNormalY, touchedGround, nullptr);
            if (glm::dot(push, push) < kSlop * kSlop) break;
        }
    }
    glm::vec3 moved = shape.a - start;
    Transform& transform = controller.GetTransform();
    transform.SetPosition(transform.GetPosition() + moved);
    controller._bounds = shape.ComputeBounds();
    controller.velocity = moved / dt;
    // A capsule resting on ground may overlap it by less than kSlop, or not at all, which the push
    // loop ignores; the lowered probe finds that ground.
    controller.isGrounded =
        touchedGround ||
        HasGroundWithin(shape, controller, std::max(controller.skinWidth, kSlop), groundNormalY);
}

}  // namespace engine

// The physics system of a run, reached through Engine::GetSystem<Physics>(). It keeps the enabled
// colliders, rigid bodies and character controllers, moves bodies and controllers on the fixed
// step, and once every frame, in the Physics phase after the fixed steps, finds which trigger pairs
// started or stopped touching and tells their listeners. A pair is a trigger pair when at least one
// of its colliders is a trigger and their layers collide; two colliders of one object never pair
// (a weapon trigger on a child object does pair with its owner's body: listeners tell them apart).
// Listeners may destroy, disable or enable anything during their calls: a pair whose collider goes
// away before its turn is skipped, and a collider enabled during a call pairs on the next frame.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;  // valid until the end of the frame
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
};

class Physics : public EngineSystem {
public:
    explicit Physics(Engine& engine);
    ~Physics() override;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // The collision matrix: every pair of layers collides until told otherwise. Layers outside
    // 0-31 count as layer 0.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // Queries see colliders where their objects stand now, and skip disabled ones.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Include);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation, uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Include);
    std::vector<Collider*> OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                          uint32_t layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Include);
    // The nearest collider the ray enters within maxDistance; colliders the ray starts inside are
    // not hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Include);

    // One fixed step of motion: dynamic bodies, then character controllers.
    SystemOrder Order() const override { return SystemOrder::Physics; }
    void OnFixedStep(float dt) override;
    void OnPhase(FramePhase phase) override;

    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    // Trigger pairs touching as of the last evaluation.
    int ActivePairCount() const { return static_cast<int>(_pairs.size()); }

    // Used by the physics components.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    void AddController(CharacterController& c);
    void RemoveController(CharacterController& c);

private:
    struct ActivePair {
        Ref<Collider> first;
        Ref<Collider> second;
        Collider* firstRaw = nullptr;
        Collider* secondRaw = nullptr;
        int64_t seenFrame = 0;
        bool firstTold = false;  // the first collider's listeners heard the enter
        bool secondTold = false;
    };
    struct PairKey {
        uint64_t low = 0;
        uint64_t high = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const { return k.low * 0x9E3779B97F4A7C15ull ^ k.high; }
    };
    enum class Event { Enter, Exit };

    static PairKey KeyOf(const Collider& a, const Collider& b);
    void RefreshShapes();
    bool IsTriggerPair(const Collider& a, const Collider& b) const;
    bool Blocks(const Collider& solid, const Collider& mover) const;
    void EvaluateTriggers();
    void BeginPair(const Ref<Collider>& first, const Ref<Collider>& second);
    void EndPair(const PairKey& key);
    void Notify(Collider& listenerSide, Collider& other, Event event);
    std::vector<Collider*> Overlap(const WorldShape& shape, uint32_t layerMask, QueryTriggers triggers);
    void StepBody(Rigidbody& body, float dt);
    void StepController(CharacterController& controller, float dt);
    // Pushes shape (of mover) out of every solid collider it overlaps; returns the total push.
    glm::vec3 Depenetrate(WorldShape& shape, const Collider& mover, bool skipBodies, float groundNormalY,
                          bool& touchedGround, glm::vec3* velocity);
    bool HasGroundWithin(const WorldShape& shape, const Collider& mover, float distance, float groundNormalY);

    Engine& _engine;
    uint32_t _layerMasks[kLayerCount];
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<CharacterController*> _controllers;
    std::unordered_map<PairKey, ActivePair, PairKeyHash> _pairs;
    BroadPhase _broadPhase;
    std::vector<Bounds> _bounds;
    std::vector<std::pair<int, int>> _candidates;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _enters;
    std::vector<PairKey> _exits;
    int64_t _evaluation = 0;
};

}  // namespace engine

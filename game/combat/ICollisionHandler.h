// Told when one of its pieces (a meteor) touched a collider.
#pragma once

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void HandleCollision(engine::GameObject& obj, engine::Collider& c) = 0;
};

}  // namespace game

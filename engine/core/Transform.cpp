/*
 * Links game objects into a hierarchy and converts between local and world space. World values are
 * worked out on each call by walking up the parents, so a parent's change shows at once in its
 * children. The world setters go the other way and undo the parent's part before storing a local
 * value. SetParent uses both: it reads the world values under the old parent and can write them
 * back under the new one.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Engine.h"

namespace engine {

GameObject* Transform::GetParent() const {
    return _parent.Get();
}

GameObject* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)].Get();
}

GameObject* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    // Children may share a name, and a failed search below one goes on to the next: for a/b with
    // two children named a, the second is tried when the first has no b.
    for (auto& c : _children) {
        GameObject* go = c.Get();
        if (!go || go->GetName() != head) continue;
        if (slash == std::string::npos) return go;
        if (GameObject* found = go->GetTransform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* p = GetParent();
    if (!p) return 0;
    auto& siblings = p->GetTransform()._children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].SameAs(&_owner)) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = GetParent();
    if (!p) return;
    auto& siblings = p->GetTransform()._children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const Ref<GameObject>& r) { return r.SameAs(&_owner); });
    if (it == siblings.end()) return;
    Ref<GameObject> self = *it;
    siblings.erase(it);
    // The range is that of the list without this item: in A, B, C, moving A to 1 leaves B, C and
    // then gives B, A, C.
    int clamped =
        index < 0 ? 0
                  : (index > static_cast<int>(siblings.size()) ? static_cast<int>(siblings.size()) : index);
    siblings.insert(siblings.begin() + clamped, self);
}

void Transform::SetAsLastSibling() {
    if (GameObject* p = GetParent()) SetSiblingIndex(p->GetTransform().ChildCount());
}

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
    GameObject* old = _parent.Get();
    if (old == parent) return;
    for (GameObject* p = parent; p; p = p->GetTransform().GetParent())
        if (p == &_owner) return;  // would make a cycle
    // Read before _parent changes, since these getters go through the current parent.
    glm::vec3 wp = GetPosition();
    glm::quat wr = GetRotation();
    glm::vec3 ws = GetLossyScale();
    if (old)
        std::erase_if(old->GetTransform()._children,
                      [this](const Ref<GameObject>& r) { return r.SameAs(&_owner); });
    _parent = Ref<GameObject>(parent);
    if (parent) {
        parent->GetTransform()._children.push_back(Ref<GameObject>(&_owner));
        // A child lives in its parent's scene.
        if (parent->GetScene() != _owner.GetScene())
            _owner.GetEngine().MoveToScene(_owner, parent->GetScene());
    }
    // When this is false the local values stay as they are, so the world placement follows the new
    // parent.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent ? parent->GetTransform().GetLossyScale() : glm::vec3(1);
        // World scale 2 under a parent scaled 4 gives local 0.5; an axis where the parent's scale
        // is 0 takes the world scale undivided.
        localScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                               ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    _owner.FollowHierarchyActive();
}

glm::mat4 Transform::LocalToWorld() const {
    // Translation × rotation × scale written out: the same numbers as the three matrices
    // multiplied, without two full products on every query.
    const glm::mat3 r = glm::mat3_cast(localRotation);
    const glm::mat4 local(glm::vec4(r[0] * localScale.x, 0), glm::vec4(r[1] * localScale.y, 0),
                          glm::vec4(r[2] * localScale.z, 0), glm::vec4(localPosition, 1));
    if (GameObject* p = GetParent()) return p->GetTransform().LocalToWorld() * local;
    return local;
}

glm::vec3 Transform::GetPosition() const {
    if (GameObject* p = GetParent())
        return glm::vec3(p->GetTransform().LocalToWorld() * glm::vec4(localPosition, 1));
    return localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    if (GameObject* p = GetParent())
        localPosition = glm::vec3(glm::inverse(p->GetTransform().LocalToWorld()) * glm::vec4(world, 1));
    else
        localPosition = world;
}

glm::quat Transform::GetRotation() const {
    if (GameObject* p = GetParent()) return p->GetTransform().GetRotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // World is parent * local, so the parent's inverse goes on the left; quaternion products do
    // not commute.
    if (GameObject* p = GetParent())
        localRotation = glm::inverse(p->GetTransform().GetRotation()) * world;
    else
        localRotation = world;
}

glm::vec3 Transform::GetEulerAngles() const {
    return glm::degrees(glm::eulerAngles(GetRotation()));
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

// Multiplies axis by axis and ignores rotation, so it cannot express the skew of a rotated child
// under an unevenly scaled parent.
glm::vec3 Transform::GetLossyScale() const {
    if (GameObject* p = GetParent()) return p->GetTransform().GetLossyScale() * localScale;
    return localScale;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - GetPosition();
    // Normalizing a near-zero direction would divide by almost nothing, so a target at this
    // position leaves the rotation alone.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

}  // namespace engine

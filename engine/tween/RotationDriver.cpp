#include "engine/tween/RotationDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {
glm::quat FromEuler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}
}  // namespace

RotationDriver::RotationDriver(GameObject& o, glm::vec3 euler, RotateMode mode, bool local)
    : _object(&o), _euler(euler), _mode(mode), _local(local) {}

// Begin and Apply check that the object lives before these run.
glm::quat RotationDriver::Get() const {
    const Transform& t = _object->GetTransform();
    return _local ? t.localRotation : t.GetRotation();
}

void RotationDriver::Set(const glm::quat& q) const {
    Transform& t = _object->GetTransform();
    if (_local)
        t.localRotation = q;
    else
        t.SetRotation(q);
}

bool RotationDriver::Begin(bool relative) {
    if (!_object.Alive()) return false;
    glm::quat current = Get();
    switch (_mode) {
        case RotateMode::Shortest: {
            _start = current;
            glm::quat end = relative ? current * FromEuler(_euler) : FromEuler(_euler);
            _delta = glm::normalize(end * glm::inverse(current));
            _loopBase = _start;
            _loopBaseIndex = 0;
            break;
        }
        case RotateMode::Full:
            _startEuler = glm::degrees(glm::eulerAngles(current));
            _changeEuler = relative ? _euler : _euler - _startEuler;
            break;
        case RotateMode::Add:
            _applied = 0;
            break;
    }
    return true;
}

bool RotationDriver::Apply(double eased, int64_t loop) {
    if (!_object.Alive()) return false;
    switch (_mode) {
        case RotateMode::Shortest: {
            if (loop != _loopBaseIndex) {
                // Incremental loops: each loop starts where the previous one ended.
                if (loop < _loopBaseIndex) {
                    _loopBase = _start;
                    _loopBaseIndex = 0;
                }
                for (; _loopBaseIndex < loop; ++_loopBaseIndex)
                    _loopBase = glm::normalize(_delta * _loopBase);
            }
            glm::quat to = glm::normalize(_delta * _loopBase);
            Set(glm::normalize(glm::slerp(_loopBase, to, static_cast<float>(eased))));
            break;
        }
        case RotateMode::Full:
            Set(FromEuler(_startEuler +
                          _changeEuler * static_cast<float>(static_cast<double>(loop) + eased)));
            break;
        case RotateMode::Add: {
            double amount = static_cast<double>(loop) + eased;
            glm::quat step = FromEuler(_euler * static_cast<float>(amount - _applied));
            _applied = amount;
            // Own axes for a local tween, world axes for a world one.
            Set(glm::normalize(_local ? Get() * step : step * Get()));
            break;
        }
    }
    return true;
}

double RotationDriver::Distance() const {
    switch (_mode) {
        case RotateMode::Shortest:
            return glm::degrees(2.0 * std::acos(std::min(1.0, static_cast<double>(std::abs(_delta.w)))));
        case RotateMode::Full:
            return glm::length(_changeEuler);
        case RotateMode::Add:
            return glm::length(_euler);
    }
    return 0;
}

}  // namespace engine

// Accessors for tweens of plain values (a getter and a setter) and of anything with an alpha.
#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

template <class V>
struct FunctionAccess {
    std::function<V()> get;
    std::function<void(V)> set;
    bool Alive() const { return true; }
    V Get() const { return get ? get() : V{}; }
    void Set(const V& v) const {
        if (set) set(v);
    }
};

// Images, labels and canvas groups: a scene object with an alpha.
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, const T& c, float a) {
    { c.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

template <AlphaTarget T>
struct AlphaAccess {
    explicit AlphaAccess(T& t) : target(&t) {}
    bool Alive() const { return target.Get() != nullptr; }
    float Get() const {
        T* t = target.Get();
        return t ? t->GetAlpha() : 0.0f;
    }
    void Set(float a) const {
        if (T* t = target.Get()) t->SetAlpha(a);
    }

    Ref<T> target;
};

}  // namespace engine

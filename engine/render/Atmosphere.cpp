#include "engine/render/Atmosphere.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Atmosphere::FogAmount(float distance) const {
    if (!fog || !std::isfinite(distance)) return 0.0f;
    if (!(fogEnd > fogStart)) return distance >= fogEnd ? 1.0f : 0.0f;
    return std::clamp((distance - fogStart) / (fogEnd - fogStart), 0.0f, 1.0f);
}

Atmosphere* Atmosphere::Main(Engine& engine) {
    for (Atmosphere* a : engine.FindObjectsOfType<Atmosphere>())
        if (a->IsEnabled()) return a;
    return nullptr;
}

}  // namespace engine

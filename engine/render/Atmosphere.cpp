#include "engine/render/Atmosphere.h"

namespace engine {

Atmosphere* Atmosphere::Main(Engine& engine) {
    for (Atmosphere* a : engine.FindObjectsOfType<Atmosphere>())
        if (a->IsEnabled()) return a;
    return nullptr;
}

}  // namespace engine

/*
 * Keeps controllers in a map under their own names and lets content checks ask by name for the
 * states and events they rely on. Get reaches the running engine's library and passes on to Find,
 * while both Require methods go through Lookup, so a missing controller is reported in one place.
 * Problems are appended to the caller's list rather than thrown, so several checks can share one
 * list.
 */
#include "engine/anim/AnimatorControllerLibrary.h"

#include "engine/core/Engine.h"

namespace engine {

AnimatorControllerPtr AnimatorControllerLibrary::Get(const std::string& name) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    auto* library = engine->FindSystem<AnimatorControllerLibrary>();
    return library ? library->Find(name) : nullptr;
}

bool AnimatorControllerLibrary::Add(AnimatorControllerPtr controller) {
    if (!controller) return false;
    // The move is only a cast here, so GetName still reads a live controller and the key is copied
    // from it. A name already taken leaves the map unchanged and gives false.
    return _controllers.emplace(controller->GetName(), std::move(controller)).second;
}

AnimatorControllerPtr AnimatorControllerLibrary::Find(const std::string& name) const {
    auto it = _controllers.find(name);
    return it == _controllers.end() ? nullptr : it->second;
}

std::vector<std::string> AnimatorControllerLibrary::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : _controllers) out.push_back(name);
    return out;
}

const AnimatorController* AnimatorControllerLibrary::Lookup(const std::string& controller,
                                                            const std::string& usedBy,
                                                            std::vector<std::string>& errors) const {
    auto it = _controllers.find(controller);
    // The raw pointer stays valid because the map keeps its share of the controller and no method
    // here removes entries.
    if (it != _controllers.end()) return it->second.get();
    errors.push_back(controller + ".json: missing (the animator controller needed by " + usedBy + ")");
    return nullptr;
}

bool AnimatorControllerLibrary::RequireEvents(const std::string& controller,
                                              const std::vector<std::string>& functionNames,
                                              const std::string& usedBy,
                                              std::vector<std::string>& errors) const {
    const AnimatorController* c = Lookup(controller, usedBy, errors);
    if (!c) return false;
    bool ok = true;
    // The loop goes on after a miss, so one call reports every missing event; an empty list passes
    // once the controller is found.
    for (const auto& name : functionNames)
        if (!c->HasEvent(name)) {
            errors.push_back(c->GetFileName() + ": states[].clip.events: no clip raises \"" + name +
                             "\" (needed by " + usedBy + ")");
            ok = false;
        }
    return ok;
}

bool AnimatorControllerLibrary::RequireStates(const std::string& controller,
                                              const std::vector<std::string>& stateNames,
                                              const std::string& usedBy,
                                              std::vector<std::string>& errors) const {
    const AnimatorController* c = Lookup(controller, usedBy, errors);
    if (!c) return false;
    bool ok = true;
    for (const auto& name : stateNames)
        if (c->FindState(name) < 0) {
            errors.push_back(c->GetFileName() + ": states: no state \"" + name + "\" (needed by " + usedBy +
                             ")");
            ok = false;
        }
    return ok;
}

}  // namespace engine

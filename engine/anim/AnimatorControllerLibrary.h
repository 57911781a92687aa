// The run's animator controllers by name (the file name without ".json"), filled at start-up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/System.h"

namespace engine {

class Engine;

class AnimatorControllerLibrary : public EngineSystem {
public:
    explicit AnimatorControllerLibrary(Engine&) {}
    SystemOrder Order() const override { return SystemOrder::AnimatorControllers; }

    // The controller of that name in the running engine's library; null when there is none.
    static AnimatorControllerPtr Get(const std::string& name);

    // Returns false (and keeps the first) when a controller of that name is already there.
    bool Add(AnimatorControllerPtr controller);
    AnimatorControllerPtr Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    size_t Count() const { return _controllers.size(); }

    // Content checks: each missing controller, state or event adds an error naming the
    // controller's file and the field, and who needed it. True when nothing was missing.
    bool RequireEvents(const std::string& controller, const std::vector<std::string>& functionNames,
                       const std::string& usedBy, std::vector<std::string>& errors) const;
    bool RequireStates(const std::string& controller, const std::vector<std::string>& stateNames,
                       const std::string& usedBy, std::vector<std::string>& errors) const;

private:
    const AnimatorController* Lookup(const std::string& controller, const std::string& usedBy,
                                     std::vector<std::string>& errors) const;

    std::map<std::string, AnimatorControllerPtr> _controllers;
};

}  // namespace engine

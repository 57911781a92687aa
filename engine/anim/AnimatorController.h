// The shared, read-only description of how an animator moves between clips: parameters with their
// defaults, states with their clips, and the transitions between them. Many animators use one.
//
// The file format (content/anim/README.md has it in full):
//   { "parameters":  [ {"name": "Attack", "type": "trigger"}, {"name": "Run", "type": "bool"} ],
//     "defaultState": "Idle",
//     "states":      [ {"name": "Idle", "clip": {"length": 1, "loop": true}},
//                      {"name": "Attack", "clip": {"length": 0.8,
//                        "events": [{"time": 0.4, "function": "Hit", "int": 2}]}} ],
//     "transitions": [ {"from": "Idle", "to": "Attack", "duration": 0.1,
//                        "conditions": [{"parameter": "Attack", "mode": "if"}]},
//                      {"from": "Attack", "to": "Idle", "exitTime": 1} ] }
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerError.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateTransition.h"

namespace engine {

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class AnimatorController {
public:
    // The name transitions use for "from any state"; no state may take it.
    static constexpr const char* kAnyStateName = "Any";

    // Reads and checks a controller. Throws AnimatorControllerError naming `fileName` and the
    // member's path. The controller is named after the file without its extension.
    static AnimatorControllerPtr FromJson(const nlohmann::json& json, const std::string& fileName);

    const std::string& GetName() const { return _name; }
    const std::string& GetFileName() const { return _fileName; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorStateTransition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }

    // -1 when there is none of that name.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    // The transitions out of a state, and those out of any state, in authored order.
    const std::vector<int>& TransitionsFrom(int state) const { return _byState[state]; }
    const std::vector<int>& AnyStateTransitions() const { return _fromAny; }
    // Whether any state's clip raises an event of that name.
    bool HasEvent(const std::string& functionName) const;

private:
    friend class AnimatorControllerReader;
    AnimatorController() = default;
    void Index();

    std::string _name;
    std::string _fileName;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorStateTransition> _transitions;
    int _defaultState = 0;
    std::vector<std::vector<int>> _byState;
    std::vector<int> _fromAny;
};

}  // namespace engine

/*
 * Builds a controller from JSON, checking it fully so that the animator can use its indices and
 * lengths without tests of its own. Parameters are read first, then states, then transitions,
 * because later parts refer to earlier ones by name and store the index found. A last pass sorts
 * the transitions by the state they leave. Any problem throws before the controller is returned,
 * so callers never get a half-read one.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// Reads one controller file member by member; the first problem throws with the file and the path.
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(std::string file) : _file(std::move(file)) {}

    AnimatorControllerPtr Read(const json& j) {
        auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
        c->_fileName = _file;
        // The name is the file name without folder and last extension: "anim/hero.json" gives
        // "hero".
        c->_name = std::filesystem::path(_file).stem().string();
        if (!j.is_object()) Fail("", "must be an object");
        Fields(j, "", {"parameters", "defaultState", "states", "transitions"});
        if (j.contains("parameters")) {
            const json& list = List(j, "", "parameters");
            // Each parameter is added before the next is read, since Parameter searches the list
            // so far to refuse duplicates. The states below work the same way.
            for (size_t i = 0; i < list.size(); ++i)
                c->_parameters.push_back(Parameter(list[i], Index("parameters", i), *c));
        }
        const json& states = List(j, "", "states");
        if (states.empty()) Fail("states", "must hold at least one state");
        for (size_t i = 0; i < states.size(); ++i)
            c->_states.push_back(State(states[i], Index("states", i), *c));
        // Resolved after the whole list is read, so it may name any state, not just the first.
        if (j.contains("defaultState")) {
            c->_defaultState = c->FindState(Text(j, "", "defaultState"));
            if (c->_defaultState < 0) Fail("defaultState", "is not one of the states");
        }
        // Must come after states and parameters: a transition may lead to any state, including one
        // listed later, and stores positions in both lists.
        if (j.contains("transitions")) {
            const json& list = List(j, "", "transitions");
            for (size_t i = 0; i < list.size(); ++i)
                c->_transitions.push_back(Transition(list[i], Index("transitions", i), *c));
        }
        // Needs the complete lists; until this runs there are no per-state transitions to look up.
        c->Index();
        return c;
    }

private:
    // Gives messages such as "hero.json: states[0].clip.length: missing". The helpers rely on it
    // not returning: Member, for one, would otherwise read past the end of the object.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw AnimatorControllerError(_file + ": " + (path.empty() ? "" : path + ": ") + problem);
    }
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string Index(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    // Members the reader does not know are refused (a misspelt optional field must not pass);
    // names starting with '_' are comments.
    void Fields(const json& j, const std::string& path, std::initializer_list<const char*> known) const {
        // Callers make sure `j` is an object first; on a list, items() would yield positions as
        // keys.
        for (const auto& [key, value] : j.items()) {
            // Searching backwards from position 0 can match only there, so this tests the first
            // character.
            if (key.rfind('_', 0) == 0) continue;
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
                Fail(Join(path, key), "is not a field here");
        }
    }
    void Object(const json& j, const std::string& path) const {
        if (!j.is_object()) Fail(path, "must be an object");
    }
    // The result refers into the document being read and is valid only as long as that is.
    const json& Member(const json& j, const std::string& path, const char* key) const {
        auto it = j.find(key);
        if (it == j.end()) Fail(Join(path, key), "missing");
        return *it;
    }
    const json& List(const json& j, const std::string& path, const char* key) const {
        const json& v = Member(j, path, key);
        if (!v.is_array()) Fail(Join(path, key), "must be a list");
        return v;
    }
    std::string Text(const json& j, const std::string& path, const char* key) const {
        const json& v = Member(j, path, key);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(Join(path, key), "must be a non-empty text");
        return v.get<std::string>();
    }
    bool Bool(const json& j, const std::string& path, const char* key, bool fallback) const {
        // The fallback is for an absent member only. One that is present but null is refused as
        // not a boolean.
        if (!j.contains(key)) return fallback;
        const json& v = j[key];
        if (!v.is_boolean()) Fail(Join(path, key), "must be true or false");
        return v.get<bool>();
    }
    float Number(const json& v, const std::string& path, double min, double max) const {
        if (!v.is_number()) Fail(path, "must be a number");
        const double d = v.get<double>();
        // The range is tested as a double, before narrowing, so 1e300 is refused instead of
        // overflowing the float. Both bounds are allowed values.
        if (!std::isfinite(d) || d < min || d > max)
            Fail(path, "must be between " + Show(min) + " and " + Show(max));
        return static_cast<float>(d);
    }
    float Number(const json& j, const std::string& path, const char* key, float fallback, double min,
                 double max) const {
        // As with Bool, only a missing key gives the fallback, and that is not checked against the
        // range.
        return j.contains(key) ? Number(j[key], Join(path, key), min, max) : fallback;
    }
    int Whole(const json& v, const std::string& path) const {
        // The JSON library stores non-negative integers it parses as unsigned and negative ones as
        // signed, so each kind is compared in its own type; a huge unsigned value read as signed
        // could turn negative and pass. 3000000000 is refused, and so is 2.0, which counts as a
        // floating-point number.
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX)) ||
            (!v.is_number_unsigned() && (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)))
            Fail(path, "must be a whole number within the 32-bit range");
        return v.get<int>();
    }
    static std::string Show(double d) {
        if (d >= std::numeric_limits<float>::max()) return "any size";
        std::string s = std::to_string(d);
        // std::to_string writes six decimals, so there is always a point that stops the trimming:
        // 3600 goes from "3600.000000" to "3600." and then "3600", keeping its own zeros.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    AnimatorParameter Parameter(const json& j, const std::string& path, const AnimatorController& c) const {
        Object(j, path);
        Fields(j, path, {"name", "type", "default"});
        AnimatorParameter p;
        p.name = Text(j, path, "name");
        // Names must be unique because FindParameter returns the first match, which would leave a
        // second one out of reach.
        if (c.FindParameter(p.name) >= 0)
            Fail(Join(path, "name"), "\"" + p.name + "\" is already a parameter");
        const std::string type = Text(j, path, "type");
        const std::string at = Join(path, "default");
        // Triggers and bools share the boolean default, so a trigger can start out set.
        if (type == "trigger" || type == "bool") {
            p.type = type == "trigger" ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool;
            p.defaultBool = Bool(j, path, "default", false);
        } else if (type == "int") {
            p.type = AnimatorParameterType::Int;
            if (j.contains("default")) p.defaultInt = Whole(j["default"], at);
        } else if (type == "float") {
            p.type = AnimatorParameterType::Float;
            p.defaultFloat = Number(j, path, "default", 0, -std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::max());
        } else {
            Fail(Join(path, "type"), "\"" + type + "\" is not one of trigger, bool, int, float");
        }
        return p;
    }

    AnimationEvent Event(const json& j, const std::string& path, float length) const {
        Object(j, path);
        Fields(j, path, {"time", "function", "int", "float", "string"});
        AnimationEvent e;
        // RaiseEvents looks only at the loops its window touches, so an event must lie within its
        // clip. At 1.5 in a 1 s loop, a step from 1.4 to 1.6 would try loop 1 only, place the
        // event at 2.5 and miss it.
        e.time = Number(Member(j, path, "time"), Join(path, "time"), 0, length);
        e.functionName = Text(j, path, "function");
        int arguments = 0;
        if (j.contains("int")) {
            e.argument = AnimationEventArgument::Int;
            e.intParameter = Whole(j["int"], Join(path, "int"));
            ++arguments;
        }
        if (j.contains("float")) {
            e.argument = AnimationEventArgument::Float;
            e.floatParameter = Number(j["float"], Join(path, "float"), -std::numeric_limits<float>::max(),
                                      std::numeric_limits<float>::max());
            ++arguments;
        }
        if (j.contains("string")) {
            // Text is not used here because an empty argument is allowed.
            if (!j["string"].is_string()) Fail(Join(path, "string"), "must be a text");
            e.argument = AnimationEventArgument::String;
            e.stringParameter = j["string"].get<std::string>();
            ++arguments;
        }
        // Counted over all three members, so any pair is refused; otherwise the last one read
        // would silently decide `argument`.
        if (arguments > 1) Fail(path, "takes at most one of int, float and string");
        return e;
    }

    AnimationClip Clip(const json& j, const std::string& path, const std::string& stateName) const {
        Object(j, path);
        Fields(j, path, {"name", "length", "loop", "events"});
        AnimationClip clip;
        clip.name = j.contains("name") ? Text(j, path, "name") : stateName;
        clip.length = Number(Member(j, path, "length"), Join(path, "length"), 0, 3600);
        // Number accepts its lower bound, so 0 needs this test of its own. It also catches a tiny
        // value that became 0 as a float. The animator divides by the length.
        if (!(clip.length > 0)) Fail(Join(path, "length"), "must be above 0");
        clip.loop = Bool(j, path, "loop", false);
        if (j.contains("events")) {
            const json& list = List(j, path, "events");
            for (size_t i = 0; i < list.size(); ++i)
                clip.events.push_back(Event(list[i], Index(Join(path, "events"), i), clip.length));
            // RaiseEvents walks the list in order and relies on it for time order. The stable sort
            // keeps events with equal times in the order of the file.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        return clip;
    }

    AnimatorState State(const json& j, const std::string& path, const AnimatorController& c) const {
        Object(j, path);
        Fields(j, path, {"name", "clip", "speed"});
        AnimatorState s;
        s.name = Text(j, path, "name");
        // StateRef reads this name as the marker for any state, so a state called that could not
        // be the start of a transition.
        if (s.name == AnimatorController::kAnyStateName)
            Fail(Join(path, "name"), "\"Any\" stands for any state in transitions and cannot name one");
        if (c.FindState(s.name) >= 0) Fail(Join(path, "name"), "\"" + s.name + "\" is already a state");
        s.clip = Clip(Member(j, path, "clip"), Join(path, "clip"), s.name);
        // A speed of 0 freezes the state at its time. Negative values are refused, so a state's
        // time never runs backwards and event windows keep their order.
        s.speed = Number(j, path, "speed", 1, 0, 100);
        return s;
    }

    AnimatorCondition Condition(const json& j, const std::string& path, const AnimatorController& c) const {
        Object(j, path);
        Fields(j, path, {"parameter", "mode", "threshold"});
        AnimatorCondition cond;
        const std::string name = Text(j, path, "parameter");
        cond.parameter = c.FindParameter(name);
        if (cond.parameter < 0) Fail(Join(path, "parameter"), "\"" + name + "\" is not a parameter");
        // The parameter's type decides which modes are allowed and how the threshold is read, so
        // it must be resolved first.
        const AnimatorParameterType type = c._parameters[cond.parameter].type;
        const std::string mode = Text(j, path, "mode");
        struct Mode {
            const char* name;
            AnimatorConditionMode mode;
            bool numeric;
        };
        // `numeric` marks the modes that compare with a threshold; the others look at the boolean
        // value.
        static const Mode kModes[] = {{"if", AnimatorConditionMode::If, false},
                                      {"ifNot", AnimatorConditionMode::IfNot, false},
                                      {"greater", AnimatorConditionMode::Greater, true},
                                      {"less", AnimatorConditionMode::Less, true},
                                      {"equals", AnimatorConditionMode::Equals, true},
                                      {"notEqual", AnimatorConditionMode::NotEqual, true}};
        const Mode* m =
            std::find_if(std::begin(kModes), std::end(kModes), [&](const Mode& x) { return mode == x.name; });
        if (m == std::end(kModes))
            Fail(Join(path, "mode"),
                 "\"" + mode + "\" is not one of if, ifNot, greater, less, equals, notEqual");
        cond.mode = m->mode;
        const char* allowed = type == AnimatorParameterType::Trigger ? "if"
                              : type == AnimatorParameterType::Bool  ? "if, ifNot"
                              : type == AnimatorParameterType::Int   ? "greater, less, equals, notEqual"
                                                                     : "greater, less";
        // The same rules as the `allowed` text above, and the two must change together. For
        // example "equals" on a float parameter is numeric but neither greater nor less, so it
        // fails with "(use greater, less)".
        const bool fits =
            type == AnimatorParameterType::Trigger ? cond.mode == AnimatorConditionMode::If
            : type == AnimatorParameterType::Bool  ? !m->numeric
            : type == AnimatorParameterType::Int
                ? m->numeric
                : cond.mode == AnimatorConditionMode::Greater || cond.mode == AnimatorConditionMode::Less;
        if (!fits)
            Fail(Join(path, "mode"), "\"" + mode + "\" does not suit \"" + name + "\" (use " + allowed + ")");
        if (m->numeric) {
            const json& v = Member(j, path, "threshold");
            // An int parameter takes only a whole threshold: 2.5 is refused for it but accepted
            // for a float parameter.
            cond.threshold = type == AnimatorParameterType::Int
                                 ? static_cast<float>(Whole(v, Join(path, "threshold")))
                                 : Number(v, Join(path, "threshold"), -std::numeric_limits<float>::max(),
                                          std::numeric_limits<float>::max());
        } else if (j.contains("threshold")) {
            // Refused rather than ignored, so a wrong mode does not go unnoticed.
            Fail(Join(path, "threshold"), "has no use with \"" + mode + "\"");
        }
        return cond;
    }

    int StateRef(const json& j, const std::string& path, const char* key, const AnimatorController& c,
                 bool anyAllowed) const {
        // Gives a state's index, or the any-state marker where that is allowed. As a target "Any"
        // fails like an unknown name, because no state can be called that.
        const std::string name = Text(j, path, key);
        if (anyAllowed && name == AnimatorController::kAnyStateName)
            return AnimatorStateTransition::kAnyState;
        const int s = c.FindState(name);
        if (s < 0) Fail(Join(path, key), "\"" + name + "\" is not one of the states");
        return s;
    }

    AnimatorStateTransition Transition(const json& j, const std::string& path,
                                       const AnimatorController& c) const {
        Object(j, path);
        Fields(j, path,
               {"from", "to", "conditions", "exitTime", "duration", "canInterrupt", "canTransitionToSelf"});
        AnimatorStateTransition t;
        t.from = StateRef(j, path, "from", c, true);
        t.to = StateRef(j, path, "to", c, false);
        if (j.contains("conditions")) {
            const json& list = List(j, path, "conditions");
            for (size_t i = 0; i < list.size(); ++i)
                t.conditions.push_back(Condition(list[i], Index(Join(path, "conditions"), i), c));
        }
        // Recorded apart from the value, since the fallback of 1 looks the same as an exitTime of
        // 1 written in the file.
        t.hasExitTime = j.contains("exitTime");
        t.exitTime = Number(j, path, "exitTime", 1, 0, 1000);
        if (!t.hasExitTime && t.conditions.empty())
            Fail(path, "needs conditions or an exitTime (it would be taken on every frame)");
        // Without a duration the switch is immediate: Enter starts a fade only above 0.
        t.duration = Number(j, path, "duration", 0, 0, 60);
        t.canInterrupt = Bool(j, path, "canInterrupt", false);
        t.canTransitionToSelf = Bool(j, path, "canTransitionToSelf", false);
        // A transition whose `from` and `to` are the same named state needs no flag, as
        // TryTransitions tests it only for those from any state.
        if (t.canTransitionToSelf && t.from != AnimatorStateTransition::kAnyState)
            Fail(Join(path, "canTransitionToSelf"), "applies only to transitions from \"Any\"");
        // TryTransitions does not look at exit times in its any-state list, so one given here
        // would have no effect.
        if (t.from == AnimatorStateTransition::kAnyState && t.hasExitTime)
            Fail(Join(path, "exitTime"), "a transition from \"Any\" has no state to time");
        return t;
    }

    std::string _file;
};

AnimatorControllerPtr AnimatorController::FromJson(const json& json, const std::string& fileName) {
    return AnimatorControllerReader(fileName).Read(json);
}

void AnimatorController::Index() {
    // Every state gets a list, even an empty one, so any valid state index can be looked up.
    _byState.assign(_states.size(), {});
    _fromAny.clear();
    // Going through the transitions in file order keeps that order in each list, and with it their
    // priority. If 0 and 2 leave the first state and 1 leaves any state, _byState[0] is {0, 2} and
    // _fromAny is {1}. A named `from` is a valid index because StateRef found it.
    for (size_t i = 0; i < _transitions.size(); ++i) {
        const int from = _transitions[i].from;
        if (from == AnimatorStateTransition::kAnyState)
            _fromAny.push_back(static_cast<int>(i));
        else
            _byState[from].push_back(static_cast<int>(i));
    }
}

int AnimatorController::FindState(const std::string& name) const {
    // Compares names exactly, case included, and gives -1 for no match. While a file is being read
    // it sees only the states added so far, which the duplicate check depends on.
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::HasEvent(const std::string& functionName) const {
    // Looks at every state's clip, whether or not a transition leads to that state.
    return std::any_of(_states.begin(), _states.end(),
                       [&](const AnimatorState& s) { return s.clip.HasEvent(functionName); });
}

}  // namespace engine

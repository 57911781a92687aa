// Shared set-up for the animator tests: a fresh engine, one object with an animator, and
// listener components that write the events they receive into one log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"

namespace animtest {

// Answers the given event names by writing "tag:name" (and the argument, if any) into the log.
class Recorder : public engine::Component, public engine::AnimationEventListener {
public:
    Recorder(std::vector<std::string>& log, std::string tag, std::vector<std::string> names) {
        for (const auto& name : names)
            OnAnimationEvent(name, [this, &log, tag](const engine::AnimationEvent& e) {
                std::string entry = tag + ":" + e.functionName;
                if (e.argument == engine::AnimationEventArgument::Int)
                    entry += "(" + std::to_string(e.intParameter) + ")";
                if (e.argument == engine::AnimationEventArgument::String)
                    entry += "(" + e.stringParameter + ")";
                log.push_back(entry);
                if (then) then(e);
            });
    }
    std::function<void(const engine::AnimationEvent&)> then;
};

inline engine::AnimatorControllerPtr Controller(const std::string& text,
                                                const std::string& file = "Test.json") {
    return engine::AnimatorController::FromJson(nlohmann::json::parse(text), file);
}

class AnimatorTest : public ::testing::Test {
protected:
    engine::Animator* Animate(const std::string& controllerJson) {
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(Controller(controllerJson));
        return animator;
    }
    Recorder* Listen(std::vector<std::string> names, const std::string& tag = "r") {
        return go->AddComponent<Recorder>(log, tag, std::move(names));
    }
    void Step(float seconds) { engine.Step(seconds); }

    engine::Engine engine;
    engine::GameObject* go = engine.CreateGameObject("Fighter");
    engine::Animator* animator = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace animtest

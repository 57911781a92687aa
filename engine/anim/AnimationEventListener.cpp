/*
 * Keeps a list of named handlers and runs the one whose name matches an incoming event.
 * Registering a known name replaces its entry rather than adding a second, so a lookup can stop at
 * its first match.
 */
#include "engine/anim/AnimationEventListener.h"

#include <algorithm>

namespace engine {

bool AnimationEventListener::HandlesAnimationEvent(const std::string& functionName) const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [&](const auto& h) { return h.first == functionName; });
}

void AnimationEventListener::ReceiveAnimationEvent(const AnimationEvent& e) {
    for (const auto& [name, handler] : _handlers)
        if (name == e.functionName) {
            // A copy, so the handler may replace or remove itself while it runs.
            Handler call = handler;
            call(e);
            // Leaving at once also matters because the handler may have changed the list, which
            // would invalidate this loop's iterators.
            return;
        }
}

void AnimationEventListener::OnAnimationEvent(std::string functionName, Handler handler) {
    for (auto& h : _handlers)
        if (h.first == functionName) {
            h.second = std::move(handler);
            return;
        }
    _handlers.emplace_back(std::move(functionName), std::move(handler));
}

void AnimationEventListener::RemoveAnimationEvent(const std::string& functionName) {
    std::erase_if(_handlers, [&](const auto& h) { return h.first == functionName; });
}

}  // namespace engine

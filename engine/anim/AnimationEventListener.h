// Mixed into a component that answers animation events. It registers a handler per event name,
// usually in its constructor or Awake:
//     OnAnimationEvent("Hit", [this](const AnimationEvent& e) { DealDamage(e.intParameter); });
// An animator hands each event to every listener component on its own object that has a handler
// for the name, whether that component is enabled or not.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class AnimationEventListener {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    virtual ~AnimationEventListener() = default;

    bool HandlesAnimationEvent(const std::string& functionName) const;
    // Calls the handler of the event's name, if there is one. A handler may replace or remove
    // handlers (its own included) while it runs.
    void ReceiveAnimationEvent(const AnimationEvent& e);

protected:
    // One handler per name: registering a name again replaces its handler.
    void OnAnimationEvent(std::string functionName, Handler handler);
    void RemoveAnimationEvent(const std::string& functionName);

private:
    std::vector<std::pair<std::string, Handler>> _handlers;
};

}  // namespace engine

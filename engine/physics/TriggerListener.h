// Implemented by components that want to hear when a trigger pair on their object starts or stops
// touching. Every component on either object of the pair is told, with the other object's collider,
// enabled or not (a pooled object switched off still hears its pairs end). The trigger's side hears
// first.
#pragma once

namespace engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine

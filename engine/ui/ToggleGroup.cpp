#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : _toggles)
        if (t.Get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t.Alive() || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (auto& t : _toggles)
        if (Toggle* other = t.Get(); other && other != toggle && other->IsOn()) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles)
        if (Toggle* x = t.Get(); x && x->IsOn()) out.push_back(x);
    return out;
}

}  // namespace engine

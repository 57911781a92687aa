// The hub booted from a save, with the shortcut buttons of the play screen at hand.
#pragma once

#include <string>

#include "../hub/HubFixture.h"
#include "game/combat/GatePoint.h"
#include "game/core/config/ConfigManager.h"
#include "game/hud/ShortcutButton.h"

namespace shortcuttest {

// Every hub tutorial step done, so the whole shortcut group shows.
inline constexpr const char* kDoneSave = hubtest::kHubSave;

class ShortcutFixture : public hubtest::HubFixture {
protected:
    template <class T = game::ShortcutButton>
    T* Button(const std::string& name) {
        auto* go = engine.FindObjectByName(name, true);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Press(const std::string& name) {
        auto* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        b->OpenPopup();
    }
    const game::ExtraFeatureConfig& Features() {
        return game::ConfigManager::Instance()->gameCfg.extraFeatureConfig;
    }
    // A stamp `seconds` back from now on the wall clock.
    engine::DateTime Ago(double seconds) { return engine.Clock().Now().AddSeconds(-seconds); }
    float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

}  // namespace shortcuttest

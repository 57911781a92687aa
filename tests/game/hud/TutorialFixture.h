// The stage HUD booted from a save, with what the tutorials and boosts tests read: the time
// scale, the analytics lines, the boost widgets and a wait for a condition on real time.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "content/SdkCommands.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PowerButton.h"
#include "game/hud/SkillUI.h"
#include "game/hud/SpeedButton.h"

namespace hudtest {

class TutorialFixture : public HudFixture {
protected:
    // Boots from `save` into the hub, then loads the first stage scene as the gate does, up to the
    // frame the screen lays itself out for it.
    void StartInStage(const std::string& save) {
        Start(save, "Gameplay");
        game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Wave1,
                                                    [] { game::PlayScreen::Show(); });
        // Until the screen is laid out for the stage, half a second after the scene is.
        for (int i = 0; i < 900 && !(Scene() == "Wave1" && Shown("Infor")); ++i) engine.Step(kFrame);
        ASSERT_TRUE(Shown("Infor"));
    }
    float TimeScale() { return engine.GetTimeScale(); }
    // Steps frames until `done` holds; the real seconds it took, or a negative value past `limit`.
    double RunUntil(const std::function<bool()>& done, double limit) {
        const double start = Now();
        while (!done()) {
            if (Now() - start > limit) return -1;
            engine.Step(kFrame);
        }
        return Now() - start;
    }
    bool Logged(const std::string& tutorial) {
        for (auto& l : events)
            if (l.find("Tutorial_Done name=" + tutorial) != std::string::npos) return true;
        auto fresh = content::TakeAnalyticsEventLines(engine);
        events.insert(events.end(), fresh.begin(), fresh.end());
        return std::any_of(fresh.begin(), fresh.end(), [&](const std::string& l) {
            return l.find("Tutorial_Done name=" + tutorial) != std::string::npos;
        });
    }
    template <class T>
    T* Widget(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    game::PowerButton* Power() { return Widget<game::PowerButton>("BtnX2Power"); }
    game::SpeedButton* Speed() { return Widget<game::SpeedButton>("BtnX2Speed"); }
    game::SkillUI* SkillButton(int slot) { return Widget<game::SkillUI>("Skill" + std::to_string(slot)); }
    std::string ParentName(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        auto* parent = go ? go->GetTransform().GetParent() : nullptr;
        return parent ? parent->GetName() : "";
    }
    int64_t WholeSecondsSince(const engine::DateTime& stamp) {
        return engine::DateTime::WholeSecondsBetween(engine.Clock().Now(), stamp);
    }

    std::vector<std::string> events;
};

}  // namespace hudtest

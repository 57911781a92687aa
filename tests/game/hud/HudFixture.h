// A whole run booted from a save and played up to its first gameplay scene, with the play screen
// shown over it; the engine and the wall clock are stepped by hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../hub/HubFixture.h"

namespace hudtest {

class HudFixture : public hubtest::HubFixture {
protected:
    // Every currency change as (real seconds, total after it).
    std::vector<std::pair<double, double>> moneyChanges, gemChanges;

    // Boots from `save` (none: a fresh one) and runs until `scene` is active with the play screen.
    void Start(const std::string& save = {}, const std::string& scene = "Wave1") {
        ASSERT_NO_FATAL_FAILURE(Boot(save));
        RunUntil([&] { return Scene() == scene && game::PlayScreen::Instance(); }, 30);
        ASSERT_EQ(Scene(), scene);
        ASSERT_NE(game::PlayScreen::Instance(), nullptr);
        TakeManagers();
        auto* recorder = engine.CreateGameObject("Recorder")->AddComponent<Recorder>();
        recorder->fixture = this;
        engine.DontDestroyOnLoad(&recorder->GetGameObject());
        evm->OnMoneyChange.Add(recorder, &Recorder::Money);
        evm->OnGemChange.Add(recorder, &Recorder::Gem);
    }

    // The avatar leaves the fight, so no kill income mixes with what a test watches.
    void StopTheFight() {
        if (auto* avatar = game::CharacterManager::GetCurrentPlayer()) avatar->SetActive(false);
    }

    double Now() { return engine.GetTime().unscaledTime; }
    static std::vector<double> Steps(const std::vector<std::pair<double, double>>& changes, double start) {
        std::vector<double> out;
        for (auto& [t, total] : changes) {
            out.push_back(total - start);
            start = total;
        }
        return out;
    }

private:
    struct Recorder : engine::Component {
        HudFixture* fixture = nullptr;
        void Money(bool) { fixture->moneyChanges.emplace_back(fixture->Now(), fixture->gm->data.user.money); }
        void Gem(bool) { fixture->gemChanges.emplace_back(fixture->Now(), fixture->gm->data.user.gem); }
    };
};

}  // namespace hudtest

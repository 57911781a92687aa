// A booted run in the hub with a given save, from which a duel is loaded as the matchmaking or a
// challenger loads it; the engine and the wall clock are stepped by hand.
#pragma once

#include <string>

#include "../hub/HubFixture.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/UIPanel.h"
#include "game/modes/duel/FightManager.h"
#include "game/modes/duel/NPCFight.h"
#include "game/modes/duel/PlayerFight.h"
#include "game/modes/duel/ScreenFightTouramentMain.h"

namespace dueltest {

class DuelFixture : public hubtest::HubFixture {
protected:
    static constexpr const char* kHubSave =
        R"({"user":{"firstRename":true,"totalLv":3},"playerData":{"income":4.0}})";

    // Boots from `save` at `clock` (local, UTC offset 0) and runs until the hub's avatar stands.
    void BootHub(const std::string& save = kHubSave, engine::CivilTime clock = {2026, 12, 29, 10, 0, 0, 0}) {
        ASSERT_NO_FATAL_FAILURE(Boot(save, clock));
        ASSERT_TRUE(
            RunUntil([&] { return SceneIs("Gameplay") && game::CharacterManager::GetCurrentPlayer(); }, 60));
        gm = game::GameManager::Instance();
        Seconds(1.1f);
        Events();
    }
    // Loads the duel with the screen shown on arrival; returns once the scene runs its first frame.
    void LoadDuel(bool tourament) {
        gm->tourament = tourament;
        gm->spawnPosIndex = 1;
        game::LoadingManager::Instance()->LoadScene(game::SceneIndex::FightTourament,
                                                    [] { game::ScreenFightTouramentMain::Show(); });
        ASSERT_TRUE(RunUntil([&] { return Fm() && Fm()->HasStarted(); }, 30));
        sceneStart = Now();
    }
    // A challenger duel with the context the hub's challenger writes.
    void LoadChallenger(double dmg, double health, int armorLv = 2, int weaponLv = 3) {
        gm->pvpCurrentArmorLv = armorLv;
        gm->pvpCurrentWeaponLv = weaponLv;
        gm->pvpCurrentDmg = dmg;
        gm->pvpCurrentHealth = health;
        gm->pvpCurrentName = "Bruno";
        LoadDuel(false);
    }

    // Back to the hub with its play screen, as the end cards leave.
    void LoadHubAgain() {
        game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Gameplay,
                                                    [] { game::PlayScreen::Show(); });
        ASSERT_TRUE(
            RunUntil([&] { return SceneIs("Gameplay") && game::CharacterManager::GetCurrentPlayer(); }, 30));
    }

    game::FightManager* Fm() const { return game::FightManager::Existing(); }
    game::NPCFight* Npc() const { return Fm() ? Fm()->npcFight.Get() : nullptr; }
    game::PlayerFight* Avatar() const { return Fm() ? Fm()->playerFight.Get() : nullptr; }
    game::ScreenFightTouramentMain* Screen() const { return game::ScreenFightTouramentMain::Instance(); }

    // Knocks a fighter out and plays its death to its end, which settles the duel.
    void KnockOut(game::HumanFight* f) {
        ASSERT_NE(f, nullptr);
        f->TakeDamage(1e12);
        Seconds(1.3f);
    }
    // Past the countdown, then the opponent falls; the winner's victory clip opens the card.
    void WinDuel() {
        Seconds(4.2f);
        KnockOut(Npc());
        Seconds(1.6f);
    }

    double Now() const { return engine.GetTime().time; }
    bool Shown(const std::string& panel) const {
        if (auto* gui = game::GUIManager::Existing())
            for (game::UIPanel* p : gui->ShownPanels())
                if (game::ToString(p->GetId()) == panel) return true;
        return false;
    }
    // NAME, or PARENT/CHILD for a child of the object PARENT.
    bool Active(const std::string& name) {
        const auto slash = name.find('/');
        engine::GameObject* go = engine.FindObjectByName(name.substr(0, slash));
        if (go && slash != std::string::npos) go = go->GetTransform().Find(name.substr(slash + 1));
        return go && go->ActiveInHierarchy();
    }
    game::GameData Stored() {
        auto d = game::Database::Deserialize(engine.Prefs().GetString(game::Database::Key), 0);
        EXPECT_TRUE(d.has_value());
        return d.value_or(game::GameData{});
    }
    size_t Starts(game::TypeSound sound) {
        const std::string clip = game::ConfigManager::Instance()->audioCfg.GetAudio(sound);
        return engine.GetSystem<engine::AudioMixer>().CountStarts(clip);
    }

    double sceneStart = 0;
};

}  // namespace dueltest

/*
 * Covers the stage around the fighters: the grid places of a wave group, the wave scene with its
 * hand-over to the boss, and the checks that refuse bad stage content. StageFixture builds the
 * scene on top of CombatFixture and works through the WaveManager, with the user data set before
 * Build. StageContentErrors changes a copy of the stage file and returns the text of the thrown
 * error, while the controller checks gather their messages in a list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CombatFixture.h"
#include "content/scenes/WaveScene.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "game/combat/ChildWave.h"
#include "game/combat/Wave.h"
#include "game/combat/WaveManager.h"
#include "game/core/config/ConfigError.h"
#include "game/core/save/Database.h"

namespace combattest {

TEST(WaveGrid, FillsRowByRowAndLeavesExtrasWhereTheyStand) {
    // Columns run from +x to -x and rows from +z to -z, one unit apart and centred on the origin.
    // Index 4 is column 4 % 3 = 1 and row 4 / 3 = 1, so x is 1 - 1 = 0 and z is 0.5 - 1 = -0.5.
    const glm::vec3 expected[] = {{1, 0, 0.5f},  {0, 0, 0.5f},  {-1, 0, 0.5f},
                                  {1, 0, -0.5f}, {0, 0, -0.5f}, {-1, 0, -0.5f}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(game::ChildWave::GridPosition(3, 2, i), expected[i]) << i;
    EXPECT_FALSE(game::ChildWave::GridPosition(3, 2, 6)) << "a 7th has no cell";
    // An even width has no middle column: the four places are 1.5, 0.5, -0.5 and -1.5.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(game::ChildWave::GridPosition(4, 1, i)->x, 1.5f - i);
}

class StageFixture : public CombatFixture {
protected:
    // Set the user data the scene depends on before calling this. manager is null until it has
    // run.
    void Build() {
        // As a scene load builds it: every creation hook once the whole scene is there.
        engine.BeginBatch();
        content::BuildWave1(engine);
        engine.EndBatch();
        manager = game::WaveManager::Existing();
        ASSERT_NE(manager, nullptr);
    }
    game::WaveManager* manager = nullptr;
};

TEST_F(StageFixture, SceneBuildsEveryEnemyHiddenWithTheCurveStatsAndASeventhAtTheGroupOrigin) {
    gm->data.user.totalLv = 3;
    Build();
    ASSERT_FALSE(manager->wave.empty());
    EXPECT_EQ(manager->GetEnemyCount(), 17);
    game::Wave* first = manager->wave.front().Get();
    for (auto& r : first->enemies) {
        EXPECT_FALSE(r->GetGameObject().ActiveSelf());
        EXPECT_EQ(r->health->maxHealth, manager->GetMonsterHealth());
    }
    EXPECT_FALSE(manager->boss->GetGameObject().ActiveSelf());
    // A group of seven on a 3 x 2 grid: the seventh stays at the group's origin.
    auto* group = first->childWave.front().Get();
    // An enemy borrowed from the second wave becomes number seven. It is found at index 6 below
    // only because the group starts with exactly six.
    group->enemies.push_back(manager->wave[1]->enemies.front());
    // ResetPosition does not move an enemy that has no cell, so the borrowed one is put at the
    // origin first. Otherwise it would keep the place it had in its old group.
    manager->wave[1]->enemies.front()->GetTransform().localPosition = {0, 0, 0};
    group->ResetPosition();
    EXPECT_EQ(group->enemies[5]->GetTransform().localPosition, glm::vec3(-1, 0, -0.5f));
    EXPECT_EQ(group->enemies[6]->GetTransform().localPosition, glm::vec3(0, 0, 0));
}

TEST_F(StageFixture, TheBossComesOutOnceWithBossActiveSavedFalseBeforeTheFight) {
    gm->data.user.bossActive = true;
    Build();
    const size_t waves = manager->wave.size();
    for (size_t i = 0; i < waves; ++i) ASSERT_NE(manager->GetNextWave({}), nullptr);
    // The loop has used up the waves. With bossActive set, the next call returns null and brings
    // out the boss instead.
    EXPECT_EQ(manager->GetNextWave({}), nullptr);
    EXPECT_TRUE(manager->boss->GetGameObject().ActiveSelf());
    // The saved text is searched rather than the live data, so the cleared flag must already be
    // stored when the boss appears, not just changed in memory.
    EXPECT_NE(engine.Prefs().GetString(game::Database::Key).find("\"bossActive\":false"), std::string::npos);
    // Without the flag the waves start again, reset at full health.
    manager->boss->GetGameObject().SetActive(false);
    game::Wave* again = manager->GetNextWave({});
    ASSERT_EQ(again, manager->wave.front().Get());
    EXPECT_FALSE(manager->boss->GetGameObject().ActiveSelf());
    for (auto& r : again->enemies) EXPECT_EQ(r->health->currentHealth, r->health->maxHealth);
}

// Stage content with one change, read as the boot reads it.
class StageContentErrors : public ::testing::Test {
protected:
    // Applies change to the shipped stage file, writes the result to a temporary folder and reads
    // it from there. Returns the ConfigError text, or an empty string when the file loads. The
    // process id in the folder name keeps test processes that run side by side apart.
    std::string ReadError(const std::function<void(nlohmann::json&)>& change) {
        auto dir = std::filesystem::temp_directory_path() / ("rehearsal-stage-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ifstream in(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "config" /
                         content::StageConfig::File);
        nlohmann::json j = nlohmann::json::parse(in);
        change(j);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Read opens it.
        std::ofstream(dir / content::StageConfig::File) << j.dump();
        std::string message;
        try {
            content::StageConfig::Read(dir);
        } catch (const game::ConfigError& e) {
            message = e.what();
        }
        std::filesystem::remove_all(dir);
        return message;
    }
};

TEST_F(StageContentErrors, NameTheFileAndTheField) {
    // The unchanged file must load first; otherwise the cases below could fail for a reason other
    // than their own change.
    EXPECT_EQ(ReadError([](nlohmann::json&) {}), "");
    EXPECT_EQ(
        ReadError([](nlohmann::json& j) { j["scenes"][0]["lists"][1]["waves"] = nlohmann::json::array(); }),
        "stage.json: scenes[0].lists[1].waves: must hold at least one wave");
    EXPECT_EQ(
        ReadError([](nlohmann::json& j) {
            // A 3 x 2 grid has 6 cells, so 7 is one too many.
            j["scenes"][2]["lists"][0]["waves"][0]["groups"][0]["enemiesNumber"] = 7;
        }),
        "stage.json: scenes[2].lists[0].waves[0].groups[0].enemiesNumber: 7 enemies do not fit a 3 x 2 grid");
    EXPECT_EQ(ReadError([](nlohmann::json& j) { j["scenes"][0]["spawnPoints"] = nlohmann::json::array(); }),
              "stage.json: scenes[0].spawnPoints: must hold at least one spot");
    EXPECT_EQ(ReadError([](nlohmann::json& j) { j["scenes"][0]["bossTemplates"][1] = "Nobody"; }),
              "stage.json: scenes[0].bossTemplates[1]: \"Nobody\" is not a boss template");
}

TEST(StageContentControllers, AClipWithoutAnEventTheFighterNeedsIsABootError) {
    engine::Engine e;
    content::StageConfig config = content::StageConfig::Shipped(e);
    std::vector<std::string> errors;
    config.CheckControllers(e, errors);
    ASSERT_FALSE(errors.empty()) << "nothing loaded: every controller is missing";
    EXPECT_NE(errors.front().find("Enemy.json: missing"), std::string::npos) << errors.front();

    errors.clear();
    auto& library = e.GetSystem<engine::AnimatorControllerLibrary>();
    // This controller is complete in form, but its only clip raises no events. The check therefore
    // gets past "missing" and stops at the first event the fighter needs.
    nlohmann::json bare = {{"parameters", nlohmann::json::array()},
                           {"states", {{{"name", "Idle"}, {"clip", {{"length", 1}, {"loop", true}}}}}},
                           {"transitions", nlohmann::json::array()}};
    // Registered before EnsureControllers runs. The expected message shows that an Enemy.json
    // already in the library is kept and not replaced.
    library.Add(engine::AnimatorController::FromJson(bare, "Enemy.json"));
    content::FighterTemplates::EnsureControllers(e, config, errors);
    config.CheckControllers(e, errors);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Enemy.json: states[].clip.events: no clip raises \"OnStartAttack\""),
              std::string::npos)
        << errors.front();
}

}  // namespace combattest

/*
 * Drives GameManager inside a real engine and checks it through three outputs: the live data, the
 * events it dispatches and the JSON text kept in the engine's preferences. The fixture fixes the
 * clock, obtains the manager and subscribes a recorder to four events of EventGlobalManager, so a
 * test calls a method and compares what was recorded. Saved text is matched by fragments, which
 * makes field order and number format part of what is checked. Tests outside the fixture either
 * call static functions or build an engine before their first Instance() call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/config/ConfigLoader.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"

using namespace game;

namespace {

// Writes each event as a short string into one shared list, so a test can check the order across
// different events as well as their arguments.
struct SignalLog : engine::Component {
    std::vector<std::string> seen;
    void Money(bool ok) { seen.push_back(std::string("money:") + (ok ? "ok" : "no")); }
    void Gem(bool ok) { seen.push_back(std::string("gem:") + (ok ? "ok" : "no")); }
    // std::to_string gives six decimals, "1.500000" for 1.5, and the cut to three characters
    // leaves "1.5". Speeds of 10 or more would lose their decimals.
    void Speed(float s) { seen.push_back("speed:" + std::to_string(s).substr(0, 3)); }
    void Power(int p) { seen.push_back("power:" + std::to_string(p)); }
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Clock().SetUtcOffsetMinutes(0);
        // The time is set before the manager is first asked for, so a clock read during its
        // creation already gives this date.
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        gm = GameManager::Instance();
        log = engine.CreateGameObject("log")->AddComponent<SignalLog>();
        auto* evm = EventGlobalManager::Instance();
        evm->OnMoneyChange.Add(log, &SignalLog::Money);
        evm->OnGemChange.Add(log, &SignalLog::Gem);
        evm->OnChangeGameSpeed.Add(log, &SignalLog::Speed);
        evm->OnChangePowerMul.Add(log, &SignalLog::Power);
    }
    // Reads the saved text and not the live data, which lets a test tell a change in memory from
    // one that was written out.
    std::string Stored() { return engine.Prefs().GetString(Database::Key); }

    engine::Engine engine;
    // Both pointers refer to objects obtained through the engine and are not freed here. After
    // engine.Quit() Instance() returns null, so gm must not be used from then on.
    GameManager* gm = nullptr;
    SignalLog* log = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, CreationSavesAFreshRecordAtOnce) {
    // The key is spelled out instead of taken from Database::Key: renaming it would make existing
    // saves unfindable, and this line would catch that.
    EXPECT_TRUE(engine.Prefs().HasKey("GameData"));
    // The closing comma keeps the value 1 from also matching 10 or 15.
    EXPECT_NE(Stored().find("\"totalLv\":1,"), std::string::npos);
    EXPECT_TRUE(gm->gameInited);
}

TEST_F(GameManagerTest, CurrencyOperationsSignalTheirResultAndNeverGoNegative) {
    gm->AddMoney(10);
    EXPECT_TRUE(gm->SpendMoney(4));
    // 10 - 4 leaves 6, so spending 7 is refused and the balance stays at 6.
    EXPECT_FALSE(gm->SpendMoney(7));
    EXPECT_DOUBLE_EQ(gm->data.user.money, 6);
    gm->AddGem(3);
    EXPECT_FALSE(gm->SpendGem(4));
    EXPECT_TRUE(gm->SpendGem(3));
    EXPECT_EQ(gm->data.user.gem, 0);
    // A refused payment is dispatched too, with false, so the six calls give six entries.
    EXPECT_EQ(log->seen,
              (std::vector<std::string>{"money:ok", "money:ok", "money:no", "gem:ok", "gem:no", "gem:ok"}));
    // Currency changes wait for the next save.
    EXPECT_NE(Stored().find("\"money\":0.0,"), std::string::npos);
}

TEST_F(GameManagerTest, NextLevelCrossesTheMapBoundaryAndSaves) {
    gm->data.user.level = 1;
    // Wave 3 is the last of a map: the next step goes to wave 1 of level 2, while totalLv runs on
    // from 3 to 4. The second call stays inside the map and raises just the wave.
    gm->data.user.wave = 3;
    gm->data.user.totalLv = 3;
    gm->NextLevel();
    EXPECT_EQ(gm->data.user.level, 2);
    EXPECT_EQ(gm->data.user.wave, 1);
    EXPECT_EQ(gm->data.user.totalLv, 4);
    EXPECT_NE(Stored().find("\"level\":2,\"wave\":1,\"totalLv\":4,"), std::string::npos);
    gm->NextLevel();
    EXPECT_EQ(gm->data.user.wave, 2);
    EXPECT_EQ(gm->data.user.level, 2);
}

TEST_F(GameManagerTest, StageSceneOfEachMap) {
    // Five scenes repeat over the maps, as 5 + (map - 1) % 5: map 5 gives 9, map 6 starts again at
    // 5 and map 7 gives 6.
    const int expected[] = {5, 6, 7, 8, 9, 5, 6, 7, 8, 9};
    for (int map = 1; map <= 10; ++map) {
        gm->data.user.level = map;
        EXPECT_EQ(gm->GetCurrentLevel(), expected[map - 1]) << "map " << map;
    }
}

TEST(GameManagerBonus, StepsEveryFiftyLevels) {
    struct Case {
        int level;
        double stat, income;
    } cases[] = {{0, 1, 1}, {49, 1, 1}, {50, 1.5, 2}, {99, 1.5, 2}, {100, 2.25, 4}, {150, 3.375, 8}};
    for (auto& c : cases) {
        EXPECT_DOUBLE_EQ(GameManager::GetLevelBonus(c.level), c.stat) << c.level;
        EXPECT_DOUBLE_EQ(GameManager::GetIncomeLevelBonus(c.level), c.income) << c.level;
    }
}

TEST_F(GameManagerTest, ProbabilityExtremesAndOneSeededSource) {
    // Many rolls are made because a comparison that is wrong at the edge would show up just now
    // and then.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(gm->GetProbability(0));
        EXPECT_TRUE(gm->GetProbability(100));
    }
    // Each extra engine is asked for its own generator, so the fixture's engine plays no part in
    // the comparison. Equal seeds must give the same fifty outcomes.
    engine::Engine other({.dataDir = {}, .seed = 1});
    engine::Engine again({.dataDir = {}, .seed = 1});
    std::vector<bool> a, b;
    for (int i = 0; i < 50; ++i) {
        a.push_back(other.Rng().NextDouble() < 0.3);
        b.push_back(again.Rng().NextDouble() < 0.3);
    }
    EXPECT_EQ(a, b);
}

TEST_F(GameManagerTest, AutoSkillWrapsAtTheUnlockedCountOrFive) {
    // With two skills unlocked the index runs 0, 1, 0, 1. The first call on a fresh manager gives
    // 0, so the first skill is not skipped.
    gm->data.skillData.skillUnlock = 2;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        gm->NextSkill();
        seen.push_back(gm->autoSkill);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0}));
    // Nine unlocked skills exceed the limit of five, so index 4 is followed by 0 and not by 5.
    gm->data.skillData.skillUnlock = 9;
    gm->autoSkill = 4;
    gm->NextSkill();
    EXPECT_EQ(gm->autoSkill, 0);
}

TEST_F(GameManagerTest, SpeedAndPowerDispatchEvenWhenUnchanged) {
    gm->SetGameSpeed(1.5f);
    gm->SetGameSpeed(1.5f);
    gm->SetPowerMul(2);
    // The repeated 1.5 is dispatched again, so listeners have to cope with a value they already
    // hold.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"speed:1.5", "speed:1.5", "power:2"}));
    EXPECT_FLOAT_EQ(gm->GetGameSpeed(), 1.5f);
}

TEST_F(GameManagerTest, DisablingAfterTheHubIsGoneLeavesTheHubGone) {
    engine.Destroy(&EventGlobalManager::Instance()->GetGameObject());
    // A frame is stepped before the hub is looked for, giving the destruction time to take effect.
    // The search goes through the engine so that the check itself cannot bring a hub back.
    engine.StepFrames(1);
    ASSERT_EQ(engine.FindObjectOfType<EventGlobalManager>(), nullptr);
    gm->GetGameObject().SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<EventGlobalManager>(), nullptr);
}

TEST_F(GameManagerTest, PetsOwnedByIndex) {
    // The list holds pet indices in no particular order. Pet 1 is missing although it lies between
    // the two owned ones, so neither the list's size nor its largest entry may stand for
    // ownership.
    gm->data.petData.petUnlock = {2, 0};
    EXPECT_TRUE(gm->CheckPetUnlock(0));
    EXPECT_TRUE(gm->CheckPetUnlock(2));
    EXPECT_FALSE(gm->CheckPetUnlock(1));
}

TEST_F(GameManagerTest, GraphicsSettingUsesTheSizeTakenAtCreation) {
    gm->screenWidth = 1080;
    gm->screenHeight = 1920;
    gm->UpdateGraphicSetting();
    // The second call must not shrink the picture again. Both scale from the stored size: 1080 *
    // 0.95 = 1026, whereas scaling the current width once more would give about 975.
    gm->UpdateGraphicSetting();
    auto& p = engine.GetPlatform();
    EXPECT_EQ(p.targetFrameRate, 60);
    EXPECT_EQ(p.resolutionWidth, 1026);
    EXPECT_EQ(p.resolutionHeight, 1824);
    // Without high performance the frame rate target falls to 30 and each side is halved, again
    // from 1080 x 1920.
    gm->data.setting.highPerformance = 0;
    gm->UpdateGraphicSetting();
    EXPECT_EQ(p.targetFrameRate, 30);
    EXPECT_EQ(p.resolutionWidth, 540);
    EXPECT_EQ(p.resolutionHeight, 960);
}

TEST_F(GameManagerTest, BackgroundAndQuitStampTheLogoutAndSave) {
    engine.StepFrames(2);
    engine.Clock().Advance(120);
    engine.EnterBackground();
    auto stamp = engine::DateTime::FromCivil({2026, 12, 29, 10, 2, 0, 0}, engine::DateTimeKind::Local);
    // One second of tolerance covers the time added by stepped frames, and the saved text is
    // compared just to the minute for the same reason.
    EXPECT_LE(std::abs(engine::DateTime::SecondsBetween(gm->data.user.lastTimeLogOut, stamp)), 1.0);
    EXPECT_NE(Stored().find("\"lastTimeLogOut\":\"2026-12-29T10:02:"), std::string::npos);
    EXPECT_TRUE(engine.GetLog().Contains("Logout"));
    engine.Clock().Advance(60);
    engine.Quit();
    // The stamp is renewed on quitting, a minute after the one written on going to the background.
    EXPECT_NE(Stored().find("\"lastTimeLogOut\":\"2026-12-29T10:03:"), std::string::npos);
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, OnlyGoingAwayWritesLogout) {
    engine.StepFrames(2);
    // Counts the Logout lines logged since the previous call, since TakeNew hands out new lines
    // alone. The bare call below throws away what start-up logged.
    auto logouts = [&] {
        int n = 0;
        for (const auto& line : engine.GetLog().TakeNew()) n += line.find("Logout") != std::string::npos;
        return n;
    };
    logouts();
    engine.EnterBackground();
    EXPECT_EQ(logouts(), 2) << "focus lost, then paused";
    engine.ReturnToForeground();
    EXPECT_EQ(logouts(), 0);
    engine.Quit();
    EXPECT_EQ(logouts(), 1);
}

TEST(GameManagerStart, AnUnreadableSaveIsKeptAndTheRunStartsFresh) {
    engine::Engine engine;
    // JSON cut off in the middle, stored before the first Instance() call because the manager
    // reads its save when it is created.
    engine.Prefs().SetString("GameData", "{\"user\":");
    auto* gm = GameManager::Instance();
    EXPECT_TRUE(gm->StartedFromUnreadableSave());
    EXPECT_EQ(gm->data.user.totalLv, 1);
    bool kept = false;
    for (auto& line : engine.GetLog().Lines()) kept |= line.find("error") == 0;
    EXPECT_TRUE(kept);
}

TEST(GameManagerPrice, PowerLevelPriceFollowsTheSinglePrecisionCurve) {
    engine::Engine engine;
    auto* cfg = ConfigLoader::EnsureLoaded();
    // auto makes a copy, so the edited price parameters reach the configuration through Apply.
    auto records = cfg->Records();
    records.pramConfig.weaponUpgradePriceParamConfig = Param{10.0f, 1.1f, 1.5f};
    cfg->Apply(records);
    auto* gm = GameManager::Instance();
    struct Case {
        int level;
        double price;
    } cases[] = {{0, 10}, {1, 12}, {2, 15}, {10, 58}, {30, 339}};
    for (auto& c : cases) {
        // Worked in single precision: ceil(L^1.5 + 1.1^L * 10).
        float L = static_cast<float>(c.level);
        // Precision decides level 1: 1.1f * 10 rounds to exactly 11 in float, so the sum is 12 and
        // ceil keeps it. Worked in double from the same 1.1f it would lie just above 12 and give
        // 13. Level 10 is 31.62 + 25.94 = 57.56, hence 58.
        float v = std::pow(L, 1.5f) + std::pow(1.1f, L) * 10.0f;
        EXPECT_DOUBLE_EQ(gm->GetUpgradePrice(c.level), std::ceil(v)) << c.level;
        EXPECT_DOUBLE_EQ(gm->GetUpgradePrice(c.level), c.price) << c.level;
    }
}

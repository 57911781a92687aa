/*
 * Checks the power-up purchase from its number curves up to the button. The PowerCurve tests
 * compare prices, critical chance and stats with fixed values, without an engine. The PowerButton
 * tests put known price and health curves into the config, build a GymLevel by hand and call
 * Upgrade, then look at the money, level, stats, events, bonus texts and ad stamp. Calls go
 * through the GameManager and the event manager, so what a test sets there is what the purchase
 * sees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/config/ConfigLoader.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/hub/GymLevel.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Param kHealth{46, 1.1f, 1.0f};
// The expected prices fit base * growth^level + level^power, rounded up: level 10 gives 8 *
// 1.043^10 + 10^1.58, about 12.2 + 38.0 = 50.2, so 51.
const Param kPrice{8, 1.043f, 1.58f};

struct Case {
    int level;
    double expected;
};

TEST(PowerCurve, PricesTakeEachPowerInDoubleAndRoundItToFloat) {
    // 355, 434 and 458 are the levels where the float pow overload lands an ulp away.
    const Case cases[] = {{0, 8},           {1, 10},           {10, 51},
                          {100, 1985},      {354, 23764428},   {355, 24785886},
                          {434, 689423360}, {458, 1893667072}, {600, 747602509824.0}};
    // Compared exactly, since an ulp of difference is just what these levels are meant to show.
    for (const Case& c : cases) EXPECT_EQ(kPrice.PlayerCurve(c.level), c.expected) << c.level;
}

TEST(PowerCurve, CriticalChanceRoundsToTwoDecimals) {
    const Param crit{99, 0.998f, 0};
    const Case cases[] = {{1, 1.91}, {10, 9.62}, {100, 56.99}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GymLevel::CriticalChance(crit, c.level), static_cast<float>(c.expected)) << c.level;
}

TEST(PowerCurve, TheBonusStepsAtEveryFiftyLevels) {
    PramConfig params;
    // All four stats share one curve, so any difference between them comes from the bonus or the
    // healing factor.
    params.playerHeathParamConfig = kHealth;
    params.playerCoinParamConfig = kHealth;
    params.playerDmgParamConfig = kHealth;
    params.playerAutoHealParamConfig = kHealth;
    struct Row {
        int level;
        double health, income;
    };
    // Level 49 has no bonus: 46 * 1.1^49 + 49 is about 4958.1, so 4959. At level 50 the curve
    // gives 5450; health and damage take it 1.5 times (8175), income twice. Healing is half of the
    // health value in each row.
    const Row rows[] = {{1, 52, 52}, {49, 4959, 4959}, {50, 8175, 5450 * 2}};
    for (const Row& r : rows) {
        GameData::PlayerData stats;
        GymLevel::ApplyStats(params, r.level, stats);
        EXPECT_EQ(stats.health, r.health) << r.level;
        EXPECT_EQ(stats.damage, r.health) << r.level;
        EXPECT_EQ(stats.income, r.income) << r.level;
        EXPECT_EQ(stats.healPerSecond, r.health * 0.5) << r.level;
    }
}

class PowerButton : public ::testing::Test {
protected:
    void SetUp() override {
        gm = GameManager::Instance();
        // A copy of the loaded records: two curves are replaced and the rest keep their loaded
        // values. It is applied before the first gym() call, so the GymLevel is created with these
        // curves in place.
        ConfigRecords records = ConfigLoader::EnsureLoaded()->Records();
        records.pramConfig.weaponUpgradePriceParamConfig = kPrice;
        records.pramConfig.playerHeathParamConfig = kHealth;
        ConfigManager::Instance()->Apply(std::move(records));
        EventGlobalManager::Instance()->OnMoneyChange.Add(this, &PowerButton::Money);
        EventGlobalManager::Instance()->OnUpdatePlayerInformation.Add(this, &PowerButton::Updated);
        engine::GameObject* go = engine.CreateGameObject("GymLevel");
        for (auto& label : gym()->textBonus) {
            engine::GameObject* text = engine.CreateGameObject("Bonus", go);
            label = engine::Ref<engine::Label>(text->AddComponent<engine::Label>());
        }
        gym()->SetEnabled(true);
    }
    void TearDown() override {
        EventGlobalManager::Instance()->OnMoneyChange.Remove(this, &PowerButton::Money);
    }
    void Money(bool ok) { money.push_back(ok); }
    void Updated() { ++updates; }
    GymLevel* gym() {
        // Created on first use and kept, so the whole test works on one button. The engine owns
        // it; the pointer here does not.
        if (!_gym) _gym = engine.CreateGameObject("Button")->AddComponent<GymLevel>();
        return _gym;
    }

    engine::Engine engine;
    GameManager* gm = nullptr;
    std::vector<bool> money;
    int updates = 0;

private:
    GymLevel* _gym = nullptr;
};

TEST_F(PowerButton, MoneyEqualToThePriceBuysTheLevelAndLeavesNothing) {
    gm->data.user.money = 10;  // the price of level 1
    gm->data.weapon.currentLevel = 1;
    gym()->Upgrade();
    EXPECT_EQ(gm->data.user.money, 0);
    EXPECT_EQ(gm->data.weapon.currentLevel, 2);
    // The stats follow the new level: 46 * 1.1^2 + 2 = 57.66, rounded up to 58.
    EXPECT_EQ(gm->data.playerData.health, kHealth.PlayerCurve(2));
    EXPECT_EQ(money, std::vector<bool>{true});
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(gym()->DelayingTutorial());
    // About 20.1 s of frames, just enough to pass the 20 s for which a purchase holds the tutorial
    // back.
    engine.StepFrames(static_cast<int>(20.1f / kFrame), kFrame);
    EXPECT_FALSE(gym()->DelayingTutorial());
}

TEST_F(PowerButton, AnUnaffordablePressOnlyReportsTheFailure) {
    // One short of the price of level 1.
    gm->data.user.money = 9;
    gm->data.weapon.currentLevel = 1;
    const GameData before = gm->data;
    gym()->Upgrade();
    // Compares the whole game data, so a refused press may change no saved value at all.
    EXPECT_EQ(gm->data, before);
    EXPECT_EQ(money, std::vector<bool>{false});
    EXPECT_FALSE(gym()->DelayingTutorial());
}

TEST_F(PowerButton, TheFiftiethLevelFliesTheFourBonusTexts) {
    // The purchase goes from 49 to 50, the first level with a bonus.
    gm->data.weapon.currentLevel = 49;
    gm->data.user.money = 1e12;
    gym()->Upgrade();
    EXPECT_EQ(gm->data.playerData.health, 8175);
    for (auto& label : gym()->textBonus) EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    // 90 frames are 1.5 s, by which time the texts have flown and switched themselves off.
    engine.StepFrames(90, kFrame);
    for (auto& label : gym()->textBonus) EXPECT_FALSE(label->GetGameObject().ActiveSelf());
}

TEST_F(PowerButton, ThePowerUpInterstitialWaitsForItsLevelStageCooldownAndNoOtherAd) {
    RemoteConfigManager::Instance();
    struct Row {
        const char* what;
        int totalLv, level, secondsSince;
        bool interShowing, stamped;
    };
    // The first row meets every condition and each later row breaks one of them. The level is the
    // one before the purchase, so 79 buys level 80 and passes while 78 reaches 79 and fails; 91 s
    // passes and 90 s does not.
    const Row rows[] = {
        {"all met", 2, 79, 91, false, true},
        {"first stage", 1, 79, 91, false, false},
        {"below level 80", 2, 78, 91, false, false},
        {"within the cooldown", 2, 79, 90, false, false},
        {"another ad showing", 2, 79, 91, true, false},
    };
    for (const Row& r : rows) {
        const engine::DateTime last = engine.Clock().Now().AddSeconds(-r.secondsSince);
        gm->data.user.totalLv = r.totalLv;
        gm->data.weapon.currentLevel = r.level;
        gm->data.user.lastClickPowerUpButton = last;
        // Refilled for each row, because the purchase spends it and an unaffordable press would
        // not reach the ad.
        gm->data.user.money = 1e12;
        gm->interShowing = r.interShowing;
        gym()->Upgrade();
        EXPECT_EQ(!(gm->data.user.lastClickPowerUpButton == last), r.stamped) << r.what;
    }
    // The last row sets the flag, and it lives in the shared GameManager.
    gm->interShowing = false;
}

}  // namespace

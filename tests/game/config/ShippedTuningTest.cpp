// The shipped tuning against the save it starts from: at power level 0 the player curves give a
// fresh save's stats, and the first weapon and armor tiers carry the save's default multipliers.
#include <gtest/gtest.h>

#include <cmath>

#include "content/config/ConfigLoader.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

class ShippedConfig : public ::testing::Test {
protected:
    void SetUp() override { _cfg = ConfigLoader::EnsureLoaded(); }
    engine::Engine _engine;
    ConfigManager* _cfg = nullptr;
};

TEST_F(ShippedConfig, PowerLevelZeroGivesTheFreshSaveStats) {
    const PramConfig& p = _cfg->pramConfig;
    // The level bonuses are 1 below level 50; heal per second is half its curve.
    EXPECT_EQ(p.playerHeathParamConfig.PlayerCurve(0), 46.0);
    EXPECT_EQ(p.playerDmgParamConfig.PlayerCurve(0), 3.0);
    EXPECT_EQ(p.playerCoinParamConfig.PlayerCurve(0), 4.0);
    EXPECT_EQ(p.playerAutoHealParamConfig.PlayerCurve(0) * 0.5, 1.0);
    const Param& crit = p.criticalChanceParamConfig;
    double chance = 100.0 - std::pow(static_cast<double>(crit.constantBase),
                                     std::pow(static_cast<double>(crit.constantA), 0.0));
    EXPECT_DOUBLE_EQ(chance, 1.0);
}

TEST_F(ShippedConfig, PlayerCurvesRiseWithEveryLevel) {
    const PramConfig& p = _cfg->pramConfig;
    for (const Param* curve : {&p.playerHeathParamConfig, &p.playerDmgParamConfig, &p.playerCoinParamConfig,
                               &p.playerAutoHealParamConfig, &p.weaponUpgradePriceParamConfig}) {
        double previous = curve->PlayerCurve(0);
        for (int level = 1; level <= 300; ++level) {
            double value = curve->PlayerCurve(level);
            ASSERT_GE(value, previous) << "level " << level;
            ASSERT_TRUE(std::isfinite(value));
            previous = value;
        }
    }
}

TEST_F(ShippedConfig, FirstTiersMatchTheFreshSaveMultipliers) {
    // A fresh save holds tier 0 with multiplierWeapon 1, multiplierCritDmg 2, multiplierArmor 1 and
    // multiplierRecovery 1.5 before any forge writes a tier's values.
    const EquipmentInfor& weapon = _cfg->weapon.equimentInfors.at(0);
    const EquipmentInfor& armor = _cfg->armor.equimentInfors.at(0);
    EXPECT_FLOAT_EQ(weapon.multiplierA, 1.0f);
    EXPECT_FLOAT_EQ(weapon.multiplierB, 2.0f);
    EXPECT_FLOAT_EQ(armor.multiplierA, 1.0f);
    EXPECT_FLOAT_EQ(armor.multiplierB, 1.5f);
    EXPECT_EQ(weapon.lvRequire, 0);
    EXPECT_EQ(armor.lvRequire, 0);
}

TEST_F(ShippedConfig, EverySoundHasItsOwnClip) {
    // The Button fallback is a safety net, not a way to leave sounds out.
    for (const auto& [type, name] : EnumNames<TypeSound>::entries) {
        if (type == TypeSound::None) continue;
        bool listed = false;
        for (const auto& sfx : _cfg->audioCfg.listSfx) listed = listed || sfx.typeSound == type;
        EXPECT_TRUE(listed) << name;
    }
}

}  // namespace
}  // namespace game

// Pacing of the shipped tuning over the first hundred stages, played by a simple model player: it
// fights every stage in turn, spends each coin on power levels as soon as it can, and buys the next
// weapon and armor tier with the bosses' gems once its power level allows. The resulting table is
// kept in content/README.md; this test recomputes it and fails, printing the new table, when the
// tuning no longer matches what is written there.
//
// The model is deliberately unkind to the player: no skills, no pet, no boosts, no gems from
// missions, chests or the daily reward, and a wave's enemies all hit at once from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "content/config/ConfigLoader.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

// What the stage scenes are assumed to hold (authored there, not in the configuration).
constexpr int EnemiesPerWave = 5;
constexpr int WavesPerStage = 3;
constexpr double AvatarAttackInterval = 1.0;  // seconds per hit
constexpr double EnemyAttackInterval = 1.5;
constexpr double BossFirstInterval = 1.2;  // falls by 0.01 per attack down to 0.4
constexpr double WalkBetweenWaves = 3.0;   // seconds of healing between waves
constexpr int MaxTries = 30;

double LevelBonus(int level) {
    return std::pow(1.5, std::floor(static_cast<float>(level) / 50.0f));
}
double IncomeBonus(int level) {
    return std::pow(2.0, std::floor(static_cast<float>(level) / 50.0f));
}

struct Avatar {
    double dmg, health, heal, crit, critMul;
    double ExpectedHit() const { return dmg * (1.0 + crit / 100.0 * (critMul - 1.0)); }
};

struct Stage {
    int t = 0, levelBefore = 0, levelAfter = 0, tries = 0, weaponTier = 0, armorTier = 0, gems = 0;
    bool won = false;
    double price = 0, earned = 0, bossLeft = 0;
    Avatar avatar{};
    double enemyHealth = 0, enemyDmg = 0, bossHealth = 0, bossDmg = 0;
};

class Model {
public:
    explicit Model(const ConfigManager& cfg) : _cfg(cfg), _p(cfg.pramConfig) {}

    Avatar AvatarAt(int level) const {
        const auto& w = _cfg.weapon.equimentInfors[_weapon];
        const auto& a = _cfg.armor.equimentInfors[_armor];
        Avatar av;
        av.dmg = std::ceil(LevelBonus(level) * _p.playerDmgParamConfig.PlayerCurve(level) * w.multiplierA);
        av.health = LevelBonus(level) * _p.playerHeathParamConfig.PlayerCurve(level) * a.multiplierA;
        av.heal = LevelBonus(level) * _p.playerAutoHealParamConfig.PlayerCurve(level) * 0.5 * a.multiplierA;
        const Param& c = _p.criticalChanceParamConfig;
        av.crit = 100.0 - std::pow(static_cast<double>(c.constantBase),
                                   std::pow(static_cast<double>(c.constantA), level));
        av.critMul = w.multiplierB;
        return av;
    }
    double Price() const { return _p.weaponUpgradePriceParamConfig.PlayerCurve(_level); }

    // One try at stage t; coins earned on the way are kept even when the try is lost.
    bool Try(int t, bool buy, double& earned, double& bossLeft) {
        Avatar av = AvatarAt(_level);
        double current = av.health;
        const double enemyHealth = _p.enemyHeathParamConfig.EnemyCurve(t);
        const double enemyDmg = _p.enemyDmgParamConfig.EnemyCurve(t);
        for (int w = 0; w < WavesPerStage; ++w) {
            for (int i = 0; i < EnemiesPerWave; ++i) {
                double seconds = std::ceil(enemyHealth / av.ExpectedHit()) * AvatarAttackInterval;
                double incoming = (EnemiesPerWave - i) * enemyDmg * seconds / EnemyAttackInterval;
                current = std::min(av.health, current - incoming + av.heal * seconds);
                if (current <= 0) return false;
                double income = IncomeBonus(_level) * _p.playerCoinParamConfig.PlayerCurve(_level);
                _money += income;
                earned += income;
                while (buy && _money >= Price()) {
                    _money -= Price();
                    ++_level;
                    Avatar next = AvatarAt(_level);
                    current += next.health - av.health;
                    av = next;
                }
            }
            current = std::min(av.health, current + av.heal * WalkBetweenWaves);
        }
        double bossSeconds =
            std::ceil(_p.bossHeathParamConfig.EnemyCurve(t) / av.ExpectedHit()) * AvatarAttackInterval;
        double taken = 0, clock = 0;
        for (int attack = 0;; ++attack) {
            double interval = std::max(0.4, BossFirstInterval - 0.01 * attack);
            if (clock + interval > bossSeconds) break;
            clock += interval;
            taken += _p.bossDmgParamConfig.EnemyCurve(t);
        }
        double left = current - taken + av.heal * bossSeconds;
        bossLeft = std::max(0.0, std::min(left, av.health) / av.health);
        return left > 0;
    }

    Stage Play(int t) {
        Stage s;
        s.t = t;
        s.levelBefore = _level;
        s.avatar = AvatarAt(_level);
        while (s.tries < MaxTries && !s.won) {
            ++s.tries;
            s.won = Try(t, true, s.earned, s.bossLeft);
        }
        if (s.won) _gems += 2 * t + 3;  // the boss's gems
        BuyGear();
        s.levelAfter = _level;
        s.price = Price();
        s.weaponTier = _weapon;
        s.armorTier = _armor;
        s.gems = _gems;
        s.enemyHealth = _p.enemyHeathParamConfig.EnemyCurve(t);
        s.enemyDmg = _p.enemyDmgParamConfig.EnemyCurve(t);
        s.bossHealth = _p.bossHeathParamConfig.EnemyCurve(t);
        s.bossDmg = _p.bossDmgParamConfig.EnemyCurve(t);
        return s;
    }

private:
    void BuyGear() {
        for (bool bought = true; bought;) {
            bought = false;
            for (auto [tier, list] : {std::pair{&_weapon, &_cfg.weapon}, std::pair{&_armor, &_cfg.armor}}) {
                size_t next = *tier + 1;
                if (next >= list->equimentInfors.size()) continue;
                const auto& info = list->equimentInfors[next];
                if (_level >= info.lvRequire && _gems >= info.moneyUnlock) {
                    _gems -= info.moneyUnlock;
                    *tier = next;
                    bought = true;
                }
            }
        }
    }

    const ConfigManager& _cfg;
    const PramConfig& _p;
    int _level = 0;
    double _money = 0;
    int _gems = 0;
    size_t _weapon = 0, _armor = 0;
};

std::string Markdown(const std::vector<Stage>& stages) {
    std::ostringstream out;
    out << "| stage | power level | next price | coins earned | tries | damage | health | enemy health | "
           "enemy damage "
           "| boss health | boss damage | health left | weapon / armor tier | gems |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    out << std::fixed;
    for (const Stage& s : stages) {
        out << "| " << s.t << " | " << s.levelBefore << " → " << s.levelAfter << " | " << std::setprecision(0)
            << s.price << " | " << s.earned << " | " << s.tries << " | " << s.avatar.dmg << " | "
            << s.avatar.health << " | " << s.enemyHealth << " | " << s.enemyDmg << " | " << s.bossHealth
            << " | " << s.bossDmg << " | " << static_cast<int>(std::lround(s.bossLeft * 100)) << " % | "
            << s.weaponTier + 1 << " / " << s.armorTier + 1 << " | " << s.gems << " |\n";
    }
    return out.str();
}

std::string ReadmeTable() {
    std::ifstream in(ConfigLoader::DefaultDirectory().parent_path() / "README.md");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    const std::string begin = "<!-- pacing-table:begin -->\n", end = "<!-- pacing-table:end -->";
    auto b = text.find(begin), e = text.find(end);
    if (b == std::string::npos || e == std::string::npos || e < b) return "";
    return text.substr(b + begin.size(), e - b - begin.size());
}

class Pacing : public ::testing::Test {
protected:
    void SetUp() override {
        _cfg = ConfigLoader::EnsureLoaded();
        Model model(*_cfg);
        for (int t = 1; t <= 100; ++t) _stages.push_back(model.Play(t));
    }
    engine::Engine _engine;
    ConfigManager* _cfg = nullptr;
    std::vector<Stage> _stages;
};

TEST_F(Pacing, ANewPlayerWinsTheFirstStageAndBuysALevelInIt) {
    Model untouched(*_cfg);
    double earned = 0, left = 0;
    EXPECT_TRUE(untouched.Try(1, false, earned, left))
        << "stage 1 with the fresh save's stats and no purchase";
    EXPECT_EQ(_stages[0].tries, 1);
    EXPECT_GT(_stages[0].levelAfter, 0) << "no power level bought in the first stage";
    EXPECT_LE(_cfg->pramConfig.weaponUpgradePriceParamConfig.PlayerCurve(0), 4.0 * 3)
        << "the first level should cost no more than three kills";
}

TEST_F(Pacing, PricesAndRewardsKeepPaceForAHundredStages) {
    int replays = 0;
    for (const Stage& s : _stages) {
        ASSERT_TRUE(s.won) << "stage " << s.t << " lost " << MaxTries << " times";
        EXPECT_LE(s.tries, 4) << "stage " << s.t << " is a wall";
        replays += s.tries - 1;
        // Every stage pays for at least one level, and no try showers the player with them.
        int bought = s.levelAfter - s.levelBefore;
        EXPECT_GE(bought, 1) << "stage " << s.t;
        EXPECT_LE(bought, s.tries * (s.t <= 3 ? 8 : 6)) << "stage " << s.t;
    }
    EXPECT_LE(replays, 10);
    // The bosses' gems alone reach the later gear tiers within the hundred stages.
    EXPECT_GE(_stages.back().weaponTier, 7u);
    EXPECT_GE(_stages.back().armorTier, 7u);
}

TEST_F(Pacing, ReadmeTableMatchesTheShippedTuning) {
    // Milestone stages, and every stage the model player had to replay.
    const std::set<int> milestones{1, 2, 3, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    std::vector<Stage> rows;
    for (const Stage& s : _stages)
        if (milestones.count(s.t) || s.tries > 1) rows.push_back(s);
    std::string table = Markdown(rows);
    EXPECT_EQ(ReadmeTable(), table)
        << "content/README.md's pacing table is out of date; the tuning now gives:\n"
        << table;
}

}  // namespace
}  // namespace game

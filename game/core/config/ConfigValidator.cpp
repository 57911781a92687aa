#include "game/core/config/ConfigValidator.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/core/config/ConfigError.h"
#include "game/core/config/ConfigFiles.h"
#include "game/core/json/JsonTree.h"

namespace game {

namespace {

[[noreturn]] void Fail(const char* file, const std::string& field, const std::string& problem) {
    throw ConfigError(std::string(file) + ": " + field + ": " + problem);
}

std::string At(const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

void Require(bool ok, const char* file, const std::string& field, const std::string& problem) {
    if (!ok) Fail(file, field, problem);
}

void MinCount(size_t count, size_t min, const char* file, const std::string& field, const std::string& why) {
    if (count < min)
        Fail(file, field,
             "needs at least " + std::to_string(min) + (min == 1 ? " entry (" : " entries (") + why +
                 "), has " + std::to_string(count));
}

void NotEmpty(const std::string& text, const char* file, const std::string& field) {
    Require(!text.empty(), file, field, "must not be empty");
}

void CheckSound(const SoundConfig& c) {
    const char* f = ConfigFiles::Sound;
    std::set<TypeSound> seen;
    for (size_t i = 0; i < c.listSfx.size(); ++i) {
        const auto& sfx = c.listSfx[i];
        std::string at = At("audioCfg.listSfx", i);
        NotEmpty(sfx.audioClip, f, at + ".audioClip");
        Require(sfx.typeSound != TypeSound::None, f, at + ".typeSound", "None is never played");
        Require(seen.insert(sfx.typeSound).second, f, at + ".typeSound",
                std::string(NameOf(sfx.typeSound)) + " is listed twice");
    }
    Require(seen.count(TypeSound::Button) != 0, f, "audioCfg.listSfx",
            "needs a Button entry: every sound without its own entry plays it");
    for (size_t i = 0; i < c.listBgm.size(); ++i) {
        NotEmpty(c.listBgm[i].name, f, At("audioCfg.listBgm", i) + ".name");
        NotEmpty(c.listBgm[i].track, f, At("audioCfg.listBgm", i) + ".track");
    }
    for (auto track : ConfigValidator::MusicTracks) {
        bool found =
            std::any_of(c.listBgm.begin(), c.listBgm.end(), [&](const Bgm& b) { return b.name == track; });
        Require(found, f, "audioCfg.listBgm", "needs a track named \"" + std::string(track) + "\"");
    }
    Require(c.volumeBgm >= 0 && c.volumeBgm <= 1, f, "audioCfg.volumeBgm", "must be from 0 to 1");
    Require(c.volumeSfx >= 0 && c.volumeSfx <= 1, f, "audioCfg.volumeSfx", "must be from 0 to 1");
}

void CheckNames(const std::string& text) {
    const char* f = ConfigFiles::Game;
    const std::string field = "gameCfg.extraFeatureConfig.nameList";
    JsonTree::Node doc;
    try {
        doc = JsonTree::Parse(text);
    } catch (const JsonReadError& e) {
        Fail(f, field, std::string("the names file is ") + e.what());
    }
    const JsonTree::Node* list = doc.kind == JsonTree::Kind::Object ? doc.Find("names") : nullptr;
    Require(list && list->kind == JsonTree::Kind::Array, f, field,
            "the names file must hold {\"names\": [...]}");
    const auto& names = list->items;
    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        Require(names[i].kind == JsonTree::Kind::String && !names[i].text.empty(), f, At(field + ".names", i),
                "must be a text that is not empty");
        Require(seen.insert(names[i].text).second, f, At(field + ".names", i),
                "\"" + names[i].text + "\" is listed twice");
    }
    MinCount(names.size(), ConfigValidator::MinNames, f, field + ".names",
             "the hub draws that many distinct names for its challengers");
}

void CheckPositive(int value, const char* file, const std::string& field) {
    Require(value > 0, file, field, "must be above 0");
}

void CheckPrizes(const std::vector<int>& values, size_t min, const std::string& field,
                 const std::string& why) {
    const char* f = ConfigFiles::Game;
    MinCount(values.size(), min, f, field, why);
    for (size_t i = 0; i < values.size(); ++i) CheckPositive(values[i], f, At(field, i));
}

void CheckRankCurve(const ExtraFeatureConfig& c) {
    const char* f = ConfigFiles::Game;
    const std::string field = "gameCfg.extraFeatureConfig.rankToScoreCurve";
    const auto& keys = c.rankToScoreCurve;
    MinCount(keys.size(), 2, f, field, "the rank line is fitted through the last two");
    for (size_t i = 1; i < keys.size(); ++i) {
        Require(keys[i].time > keys[i - 1].time, f, At(field, i) + ".time",
                "ranks must rise from key to key");
        Require(keys[i].value < keys[i - 1].value, f, At(field, i) + ".value",
                "scores must fall from key to key, so a score maps back to one rank");
    }
    Require(keys.back().value == 0, f, At(field, keys.size() - 1) + ".value",
            "the last key must have score 0: it marks the lowest rank");
    Require(c.FittedSlope() < 0, f, field, "the fitted slope must be below 0 (was the curve fitted?)");
}

void CheckGame(const GameConfig& g) {
    const char* f = ConfigFiles::Game;
    const auto& c = g.extraFeatureConfig;
    const std::string x = "gameCfg.extraFeatureConfig.";
    Require(g.maxOfflineRemindMinute >= 0, f, "gameCfg.maxOfflineRemindMinute", "must not be negative");
    CheckPositive(c.onlineRewardInterval, f, x + "onlineRewardInterval");
    Require(c.onlineRewardValue >= 0, f, x + "onlineRewardValue", "must not be negative");
    CheckPositive(c.freeCoinChess, f, x + "freeCoinChess");
    CheckPositive(c.freeDiamondChess, f, x + "freeDiamondChess");
    CheckPositive(c.x2Speed, f, x + "x2Speed");
    CheckPositive(c.x2Power, f, x + "x2Power");
    CheckPositive(c.freeSpinInterval, f, x + "freeSpinInterval");
    CheckPrizes(c.luckyWheelCoinRewardValues, ConfigValidator::WheelSlices, x + "luckyWheelCoinRewardValues",
                "one per wheel slice");
    CheckPrizes(c.chestRoomCoinRewardValues, ConfigValidator::ChestRoomPrizes,
                x + "chestRoomCoinRewardValues", "one per chest-room cell besides the gift");
    CheckPrizes(c.dailyRewardCoinRewardValues, ConfigValidator::DailySlots, x + "dailyRewardCoinRewardValues",
                "one per day of the week");
    CheckNames(c.nameList);
    CheckRankCurve(c);
    Require(c.minDecreaseRankOfflineTime >= 0, f, x + "minDecreaseRankOfflineTime", "must not be negative");
    CheckPositive(c.decreaseRankTimeInterval, f, x + "decreaseRankTimeInterval");
    Require(c.decreaseRankScoreOffset >= 0, f, x + "decreaseRankScoreOffset", "must not be negative");
}

void CheckTiers(const std::vector<TierConfig>& tiers) {
    const char* f = ConfigFiles::Tiers;
    MinCount(tiers.size(), 1, f, "tierConfigs", "the leaderboard always shows a tier");
    int lowest = tiers.front().scoreRequire;
    for (size_t i = 0; i < tiers.size(); ++i) {
        const auto& t = tiers[i];
        NotEmpty(t.tierName, f, At("tierConfigs", i) + ".tierName");
        NotEmpty(t.icon, f, At("tierConfigs", i) + ".icon");
        Require(t.scoreRequire >= 0, f, At("tierConfigs", i) + ".scoreRequire", "must not be negative");
        Require(t.coinRewardValue >= 0, f, At("tierConfigs", i) + ".coinRewardValue", "must not be negative");
        lowest = std::min(lowest, t.scoreRequire);
    }
    Require(lowest == 0, f, "tierConfigs",
            "the lowest tier must require score 0, or a new player shows as the top tier");
}

void CheckAchievements(const std::vector<AchievmentConfig>& list) {
    const char* f = ConfigFiles::Achievements;
    MinCount(list.size(), 1, f, "achievmentConfig", "the mission widget cycles through the list");
    for (size_t i = 0; i < list.size(); ++i)
        NotEmpty(list[i].description, f, At("achievmentConfig", i) + ".description");
}

void CheckEquipment(const GymEquimentConfig& c, const std::string& name) {
    const char* f = ConfigFiles::Equipment;
    const std::string field = name + ".equimentInfors";
    MinCount(c.equimentInfors.size(), 1, f, field, "tier 0 is what a new player holds");
    for (size_t i = 0; i < c.equimentInfors.size(); ++i) {
        const auto& t = c.equimentInfors[i];
        std::string at = At(field, i);
        NotEmpty(t.obj.name, f, at + ".obj");
        NotEmpty(t.sprite, f, at + ".sprite");
        Require(t.multiplierA > 0, f, at + ".multiplierA", "must be above 0");
        Require(t.multiplierB > 0, f, at + ".multiplierB", "must be above 0");
        Require(t.moneyUnlock >= 0, f, at + ".moneyUnlock", "must not be negative");
        Require(t.lvRequire >= 0, f, at + ".lvRequire", "must not be negative");
        if (i > 0)
            Require(t.lvRequire >= c.equimentInfors[i - 1].lvRequire, f, at + ".lvRequire",
                    "must not be below the tier before it");
    }
}

void CheckSkills(const std::vector<SkillConfig>& skills) {
    const char* f = ConfigFiles::Skills;
    Require(skills.size() == static_cast<size_t>(ConfigValidator::SkillSlots), f, "skillConfig",
            "needs exactly " + std::to_string(ConfigValidator::SkillSlots) +
                " skills (the skill bar and grid), has " + std::to_string(skills.size()));
    const size_t levels = skills.front().skill.size();
    for (size_t s = 0; s < skills.size(); ++s) {
        const auto& c = skills[s];
        std::string at = At("skillConfig", s);
        Require(c.type == static_cast<SkillType>(s), f, at + ".type",
                "must be " + std::string(NameOf(static_cast<SkillType>(s))) +
                    ": a slot casts the skill of its own type");
        MinCount(c.skill.size(), ConfigValidator::SkillLevelsUnlocked, f, at + ".skill",
                 "the second round of unlocks reads each skill's second level");
        Require(c.skill.size() == levels, f, at + ".skill",
                "every skill needs the same number of levels (the skill grid), skillConfig[0] has " +
                    std::to_string(levels));
        for (size_t l = 0; l < c.skill.size(); ++l) {
            const auto& k = c.skill[l];
            std::string lv = At(at + ".skill", l);
            NotEmpty(k.effectTemplates.name, f, lv + ".effectTemplates");
            NotEmpty(k.icon, f, lv + ".icon");
            NotEmpty(k.skillName, f, lv + ".skillName");
            Require(k.countdownTime > 0, f, lv + ".countdownTime",
                    "must be above 0: the cooldown bar divides by it");
            Require(k.dmg >= 0, f, lv + ".dmg", "must not be negative");
        }
    }
    // Unlocks come slot by slot, first levels then second levels, each when the power level equals
    // its levelUnlock exactly; a level that is not above the previous one is never reached.
    int previous = 0;
    for (int round = 0; round < ConfigValidator::SkillLevelsUnlocked; ++round)
        for (size_t s = 0; s < skills.size(); ++s) {
            int level = skills[s].skill[round].levelUnlock;
            Require(level > previous, f, At(At("skillConfig", s) + ".skill", round) + ".levelUnlock",
                    "must be above " + std::to_string(previous) +
                        " (the unlock before it), or the power level passes it and the skill never unlocks");
            previous = level;
        }
}

void CheckPets(const std::vector<PetConfig>& pets) {
    const char* f = ConfigFiles::Pets;
    MinCount(pets.size(), ConfigValidator::PetCount, f, "petConfig",
             "pet 0 is the first stage's, pet 5 the lucky wheel's, pet 8 the seventh daily reward");
    for (size_t i = 0; i < pets.size(); ++i) {
        const auto& p = pets[i];
        std::string at = At("petConfig", i);
        Require(p.index == static_cast<int>(i), f, at + ".index",
                "must be " + std::to_string(i) + ", its place in the list");
        NotEmpty(p.petName, f, at + ".petName");
        NotEmpty(p.icon, f, at + ".icon");
        NotEmpty(p.petTemplates.name, f, at + ".petTemplates");
        Require(p.gemRequire >= 0, f, at + ".gemRequire", "must not be negative");
        Require(p.atk >= 0, f, at + ".atk", "must not be negative");
        Require(p.skillCooldown >= 0, f, at + ".skillCooldown", "must not be negative");
        ClaimType expected = i == ConfigValidator::LuckyWheelPet   ? ClaimType::LuckyWheel
                             : i == ConfigValidator::DailyLoginPet ? ClaimType::DailyLogin
                                                                   : ClaimType::UseGem;
        Require(p.claimType == expected, f, at + ".claimType",
                "must be " + std::string(NameOf(expected)) +
                    ": pet 5 is only won on the lucky wheel, pet 8 only by the daily reward, the others are "
                    "bought");
    }
}

void CheckOpponents(const std::vector<SlapNPCConfig>& list, const std::string& field, size_t min,
                    const std::string& why) {
    const char* f = ConfigFiles::Opponents;
    MinCount(list.size(), min, f, field, why);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = At(field, i);
        NotEmpty(list[i].model.name, f, at + ".model");
        NotEmpty(list[i].avatar, f, at + ".avatar");
        Require(list[i].moneyReward >= 0, f, at + ".moneyReward", "must not be negative");
        Require(list[i].lvRequire >= 0, f, at + ".lvRequire", "must not be negative");
    }
}

void CheckParams(const PramConfig& c) {
    const char* f = ConfigFiles::Params;
    auto rising = [&](const Param& p, const std::string& name) {
        std::string at = "pramConfig." + name;
        Require(p.constantBase > 0, f, at + ".constantBase", "must be above 0");
        Require(p.constantA > 0, f, at + ".constantA", "must be above 0");
        Require(p.constantB >= 0, f, at + ".constantB",
                "must not be negative (level 0 would give an endless value)");
    };
    rising(c.playerHeathParamConfig, "playerHeathParamConfig");
    rising(c.playerDmgParamConfig, "playerDmgParamConfig");
    rising(c.playerCoinParamConfig, "playerCoinParamConfig");
    rising(c.playerAutoHealParamConfig, "playerAutoHealParamConfig");
    rising(c.weaponUpgradePriceParamConfig, "weaponUpgradePriceParamConfig");
    rising(c.enemyHeathParamConfig, "enemyHeathParamConfig");
    rising(c.enemyDmgParamConfig, "enemyDmgParamConfig");
    rising(c.bossHeathParamConfig, "bossHeathParamConfig");
    rising(c.bossDmgParamConfig, "bossDmgParamConfig");
    // chance = 100 - constantBase ^ (constantA ^ L): from 100 - constantBase at level 0, rising
    // towards 99 and never past 100 when the base is 1 to 100 and the rate 0 to 1.
    const auto& crit = c.criticalChanceParamConfig;
    Require(crit.constantBase >= 1 && crit.constantBase <= 100, f,
            "pramConfig.criticalChanceParamConfig.constantBase",
            "must be from 1 to 100 so the chance stays a percentage");
    Require(crit.constantA > 0 && crit.constantA <= 1, f, "pramConfig.criticalChanceParamConfig.constantA",
            "must be above 0 and at most 1 so the chance never falls");
    Require(c.npcParamConfig.constantBase >= 0, f, "pramConfig.npcParamConfig.constantBase",
            "must not be negative");
    Require(c.npcParamConfig.constantA >= 0, f, "pramConfig.npcParamConfig.constantA",
            "must not be negative");
}

void CheckTemplates(const TemplatesConfig& c) {
    const char* f = ConfigFiles::Templates;
    MinCount(c.normalAttackEffect.size(), ConfigValidator::AttackCombo, f,
             "templatesConfig.normalAttackEffect", "one per step of the three-hit combo");
    for (size_t i = 0; i < c.normalAttackEffect.size(); ++i)
        NotEmpty(c.normalAttackEffect[i].name, f, At("templatesConfig.normalAttackEffect", i));
    NotEmpty(c.takeDmgTemplates.name, f, "templatesConfig.takeDmgTemplates");
    NotEmpty(c.takeCriticalDmgTemplates.name, f, "templatesConfig.takeCriticalDmgTemplates");
    NotEmpty(c.takeDmgPetTemplates.name, f, "templatesConfig.takeDmgPetTemplates");
    NotEmpty(c.healTemplates.name, f, "templatesConfig.healTemplates");
}

void CheckCurrency(const std::vector<std::string>& suffixes) {
    const char* f = ConfigFiles::Currency;
    MinCount(suffixes.size(), 1, f, "currency", "numbers of a thousand and more take a suffix");
    for (size_t i = 0; i < suffixes.size(); ++i) NotEmpty(suffixes[i], f, At("currency", i));
}

}  // namespace

void ConfigValidator::Check(const ConfigRecords& r) {
    CheckSound(r.audioCfg);
    CheckGame(r.gameCfg);
    CheckTiers(r.gameCfg.extraFeatureConfig.tierConfigs);
    CheckAchievements(r.gameCfg.extraFeatureConfig.achievmentConfig);
    CheckEquipment(r.weapon, "weapon");
    CheckEquipment(r.weaponUpgrade, "weaponUpgrade");
    CheckEquipment(r.armor, "armor");
    Require(r.weaponUpgrade.equimentInfors.size() == r.weapon.equimentInfors.size(), ConfigFiles::Equipment,
            "weaponUpgrade.equimentInfors",
            "needs one model per weapon tier (" + std::to_string(r.weapon.equimentInfors.size()) + ")");
    CheckSkills(r.skillConfig);
    CheckPets(r.petConfig);
    CheckOpponents(r.slapNPCConfig, "slapNPCConfig", SlapLadder, "the slap ladder has five steps");
    CheckOpponents(r.fightNPCConfig, "fightNPCConfig", 1, "the tournament always fights one");
    CheckParams(r.pramConfig);
    CheckTemplates(r.templatesConfig);
    CheckCurrency(r.currency);
}

}  // namespace game

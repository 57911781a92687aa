#include "game/core/config/ConfigFiles.h"

#include <fstream>
#include <sstream>

#include "game/core/config/ConfigNode.h"

namespace game {

namespace {

using nlohmann::json;

std::string ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw ConfigError(file.string() + ": file is missing");
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    if (!in && !in.eof()) throw ConfigError(file.string() + ": file could not be read");
    return ss.str();
}

// One parsed file; the nodes handed out refer into it, so it outlives them.
struct Document {
    json doc;
    std::string name;

    Document(const std::filesystem::path& dir, const char* file) : name(file) {
        std::string text = ReadText(dir / file);
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            throw ConfigError(name + ": not valid JSON (" + e.what() + ")");
        }
        if (!doc.is_object()) throw ConfigError(name + ": must hold a JSON object");
    }
    ConfigNode Root() const { return ConfigNode(doc, name, ""); }
};

Param ReadParam(const ConfigNode& n) {
    Param p;
    p.constantBase = n.Float("constantBase");
    p.constantA = n.Float("constantA");
    p.constantB = n.Float("constantB");
    n.Finish();
    return p;
}

PramConfig ReadParams(const ConfigNode& n) {
    PramConfig c;
    auto param = [&](const char* key) { return ReadParam(n.Object(key)); };
    c.playerHeathParamConfig = param("playerHeathParamConfig");
    c.playerDmgParamConfig = param("playerDmgParamConfig");
    c.playerCoinParamConfig = param("playerCoinParamConfig");
    c.playerAutoHealParamConfig = param("playerAutoHealParamConfig");
    c.weaponUpgradePriceParamConfig = param("weaponUpgradePriceParamConfig");
    c.criticalChanceParamConfig = param("criticalChanceParamConfig");
    c.enemyHeathParamConfig = param("enemyHeathParamConfig");
    c.enemyDmgParamConfig = param("enemyDmgParamConfig");
    c.bossHeathParamConfig = param("bossHeathParamConfig");
    c.bossDmgParamConfig = param("bossDmgParamConfig");
    c.npcParamConfig = param("npcParamConfig");
    n.Finish();
    return c;
}

SoundConfig ReadSound(const ConfigNode& n) {
    SoundConfig c;
    c.listBgm = n.List<Bgm>("listBgm", [](const ConfigNode& e) {
        return Bgm{e.String("name"), e.String("track")};
    });
    c.listSfx = n.List<Sfx>("listSfx", [](const ConfigNode& e) {
        return Sfx{e.String("audioClip"), e.Enum<TypeSound>("typeSound")};
    });
    c.volumeBgm = n.Float("volumeBgm", c.volumeBgm);
    c.volumeSfx = n.Float("volumeSfx", c.volumeSfx);
    n.Finish();
    return c;
}

EquipmentInfor ReadTier(const ConfigNode& e) {
    EquipmentInfor t;
    t.obj = e.Template("obj");
    t.lvRequire = e.Int("lvRequire");
    t.multiplierA = e.Float("multiplierA");
    t.multiplierB = e.Float("multiplierB");
    t.sprite = e.String("sprite");
    t.moneyUnlock = e.Int("moneyUnlock");
    return t;
}

GymEquimentConfig ReadEquipment(const ConfigNode& n) {
    GymEquimentConfig c;
    c.type = n.Enum<GymType>("type");
    c.equimentInfors = n.List<EquipmentInfor>("equimentInfors", ReadTier);
    n.Finish();
    return c;
}

Skill ReadSkillLevel(const ConfigNode& e) {
    Skill s;
    s.effectTemplates = e.Template("effectTemplates");
    s.bonuseffect = e.Template("bonuseffect", "");
    s.description = e.String("description");
    s.icon = e.String("icon");
    s.skillName = e.String("skillName");
    s.countdownTime = e.Float("countdownTime");
    s.levelUnlock = e.Int("levelUnlock");
    s.followPlayer = e.Bool("followPlayer", s.followPlayer);
    s.dmg = e.Float("dmg", s.dmg);
    return s;
}

SkillConfig ReadSkill(const ConfigNode& e) {
    SkillConfig c;
    c.type = e.Enum<SkillType>("type");
    c.skill = e.List<Skill>("skill", ReadSkillLevel);
    c.fightEnemy = e.Bool("fightEnemy", c.fightEnemy);
    return c;
}

PetConfig ReadPet(const ConfigNode& e) {
    PetConfig p;
    p.index = e.Int("index");
    p.petName = e.String("petName");
    p.claimType = e.Enum<ClaimType>("claimType");
    p.gemRequire = e.Int("gemRequire");
    p.icon = e.String("icon");
    p.atk = e.Int("atk");
    p.dps = e.Float("dps", p.dps);
    p.hasSkill = e.Bool("hasSkill", p.hasSkill);
    p.skill = e.String("skill", "");
    p.skillCooldown = e.Int("skillCooldown", p.skillCooldown);
    p.petTemplates = e.Template("petTemplates");
    return p;
}

SlapNPCConfig ReadOpponent(const ConfigNode& e) {
    SlapNPCConfig o;
    o.model = e.Template("model");
    o.avatar = e.String("avatar");
    o.moneyReward = e.Int("moneyReward");
    o.diffcult = e.String("diffcult");
    o.lvRequire = e.Int("lvRequire");
    o.npcName = e.String("npcName");
    return o;
}

TierConfig ReadTierConfig(const ConfigNode& e) {
    TierConfig t;
    t.tierName = e.String("tierName");
    t.scoreRequire = e.Int("scoreRequire");
    t.icon = e.String("icon");
    t.rewardType = e.Enum<RewardType>("rewardType");
    t.coinRewardValue = e.Int("coinRewardValue", t.coinRewardValue);
    return t;
}

AchievmentConfig ReadAchievement(const ConfigNode& e) {
    AchievmentConfig a;
    a.description = e.String("description");
    a.achievmentType = e.Enum<AchievmentType>("achievmentType");
    if (e.Has("reward"))
        a.reward = e.List<Reward>("reward", [](const ConfigNode& r) {
            return Reward{r.Int("goal"), r.Int("rewardValue")};
        });
    return a;
}

CurveKey ReadCurveKey(const ConfigNode& e) {
    CurveKey k;
    k.time = e.Float("time");
    k.value = e.Float("value");
    return k;
}

ExtraFeatureConfig ReadExtra(const ConfigNode& n, const std::filesystem::path& dir) {
    ExtraFeatureConfig c;
    c.onlineRewardInterval = n.Int("onlineRewardInterval");
    c.onlineRewardValue = n.Int("onlineRewardValue");
    c.freeCoinChess = n.Int("freeCoinChess");
    c.freeDiamondChess = n.Int("freeDiamondChess");
    c.x2Speed = n.Int("x2Speed");
    c.x2Power = n.Int("x2Power");
    c.freeSpinInterval = n.Int("freeSpinInterval");
    c.luckyWheelCoinRewardValues = n.IntList("luckyWheelCoinRewardValues");
    c.chestRoomCoinRewardValues = n.IntList("chestRoomCoinRewardValues");
    c.dailyRewardCoinRewardValues = n.IntList("dailyRewardCoinRewardValues");
    // The names asset is a file of its own, named here and read as text.
    std::string names = n.String("nameList");
    if (names.empty() || std::filesystem::path(names).filename().string() != names)
        n.Fail("nameList", "must name a file in the configuration folder");
    try {
        c.nameList = ReadText(dir / names);
    } catch (const ConfigError& e) {
        n.Fail("nameList", e.what());
    }
    c.tierConfigPath = n.String("tierConfigPath", "");
    c.achievmentConfigPath = n.String("achievmentConfigPath", "");
    c.rankToScoreCurve = n.List<CurveKey>("rankToScoreCurve", ReadCurveKey);
    c.minDecreaseRankOfflineTime = n.Int("minDecreaseRankOfflineTime");
    c.decreaseRankTimeInterval = n.Int("decreaseRankTimeInterval");
    c.decreaseRankScoreOffset = n.Int("decreaseRankScoreOffset");
    n.Finish();
    c.FitRankCurve();
    return c;
}

TemplatesConfig ReadTemplates(const ConfigNode& n) {
    TemplatesConfig c;
    c.normalAttackEffect = n.TemplateList("normalAttackEffect");
    c.takeDmgTemplates = n.Template("takeDmgTemplates");
    c.takeCriticalDmgTemplates = n.Template("takeCriticalDmgTemplates");
    c.takeDmgPetTemplates = n.Template("takeDmgPetTemplates");
    c.healTemplates = n.Template("healTemplates");
    n.Finish();
    return c;
}

}  // namespace

ConfigRecords ConfigFiles::Read(const std::filesystem::path& dir) {
    ConfigRecords r;
    auto& extra = r.gameCfg.extraFeatureConfig;
    // Reads one file's root object; members no reader took are refused afterwards.
    auto file = [&](const char* name, const std::function<void(const ConfigNode&)>& read) {
        Document d(dir, name);
        ConfigNode root = d.Root();
        read(root);
        root.Finish();
    };
    file(Sound, [&](const ConfigNode& n) { r.audioCfg = ReadSound(n.Object("audioCfg")); });
    file(Game, [&](const ConfigNode& n) {
        auto game = n.Object("gameCfg");
        extra = ReadExtra(game.Object("extraFeatureConfig"), dir);
        r.gameCfg.maxOfflineRemindMinute =
            game.Int("maxOfflineRemindMinute", r.gameCfg.maxOfflineRemindMinute);
        game.Finish();
    });
    file(Tiers,
         [&](const ConfigNode& n) { extra.tierConfigs = n.List<TierConfig>("tierConfigs", ReadTierConfig); });
    file(Achievements, [&](const ConfigNode& n) {
        extra.achievmentConfig = n.List<AchievmentConfig>("achievmentConfig", ReadAchievement);
    });
    file(Equipment, [&](const ConfigNode& n) {
        r.weapon = ReadEquipment(n.Object("weapon"));
        r.weaponUpgrade = ReadEquipment(n.Object("weaponUpgrade"));
        r.armor = ReadEquipment(n.Object("armor"));
    });
    file(Skills, [&](const ConfigNode& n) { r.skillConfig = n.List<SkillConfig>("skillConfig", ReadSkill); });
    file(Pets, [&](const ConfigNode& n) { r.petConfig = n.List<PetConfig>("petConfig", ReadPet); });
    file(Opponents, [&](const ConfigNode& n) {
        r.slapNPCConfig = n.List<SlapNPCConfig>("slapNPCConfig", ReadOpponent);
        r.fightNPCConfig = n.List<SlapNPCConfig>("fightNPCConfig", ReadOpponent);
    });
    file(Params, [&](const ConfigNode& n) { r.pramConfig = ReadParams(n.Object("pramConfig")); });
    file(Templates,
         [&](const ConfigNode& n) { r.templatesConfig = ReadTemplates(n.Object("templatesConfig")); });
    file(Currency, [&](const ConfigNode& n) { r.currency = n.StringList("currency"); });
    return r;
}

}  // namespace game

#include "game/core/config/ConfigFiles.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "game/core/config/ConfigError.h"
#include "game/core/json/JsonReader.h"

namespace game {

namespace {

using Node = JsonReader::Node;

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
    Node doc;
    std::string name;

    Document(const std::filesystem::path& dir, const char* file)
        : doc(JsonReader::ParseObject(ReadText(dir / file), file)), name(file) {}
    JsonReader Root() const { return JsonReader(doc, name, ""); }
};

// An object template named by a string; the builder is attached by the content that owns it.
engine::Template TemplateOf(const JsonReader& n, const char* key) {
    return engine::Template{n.String(key), {}};
}
engine::Template TemplateOf(const JsonReader& n, const char* key, const std::string& fallback) {
    return engine::Template{n.String(key, fallback), {}};
}
std::vector<engine::Template> TemplatesOf(const JsonReader& n, const char* key) {
    std::vector<engine::Template> out;
    for (auto& name : n.StringList(key)) out.push_back(engine::Template{std::move(name), {}});
    return out;
}

Param ReadParam(const JsonReader& n) {
    Param p;
    p.constantBase = n.Float("constantBase");
    p.constantA = n.Float("constantA");
    p.constantB = n.Float("constantB");
    n.Finish();
    return p;
}

PramConfig ReadParams(const JsonReader& n) {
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

SoundConfig ReadSound(const JsonReader& n) {
    SoundConfig c;
    c.listBgm = n.List<Bgm>("listBgm", [](const JsonReader& e) {
        return Bgm{e.String("name"), e.String("track")};
    });
    c.listSfx = n.List<Sfx>("listSfx", [](const JsonReader& e) {
        return Sfx{e.String("audioClip"), e.Enum<TypeSound>("typeSound")};
    });
    c.volumeBgm = n.Float("volumeBgm", c.volumeBgm);
    c.volumeSfx = n.Float("volumeSfx", c.volumeSfx);
    n.Finish();
    return c;
}

EquipmentInfor ReadTier(const JsonReader& e) {
    EquipmentInfor t;
    t.obj = TemplateOf(e, "obj");
    t.lvRequire = e.Int("lvRequire");
    t.multiplierA = e.Float("multiplierA");
    t.multiplierB = e.Float("multiplierB");
    t.sprite = e.String("sprite");
    t.moneyUnlock = e.Int("moneyUnlock");
    return t;
}

GymEquimentConfig ReadEquipment(const JsonReader& n) {
    GymEquimentConfig c;
    c.type = n.Enum<GymType>("type");
    c.equimentInfors = n.List<EquipmentInfor>("equimentInfors", ReadTier);
    n.Finish();
    return c;
}

Skill ReadSkillLevel(const JsonReader& e) {
    Skill s;
    s.effectTemplates = TemplateOf(e, "effectTemplates");
    s.bonuseffect = TemplateOf(e, "bonuseffect", "");
    s.description = e.String("description");
    s.icon = e.String("icon");
    s.skillName = e.String("skillName");
    s.countdownTime = e.Float("countdownTime");
    s.levelUnlock = e.Int("levelUnlock");
    s.followPlayer = e.Bool("followPlayer", s.followPlayer);
    s.dmg = e.Float("dmg", s.dmg);
    return s;
}

SkillConfig ReadSkill(const JsonReader& e) {
    SkillConfig c;
    c.type = e.Enum<SkillType>("type");
    c.skill = e.List<Skill>("skill", ReadSkillLevel);
    c.fightEnemy = e.Bool("fightEnemy", c.fightEnemy);
    return c;
}

PetConfig ReadPet(const JsonReader& e) {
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
    p.petTemplates = TemplateOf(e, "petTemplates");
    return p;
}

SlapNPCConfig ReadOpponent(const JsonReader& e) {
    SlapNPCConfig o;
    o.model = TemplateOf(e, "model");
    o.avatar = e.String("avatar");
    o.moneyReward = e.Int("moneyReward");
    o.diffcult = e.String("diffcult");
    o.lvRequire = e.Int("lvRequire");
    o.npcName = e.String("npcName");
    return o;
}

TierConfig ReadTierConfig(const JsonReader& e) {
    TierConfig t;
    t.tierName = e.String("tierName");
    t.scoreRequire = e.Int("scoreRequire");
    t.icon = e.String("icon");
    t.rewardType = e.Enum<RewardType>("rewardType");
    t.coinRewardValue = e.Int("coinRewardValue", t.coinRewardValue);
    return t;
}

AchievmentConfig ReadAchievement(const JsonReader& e) {
    AchievmentConfig a;
    a.description = e.String("description");
    a.achievmentType = e.Enum<AchievmentType>("achievmentType");
    if (e.Has("reward"))
        a.reward = e.List<Reward>("reward", [](const JsonReader& r) {
            return Reward{r.Int("goal"), r.Int("rewardValue")};
        });
    return a;
}

CurveKey ReadCurveKey(const JsonReader& e) {
    CurveKey k;
    k.time = e.Float("time");
    k.value = e.Float("value");
    return k;
}

ExtraFeatureConfig ReadExtra(const JsonReader& n, const std::filesystem::path& dir) {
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

TemplatesConfig ReadTemplates(const JsonReader& n) {
    TemplatesConfig c;
    c.normalAttackEffect = TemplatesOf(n, "normalAttackEffect");
    c.takeDmgTemplates = TemplateOf(n, "takeDmgTemplates");
    c.takeCriticalDmgTemplates = TemplateOf(n, "takeCriticalDmgTemplates");
    c.takeDmgPetTemplates = TemplateOf(n, "takeDmgPetTemplates");
    c.healTemplates = TemplateOf(n, "healTemplates");
    n.Finish();
    return c;
}

}  // namespace

ConfigRecords ConfigFiles::Read(const std::filesystem::path& dir) {
    ConfigRecords r;
    auto& extra = r.gameCfg.extraFeatureConfig;
    // Reads one file's root object; members no reader took are refused afterwards.
    auto file = [&](const char* name, const std::function<void(const JsonReader&)>& read) {
        Document d(dir, name);
        JsonReader root = d.Root();
        read(root);
        root.Finish();
    };
    file(Sound, [&](const JsonReader& n) { r.audioCfg = ReadSound(n.Object("audioCfg")); });
    file(Game, [&](const JsonReader& n) {
        auto game = n.Object("gameCfg");
        extra = ReadExtra(game.Object("extraFeatureConfig"), dir);
        r.gameCfg.maxOfflineRemindMinute =
            game.Int("maxOfflineRemindMinute", r.gameCfg.maxOfflineRemindMinute);
        game.Finish();
    });
    file(Tiers,
         [&](const JsonReader& n) { extra.tierConfigs = n.List<TierConfig>("tierConfigs", ReadTierConfig); });
    file(Achievements, [&](const JsonReader& n) {
        extra.achievmentConfig = n.List<AchievmentConfig>("achievmentConfig", ReadAchievement);
    });
    file(Equipment, [&](const JsonReader& n) {
        r.weapon = ReadEquipment(n.Object("weapon"));
        r.weaponUpgrade = ReadEquipment(n.Object("weaponUpgrade"));
        r.armor = ReadEquipment(n.Object("armor"));
    });
    file(Skills, [&](const JsonReader& n) { r.skillConfig = n.List<SkillConfig>("skillConfig", ReadSkill); });
    file(Pets, [&](const JsonReader& n) { r.petConfig = n.List<PetConfig>("petConfig", ReadPet); });
    file(Opponents, [&](const JsonReader& n) {
        r.slapNPCConfig = n.List<SlapNPCConfig>("slapNPCConfig", ReadOpponent);
        r.fightNPCConfig = n.List<SlapNPCConfig>("fightNPCConfig", ReadOpponent);
    });
    file(Params, [&](const JsonReader& n) { r.pramConfig = ReadParams(n.Object("pramConfig")); });
    file(Templates,
         [&](const JsonReader& n) { r.templatesConfig = ReadTemplates(n.Object("templatesConfig")); });
    file(Currency, [&](const JsonReader& n) { r.currency = n.StringList("currency"); });
    return r;
}

}  // namespace game

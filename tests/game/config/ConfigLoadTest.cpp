// Loading the configuration files: the shipped folder loads whole, and every broken file stops the
// load with a message that names the file and the field, leaving the records in place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/config/ConfigLoader.h"
#include "engine/core/Engine.h"
#include "game/core/config/ConfigManager.h"

namespace game {
namespace {

using nlohmann::json;

// A copy of the shipped configuration folder that a case may break.
class ConfigFolder : public ::testing::Test {
protected:
    // Each test gets a folder of its own. The process id separates test processes running side by
    // side, and the static counter separates the tests within one process.
    void SetUp() override {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("rehearsal-config-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        Fresh();
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Puts the shipped files back, undoing every patch.
    void Fresh() const {
        // The folder is emptied first so that nothing a case wrote carries over. It is also needed
        // for the copying below, because copy_file without options fails when the target already
        // exists.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        // Only the .json files at the top level are copied, since directory_iterator does not go
        // into subfolders.
        for (const auto& entry : std::filesystem::directory_iterator(ConfigLoader::DefaultDirectory()))
            if (entry.path().extension() == ".json")
                std::filesystem::copy_file(entry.path(), _dir / entry.path().filename());
    }

    // Parsing throws on text that is not JSON, so this and Patch work only while the file is well
    // formed. After WriteText has put broken text into a file, call Fresh before patching that
    // file again.
    json Read(const std::string& file) const {
        std::ifstream in(_dir / file);
        return json::parse(in);
    }
    void Write(const std::string& file, const json& doc) const { WriteText(file, doc.dump(2)); }
    // Replaces the whole file with the text as given, valid JSON or not. The stream closes when
    // the function returns, so the text is on disk before the next load.
    void WriteText(const std::string& file, const std::string& text) const {
        std::ofstream out(_dir / file, std::ios::trunc);
        out << text;
    }
    // Sets (or, with no value, removes) the member at a JSON pointer of one file.
    void Patch(const std::string& file, const std::string& pointer, const std::optional<json>& value) const {
        json doc = Read(file);
        json::json_pointer ptr(pointer);
        if (value) {
            // Assigning through the pointer replaces a member and also creates one that is not
            // there yet. That is how a case adds an unknown field such as /petConfig/1/dsp.
            doc[ptr] = *value;
        } else {
            // A member can only be erased through the object or list that holds it. For
            // /skillConfig/4 the parent is a list, so "4" is turned into a number. Erasing from a
            // list moves the later entries down: once /audioCfg/listSfx/0 is gone, the former
            // entry 1 is the new entry 0.
            json& parent = doc[ptr.parent_pointer()];
            if (parent.is_array())
                parent.erase(std::stoul(ptr.back()));
            else
                parent.erase(ptr.back());
        }
        Write(file, doc);
    }
    std::string LoadError() const { return LoadError(_dir); }
    // Turns the outcome of a load into text: the ConfigError message, or an empty string on
    // success. Other exceptions are not caught and fail the test. After a successful load the
    // manager holds the records from dir.
    std::string LoadError(const std::filesystem::path& dir) const {
        ConfigManager* cfg = ConfigManager::Instance();
        try {
            cfg->LoadFrom(dir);
        } catch (const ConfigError& e) {
            return e.what();
        }
        return "";
    }

    engine::Engine _engine;
    std::filesystem::path _dir;
};

TEST_F(ConfigFolder, ShippedFilesLoad) {
    ConfigManager* cfg = ConfigManager::Instance();
    cfg->LoadFrom(_dir);
    EXPECT_TRUE(cfg->IsLoaded());
    EXPECT_EQ(cfg->skillConfig.size(), 5u);
    EXPECT_EQ(cfg->audioCfg.GetAudio(TypeSound::Slash2), "sfx_slash_2");
    // The two lists run side by side, one upgrade model for each weapon tier, so their sizes must
    // agree. A missing model is one of the broken cases further down.
    EXPECT_EQ(cfg->weaponUpgrade.equimentInfors.size(), cfg->weapon.equimentInfors.size());
    // The list counts from 0 and the name from 1, so index 1 is Weapon02.
    EXPECT_EQ(cfg->weapon.equimentInfors[1].obj.name, "Weapon02");
    EXPECT_FALSE(cfg->gameCfg.extraFeatureConfig.nameList.empty());
    EXPECT_LT(cfg->gameCfg.extraFeatureConfig.FittedSlope(), 0.0f);
}

// The leaderboard pays a gem tier in gems, so such a tier loads.
TEST_F(ConfigFolder, AGemTierLoads) {
    Fresh();
    // Index 2 is the third tier. The file gives the reward type by name, and the load has to turn
    // that name into the enum value.
    Patch("tiers.json", "/tierConfigs/2/rewardType", json("Gem"));
    EXPECT_EQ(LoadError(), "");
    EXPECT_EQ(ConfigManager::Instance()->gameCfg.extraFeatureConfig.tierConfigs[2].rewardType,
              RewardType::Gem);
}

TEST_F(ConfigFolder, EnsureLoadedUsesTheShippedFolderOnce) {
    // Takes no folder, so the copy in _dir plays no part in this test.
    ConfigManager* cfg = ConfigLoader::EnsureLoaded();
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(cfg->IsLoaded());
    EXPECT_EQ(ConfigLoader::EnsureLoaded(), cfg);
}

// One row is one change to an otherwise intact set of files. The value is put at the pointer, or
// the member there is removed, and the load must then fail with the message.
struct BrokenCase {
    const char* file;
    // Pointer and message count list entries alike, from 0: /petConfig/3/gemRequire is reported as
    // petConfig[3].gemRequire.
    const char* pointer;
    std::optional<json> value;  // nullopt: remove the member
    const char* message;        // part of the expected message, starting with the file's name
};

TEST_F(ConfigFolder, BrokenValuesNameTheFileAndTheField) {
    // The rows build on the shipped contents, so a change there can call for a change here. Some
    // values are valid JSON that the field cannot hold: 5000000000 is above the 32-bit maximum of
    // 2147483647, and 1e39 is above the largest float, about 3.4e38. The reported place can also
    // differ from the patched one: raising the time of curve key 5 to 60000 is reported at key 6,
    // because key 6 then no longer has a higher rank than the key before it.
    const BrokenCase cases[] = {
        // Missing, mistyped and unknown members.
        {"skills.json", "/skillConfig/2/skill/0/countdownTime", std::nullopt,
         "skills.json: skillConfig[2].skill[0].countdownTime: missing"},
        {"pets.json", "/petConfig/3/gemRequire", "cheap",
         "pets.json: petConfig[3].gemRequire: must be a whole number"},
        {"pets.json", "/petConfig/3/gemRequire", 1.5,
         "pets.json: petConfig[3].gemRequire: must be a whole number"},
        {"pets.json", "/petConfig/1/dsp", 2, "pets.json: petConfig[1].dsp: unknown field"},
        {"game.json", "/gameCfg/extraFeatureConfig/freeCoinChess", 5000000000LL,
         "game.json: gameCfg.extraFeatureConfig.freeCoinChess: must be a whole number within the 32-bit "
         "range"},
        {"params.json", "/pramConfig/enemyDmgParamConfig/constantA", 1e39,
         "params.json: pramConfig.enemyDmgParamConfig.constantA: must be a finite number"},
        {"sound.json", "/audioCfg/listSfx/4/typeSound", "Trumpet",
         "sound.json: audioCfg.listSfx[4].typeSound: \"Trumpet\" is not one of None, Button"},
        {"equipment.json", "/armor", std::nullopt, "equipment.json: armor: missing"},
        {"tiers.json", "/tierConfigs", json::object(), "tiers.json: tierConfigs: must be a list"},
        // Sounds.
        {"sound.json", "/audioCfg/listSfx/5/typeSound", "Button",
         "sound.json: audioCfg.listSfx[5].typeSound: Button is listed twice"},
        {"sound.json", "/audioCfg/listSfx/0", std::nullopt,
         "sound.json: audioCfg.listSfx: needs a Button entry"},
        {"sound.json", "/audioCfg/listBgm/2/name", "Boss",
         "sound.json: audioCfg.listBgm: needs a track named \"Boss Fight\""},
        {"sound.json", "/audioCfg/volumeBgm", 1.5, "sound.json: audioCfg.volumeBgm: must be from 0 to 1"},
        // Lists their readers index.
        {"skills.json", "/skillConfig/4", std::nullopt, "skills.json: skillConfig: needs exactly 5 skills"},
        {"skills.json", "/skillConfig/1/skill/1", std::nullopt,
         "skills.json: skillConfig[1].skill: needs at least 2 entries"},
        {"skills.json", "/skillConfig/3/type", "Skill3", "skills.json: skillConfig[3].type: must be Skill4"},
        {"pets.json", "/petConfig/8", std::nullopt, "pets.json: petConfig: needs at least 9 entries"},
        {"pets.json", "/petConfig/4/index", 7, "pets.json: petConfig[4].index: must be 4"},
        {"pets.json", "/petConfig/5/claimType", "UseGem",
         "pets.json: petConfig[5].claimType: must be LuckyWheel"},
        {"pets.json", "/petConfig/2/claimType", "DailyLogin",
         "pets.json: petConfig[2].claimType: must be UseGem"},
        {"opponents.json", "/slapNPCConfig/4", std::nullopt,
         "opponents.json: slapNPCConfig: needs at least 5 entries"},
        {"opponents.json", "/fightNPCConfig", json::array(),
         "opponents.json: fightNPCConfig: needs at least 1 entry"},
        {"equipment.json", "/weaponUpgrade/equimentInfors/9", std::nullopt,
         "equipment.json: weaponUpgrade.equimentInfors: needs one model per weapon tier (10)"},
        {"equipment.json", "/weapon/equimentInfors", json::array(),
         "equipment.json: weapon.equimentInfors: needs at least 1 entry"},
        {"game.json", "/gameCfg/extraFeatureConfig/luckyWheelCoinRewardValues/7", std::nullopt,
         "game.json: gameCfg.extraFeatureConfig.luckyWheelCoinRewardValues: needs at least 8 entries"},
        {"game.json", "/gameCfg/extraFeatureConfig/chestRoomCoinRewardValues", json::array({100}),
         "game.json: gameCfg.extraFeatureConfig.chestRoomCoinRewardValues: needs at least 8 entries"},
        {"game.json", "/gameCfg/extraFeatureConfig/dailyRewardCoinRewardValues/6", std::nullopt,
         "game.json: gameCfg.extraFeatureConfig.dailyRewardCoinRewardValues: needs at least 7 entries"},
        {"templates.json", "/templatesConfig/normalAttackEffect/2", std::nullopt,
         "templates.json: templatesConfig.normalAttackEffect: needs at least 3 entries"},
        {"currency.json", "/currency", json::array(), "currency.json: currency: needs at least 1 entry"},
        {"currency.json", "/currency/1", "", "currency.json: currency[1]: must not be empty"},
        {"tiers.json", "/tierConfigs", json::array(), "tiers.json: tierConfigs: needs at least 1 entry"},
        {"achievements.json", "/achievmentConfig", json::array(),
         "achievements.json: achievmentConfig: needs at least 1 entry"},
        // Divisors and curves.
        {"skills.json", "/skillConfig/0/skill/1/countdownTime", 0,
         "skills.json: skillConfig[0].skill[1].countdownTime: must be above 0"},
        {"game.json", "/gameCfg/extraFeatureConfig/decreaseRankTimeInterval", 0,
         "game.json: gameCfg.extraFeatureConfig.decreaseRankTimeInterval: must be above 0"},
        {"game.json", "/gameCfg/extraFeatureConfig/rankToScoreCurve/5/time", 60000,
         "game.json: gameCfg.extraFeatureConfig.rankToScoreCurve[6].time: ranks must rise"},
        {"game.json", "/gameCfg/extraFeatureConfig/rankToScoreCurve/6/value", 20,
         "game.json: gameCfg.extraFeatureConfig.rankToScoreCurve[6].value: the last key must have score 0"},
        {"game.json", "/gameCfg/extraFeatureConfig/rankToScoreCurve",
         json::array({{{"time", 1}, {"value", 0}}}),
         "game.json: gameCfg.extraFeatureConfig.rankToScoreCurve: needs at least 2 entries"},
        {"params.json", "/pramConfig/playerDmgParamConfig/constantB", -1,
         "params.json: pramConfig.playerDmgParamConfig.constantB: must not be negative"},
        {"params.json", "/pramConfig/enemyHeathParamConfig/constantBase", 0,
         "params.json: pramConfig.enemyHeathParamConfig.constantBase: must be above 0"},
        {"params.json", "/pramConfig/criticalChanceParamConfig/constantA", 1.01,
         "params.json: pramConfig.criticalChanceParamConfig.constantA: must be above 0 and at most 1"},
        {"params.json", "/pramConfig/criticalChanceParamConfig/constantBase", 150,
         "params.json: pramConfig.criticalChanceParamConfig.constantBase: must be from 1 to 100"},
        // Values a reader would never reach or would show wrongly.
        {"skills.json", "/skillConfig/2/skill/0/levelUnlock", 8,
         "skills.json: skillConfig[2].skill[0].levelUnlock: must be above 8"},
        {"skills.json", "/skillConfig/0/skill/0/levelUnlock", 0,
         "skills.json: skillConfig[0].skill[0].levelUnlock: must be above 0"},
        {"tiers.json", "/tierConfigs/0/scoreRequire", 10,
         "tiers.json: tierConfigs: the lowest tier must require score 0"},
        {"equipment.json", "/armor/equimentInfors/3/lvRequire", 5,
         "equipment.json: armor.equimentInfors[3].lvRequire: must not be below the tier before it"},
        {"equipment.json", "/weapon/equimentInfors/0/multiplierA", 0,
         "equipment.json: weapon.equimentInfors[0].multiplierA: must be above 0"},
        {"game.json", "/gameCfg/extraFeatureConfig/freeSpinInterval", 0,
         "game.json: gameCfg.extraFeatureConfig.freeSpinInterval: must be above 0"},
        {"pets.json", "/petConfig/6/petTemplates", "",
         "pets.json: petConfig[6].petTemplates: must not be empty"},
    };
    for (const BrokenCase& c : cases) {
        // Without this the damage of the row before would still be in the folder, and the load
        // could stop there instead of at this row's change.
        Fresh();
        Patch(c.file, c.pointer, c.value);
        std::string error = LoadError();
        // A result of 0 means the error starts with the expected text, so a row may leave off the
        // end of a long message. A load that wrongly succeeds gives an empty string, in which
        // nothing is found, and fails here too.
        EXPECT_EQ(error.find(c.message), 0u)
            << c.file << " " << c.pointer << "\n  expected: " << c.message << "\n  got:      " << error;
    }
}

// A short or empty name list would loop or divide by zero when names are drawn; it is refused here.
TEST_F(ConfigFolder, NameListMustHoldEnoughDistinctNames) {
    struct Case {
        // The whole contents of names.json for one row. The pointer owns nothing, so the string
        // behind it must outlive the table.
        const char* text;
        // An empty message means that the load must succeed.
        const char* message;
    };
    // Twenty is exactly the minimum: Name0 to Name19 load, and the same list without its last name
    // is refused.
    json twenty = json::array();
    for (int i = 0; i < 20; ++i) twenty.push_back("Name" + std::to_string(i));
    json nineteen = twenty;
    nineteen.erase(nineteen.end() - 1);
    json doubled = twenty;
    // Name19 gives way to a second Name3. The list keeps its 20 entries, so the repeat is the only
    // thing wrong with it, and the error points to the later of the two places.
    doubled[19] = "Name3";
    // The texts are kept in named strings because the table stores their c_str() pointers. Calling
    // dump().c_str() inside the table would leave pointers to strings that no longer exist.
    const std::string tw = json{{"names", twenty}}.dump(), nt = json{{"names", nineteen}}.dump(),
                      db = json{{"names", doubled}}.dump();
    // The row with "Ann" and an empty name holds only two entries, yet it expects the error for
    // names[1] and not the one about 20 entries. The entries are thus checked one by one before
    // their number is.
    const Case cases[] = {
        {tw.c_str(), ""},
        {nt.c_str(), "game.json: gameCfg.extraFeatureConfig.nameList.names: needs at least 20 entries"},
        {R"({"names": []})",
         "game.json: gameCfg.extraFeatureConfig.nameList.names: needs at least 20 entries"},
        {db.c_str(), "game.json: gameCfg.extraFeatureConfig.nameList.names[19]: \"Name3\" is listed twice"},
        {R"({"names": ["Ann", ""]})",
         "game.json: gameCfg.extraFeatureConfig.nameList.names[1]: must be a text"},
        {R"({"people": []})", "game.json: gameCfg.extraFeatureConfig.nameList: the names file must hold"},
        {R"(["Ann"])", "game.json: gameCfg.extraFeatureConfig.nameList: the names file must hold"},
        {"{\"names\": [", "game.json: gameCfg.extraFeatureConfig.nameList: the names file is not valid JSON"},
    };
    for (const Case& c : cases) {
        // No Fresh is needed between rows, since each one overwrites names.json completely and
        // touches no other file.
        WriteText("names.json", c.text);
        std::string error = LoadError();
        // The row that must load needs its own comparison. Searching for an empty text gives 0 in
        // any string, so the prefix check would accept every error there.
        if (c.message[0])
            EXPECT_EQ(error.find(c.message), 0u) << c.text << "\n  got: " << error;
        else
            EXPECT_EQ(error, "") << c.text;
    }
}

TEST_F(ConfigFolder, MissingAndUnreadableFilesAreNamed) {
    std::filesystem::remove(_dir / "pets.json");
    EXPECT_NE(LoadError().find("pets.json: file is missing"), std::string::npos);
    // Brings pets.json back, so that the next load can fail only because of params.json.
    Fresh();
    WriteText("params.json", "{\"pramConfig\": {");
    // rfind with position 0 looks only at the start of the string, so the check does not depend on
    // what follows the prefix.
    EXPECT_EQ(LoadError().rfind("params.json: not valid JSON", 0), 0u);
    // This text parses, so it gets past the JSON parser and reaches the check that the top level
    // is an object.
    WriteText("params.json", "[1, 2]");
    EXPECT_EQ(LoadError(), "params.json: must hold a JSON object");
    // params.json still holds the list from the step before and would be reported in place of the
    // name list.
    Fresh();
    Patch("game.json", "/gameCfg/extraFeatureConfig/nameList", json("nobody.json"));
    // The two checks cover the two halves of one message: the field that gave the name, and the
    // file it named.
    EXPECT_NE(LoadError().find("game.json: gameCfg.extraFeatureConfig.nameList: "), std::string::npos);
    EXPECT_NE(LoadError().find("nobody.json: file is missing"), std::string::npos);
    // The name has to stay inside the configuration folder. A path that leads out of it gets an
    // error of its own, not the one for a missing file.
    Patch("game.json", "/gameCfg/extraFeatureConfig/nameList", json("../names.json"));
    EXPECT_NE(LoadError().find("nameList: must name a file in the configuration folder"), std::string::npos);
    // A folder that does not exist gets no message of its own: it shows up as a missing file.
    EXPECT_NE(
        LoadError(ConfigLoader::DefaultDirectory().parent_path() / "no-such-folder").find("file is missing"),
        std::string::npos);
}

TEST_F(ConfigFolder, AFailedLoadKeepsTheRecordsItHad) {
    ConfigManager* cfg = ConfigManager::Instance();
    cfg->LoadFrom(_dir);
    UiConfig ui;
    ui.templateButton.name = "Button";
    // The panel templates come from no file, so they go in by way of the records: take a copy,
    // change it and hand the whole set back to Apply.
    ConfigRecords withUi = cfg->Records();
    withUi.uiConfig = ui;
    cfg->Apply(withUi);

    // The empty pet name is the error, while the countdown of 99 is a valid change in another
    // file. If the records were replaced file by file, the 99 could get through although the load
    // failed, so it must still read 8 afterwards.
    Patch("pets.json", "/petConfig/0/petName", json(""));
    Patch("skills.json", "/skillConfig/0/skill/0/countdownTime", json(99));
    EXPECT_THROW(cfg->LoadFrom(_dir), ConfigError);
    EXPECT_TRUE(cfg->IsLoaded());
    EXPECT_EQ(cfg->petConfig[0].petName, "Cat");
    EXPECT_FLOAT_EQ(cfg->skillConfig[0].skill[0].countdownTime, 8.0f);

    // A good reload replaces the file records but keeps the panel templates, which are not files.
    Patch("pets.json", "/petConfig/0/petName", json("Kitty"));
    // The countdown patch from above is still in the folder, so this load brings in the 99
    // together with the new name.
    cfg->LoadFrom(_dir);
    EXPECT_EQ(cfg->petConfig[0].petName, "Kitty");
    EXPECT_FLOAT_EQ(cfg->skillConfig[0].skill[0].countdownTime, 99.0f);
    EXPECT_EQ(cfg->uiConfig.templateButton.name, "Button");

    // Apply is held to the same rules as a load: an empty currency list is refused and the records
    // in use stay as they were. broken is a copy, so clearing its list does not touch the manager.
    ConfigRecords broken = cfg->Records();
    broken.currency.clear();
    EXPECT_THROW(cfg->Apply(broken), ConfigError);
    EXPECT_FALSE(cfg->currency.empty());
}

TEST_F(ConfigFolder, OptionalFieldsFallBackToTheirDefaults) {
    // One optional member is removed from each of four files, and a single load must accept all
    // four gaps. Other members, such as countdownTime or armor, are required, and removing them is
    // an error.
    Patch("game.json", "/gameCfg/maxOfflineRemindMinute", std::nullopt);
    Patch("skills.json", "/skillConfig/1/skill/0/dmg", std::nullopt);
    // Because dps may be left out, a misspelt name would quietly give the default of 1.0 if
    // unknown fields were let through. The dsp row among the broken cases guards against that.
    Patch("pets.json", "/petConfig/2/dps", std::nullopt);
    Patch("sound.json", "/audioCfg/volumeBgm", std::nullopt);
    ConfigManager* cfg = ConfigManager::Instance();
    cfg->LoadFrom(_dir);
    // From here on the expected numbers are the defaults that apply when the file is silent, so a
    // changed default has to be changed here too. 720 minutes are 12 hours.
    EXPECT_EQ(cfg->gameCfg.maxOfflineRemindMinute, 720);
    EXPECT_FLOAT_EQ(cfg->skillConfig[1].skill[0].dmg, 1.7f);
    EXPECT_FLOAT_EQ(cfg->petConfig[2].dps, 1.0f);
    EXPECT_FLOAT_EQ(cfg->audioCfg.volumeBgm, 0.5f);
}

}  // namespace
}  // namespace game

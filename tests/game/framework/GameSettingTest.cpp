/*
 * Writes small JSON settings files to a temporary folder and checks how they take effect, first
 * loaded as a list into one settings object, then through a boot that reads the data folder. Later
 * files win over earlier ones, and a file that fails reports an error and leaves the settings as
 * they were. At boot, a broken settings file makes the whole start fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/Boot.h"
#include "game/core/GameManager.h"
#include "game/core/framework/QVGameSetting.h"

using namespace game;

namespace {
// Emptying the folder first keeps files of an aborted run out of the test; the tag keeps the two
// tests apart.
std::filesystem::path TempDir(const char* tag) {
    auto d = std::filesystem::temp_directory_path() /
             (std::string("rehearsal-setting-") + tag + "-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}
}  // namespace

TEST(GameSetting, LaterFilesOverlayEarlierOnesAndABadFileChangesNothing) {
    auto dir = TempDir("overlay");
    std::ofstream(dir / "build.json") << R"({"gameName":"Rehearsal","bundleVersion":3,"androidAppKey":null})";
    std::ofstream(dir / "data.json") << R"({"androidAppKey":"abcd1234efgh","aoaId":"unit-9"})";
    std::ofstream(dir / "bad.json") << R"({"bundleVersion":"three","aoaId":"changed"})";
    std::ofstream(dir / "broken.json") << R"({"aoaId":)";
    QVGameSetting s;
    std::vector<std::string> errors;
    // Five paths give only two errors: the missing file is passed over silently, and the null key
    // in build.json is accepted.
    s.LoadFrom(
        {dir / "build.json", dir / "missing.json", dir / "data.json", dir / "bad.json", dir / "broken.json"},
        errors);
    EXPECT_EQ(s.bundleVersion, 3);
    EXPECT_EQ(s.androidAppKey, "abcd1234efgh");
    EXPECT_EQ(s.aoaId, "unit-9");  // the bad file did not half-apply
    EXPECT_EQ(s.analyticsEventPrefix, "qvRehearsal");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("bundleVersion"), std::string::npos);
    EXPECT_NE(errors[1].find("broken.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(GameSetting, TheDataFolderSettingsReachTheGameManagerAndABrokenOneStopsStartUp) {
    auto dir = TempDir("boot");
    std::ofstream(dir / "settings.json") << R"({"androidAppKey":"key-from-settings"})";
    {
        engine::Engine engine({.dataDir = dir});
        ASSERT_TRUE(content::Boot(engine).ok);
        // The manager does not exist as soon as the boot returns, so up to 600 frames are stepped
        // until it appears.
        for (int i = 0; i < 600 && !engine.FindObjectOfType<GameManager>(); ++i) engine.Step(1 / 60.f);
        ASSERT_NE(GameManager::Instance(), nullptr);
        EXPECT_EQ(GameManager::Instance()->gameSetting.androidAppKey, "key-from-settings");
        EXPECT_EQ(GameManager::Instance()->GameVersion(), "1.0.1.0");
        EXPECT_FALSE(engine.GetLog().Contains("key-from-settings"));  // never logged in full
    }
    std::ofstream(dir / "settings.json") << R"({"androidAppKey":)";
    engine::Engine engine({.dataDir = dir});
    auto result = content::Boot(engine);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("settings.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "tests/engine/prefs/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using rehearsal_test::TempDataDir;

TEST(DataFolders, AMissingFolderIsCreatedPrivateToThePlayer) {
    TempDataDir dir;
    const fs::path data = dir / "a" / "b";
    engine::DataFolder folder;
    ASSERT_TRUE(folder.Claim(data)) << folder.Failure();
    for (const fs::path& made : {dir / "a", data}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
}

TEST(DataFolders, OneInstanceHoldsAFolderUntilItGoes) {
    TempDataDir dir;
    {
        engine::DataFolder first;
        ASSERT_TRUE(first.Claim(dir.Path()));
        engine::DataFolder second;
        EXPECT_FALSE(second.Claim(dir.Path()));
        EXPECT_NE(second.Failure().find("in use by another instance"), std::string::npos) << second.Failure();
        EXPECT_NE(second.Failure().find(dir.Path().string()), std::string::npos);
    }
    engine::DataFolder later;
    EXPECT_TRUE(later.Claim(dir.Path())) << later.Failure();
}

TEST(DataFolders, AFolderThatCannotBeMadeSaysWhy) {
    TempDataDir dir;
    std::ofstream(dir / "file") << "a file where a folder should be";
    engine::DataFolder folder;
    EXPECT_FALSE(folder.Claim(dir / "file" / "data"));
    EXPECT_NE(folder.Failure().find("could not be created: Not a directory"), std::string::npos)
        << folder.Failure();
}

TEST(DataFolders, AnEngineWithoutItsFolderNeitherReadsNorWritesThere) {
    TempDataDir dir;
    TempDataDir::WriteFile(dir / "prefs.json", R"({"strings":{"GameData":"kept"}})");
    engine::Engine first({.dataDir = dir.Path()});
    std::vector<std::string> seen;
    engine::Engine second({.dataDir = dir.Path(), .logSink = [&](engine::LogLevel, const std::string& line) {
                               seen.push_back(line);
                           }});
    EXPECT_FALSE(second.GetDataFolder().IsClaimed());
    ASSERT_EQ(seen.size(), 1u);  // the sink sees what happens while the engine is made
    EXPECT_NE(seen[0].find("in use by another instance"), std::string::npos);
    EXPECT_FALSE(second.Prefs().HasKey("GameData"));
    second.Prefs().SetString("GameData", "lost");
    second.Prefs().Save();
    EXPECT_EQ(first.Prefs().GetString("GameData"), "kept");
    EXPECT_EQ(TempDataDir::ReadFile(dir / "prefs.json"), R"({"strings":{"GameData":"kept"}})");
}

}  // namespace

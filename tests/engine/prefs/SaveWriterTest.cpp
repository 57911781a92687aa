#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SaveWriter.h"
#include "tests/engine/prefs/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using rehearsal_test::TempDataDir;

size_t FileCount(const fs::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(SaveWriter, AProcessEndedBetweenASaveAndItsWriteKeepsThePreviousSaveWhole) {
    TempDataDir dir;
    const fs::path file = dir / "prefs.json";
    const std::string previous(20000, 'p');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::PlayerPrefs prefs;
        prefs.Open(file, nullptr);
        prefs.SetString("GameData", previous);
        if (!prefs.Save()) ::_exit(2);
        prefs.Writer()->Hold();  // the writer gets no chance to run before the process ends
        prefs.SetString("GameData", std::string(20000, 'n'));
        prefs.SaveSoon();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    engine::Log log;
    engine::PlayerPrefs next;
    next.Open(file, &log);
    EXPECT_FALSE(next.SetAsidePath().has_value());
    EXPECT_EQ(next.GetString("GameData"), previous);
    EXPECT_EQ(FileCount(dir.Path()), 1u) << "no temporary file is left behind";
}

TEST(SaveWriter, BackToBackSavesCoalesceIntoOneWriteOfTheNewest) {
    TempDataDir dir;
    const fs::path file = dir / "prefs.json";
    engine::PlayerPrefs prefs;
    prefs.Open(file, nullptr);
    ASSERT_TRUE(prefs.Save());
    engine::SaveWriter& writer = *prefs.Writer();
    const uint64_t before = writer.WriteCount();
    writer.Hold();
    for (int i = 1; i <= 5; ++i) {
        prefs.SetInt("ClaimLevel", i);
        prefs.SaveSoon();
    }
    prefs.SetInt("ClaimLevel", 99);  // after the last save: stays in memory only
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(writer.WriteCount(), before + 1);

    engine::PlayerPrefs next;
    next.Open(file, nullptr);
    EXPECT_EQ(next.GetInt("ClaimLevel"), 5);
}

TEST(SaveWriter, WritesToDifferentFilesKeepTheirOrderAndReportEachFailure) {
    TempDataDir dir;
    engine::SaveWriter writer;
    std::vector<std::string> order;
    writer.Hold();
    writer.Submit(dir / "a.json", [&] {
        order.push_back("a");
        return std::string("a");
    });
    // Its folder would have to be the file written just before it.
    writer.Submit(dir / "a.json" / "c.json", [] { return std::string("c"); });
    writer.Submit(dir / "b.json", [&] {
        order.push_back("b");
        return std::string("b");
    });
    const auto failures = writer.Flush();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TempDataDir::ReadFile(dir / "b.json"), "b");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("c.json"), std::string::npos) << failures[0];
    EXPECT_TRUE(writer.TakeFailures().empty()) << "a failure is handed over once";
}

// The engine's side: going to the background and quitting wait for the writer.
class EngineFlush : public ::testing::TestWithParam<const char*> {};

TEST_P(EngineFlush, TheWaitingSaveIsOnDisk) {
    TempDataDir dir;
    {
        engine::Engine engine(engine::EngineOptions{dir.Path()});
        engine::PlayerPrefs& prefs = engine.Prefs();
        ASSERT_TRUE(prefs.Save());
        prefs.Writer()->Hold();
        prefs.SetString("GameData", "latest");
        prefs.SaveSoon();
        if (std::string(GetParam()) == "background")
            engine.SendApplicationPause(true);
        else
            engine.Quit();
        engine::PlayerPrefs onDisk;
        onDisk.Open(dir / "prefs.json", nullptr);
        EXPECT_EQ(onDisk.GetString("GameData"), "latest");
    }
}

INSTANTIATE_TEST_SUITE_P(Events, EngineFlush, ::testing::Values("background", "quit"));

}  // namespace

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/engine/prefs/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using rehearsal_test::TempDataDir;

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Reads everything left in an open descriptor from its start.
std::string ReadFd(int fd) {
    std::string text;
    char buf[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    return text;
}

// A store opened on prefs.json in a fresh folder; Reopen() reads that file as the next run would.
class PlayerPrefsFile : public ::testing::Test {
protected:
    TempDataDir dir;
    const fs::path file = dir / "prefs.json";
    engine::Log log;
    engine::PlayerPrefs prefs;

    void SetUp() override { prefs.Open(file, &log); }
    engine::PlayerPrefs Reopen() {
        engine::PlayerPrefs next;
        next.Open(file, &log);
        return next;
    }
};

TEST_F(PlayerPrefsFile, EveryKindOfValueSurvivesAReopen) {
    const float inf = std::numeric_limits<float>::infinity();
    struct FloatCase {
        const char* key;
        float value;
    };
    const FloatCase floats[] = {{"tenth", 0.1f},
                                {"negative", -2.5f},
                                {"largest", std::numeric_limits<float>::max()},
                                {"tiny", std::numeric_limits<float>::denorm_min()},
                                {"inf", inf},
                                {"minusInf", -inf}};
    prefs.SetString("GameData", "{\"name\":\"Zo\xC3\xAB\\n\"}");
    prefs.SetString("empty", "");
    prefs.SetInt("ClaimLevel", 4);
    prefs.SetInt("min", std::numeric_limits<int>::min());
    prefs.SetInt("max", std::numeric_limits<int>::max());
    for (auto& c : floats) prefs.SetFloat(c.key, c.value);
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(log.Lines().empty());

    const engine::PlayerPrefs next = Reopen();
    EXPECT_FALSE(next.SetAsidePath().has_value()) << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_EQ(next.GetString("GameData"), "{\"name\":\"Zo\xC3\xAB\\n\"}");
    EXPECT_TRUE(next.HasKey("empty"));
    EXPECT_EQ(next.GetString("empty", "fallback"), "");
    EXPECT_EQ(next.GetInt("ClaimLevel"), 4);
    EXPECT_EQ(next.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(next.GetInt("max"), std::numeric_limits<int>::max());
    for (auto& c : floats) EXPECT_EQ(next.GetFloat(c.key), c.value) << c.key;
    EXPECT_TRUE(std::isnan(next.GetFloat("nan", 0)));
}

TEST_F(PlayerPrefsFile, TextThatIsNotUtf8StillSaves) {
    prefs.SetInt("ClaimLevel", 5);
    prefs.SetString("name",
                    "ab\xFF"
                    "c");  // a stray byte, as a cut multi-byte character leaves
    ASSERT_TRUE(prefs.Save());

    const engine::PlayerPrefs next = Reopen();
    EXPECT_FALSE(next.SetAsidePath().has_value());
    EXPECT_EQ(next.GetInt("ClaimLevel"), 5) << "the other keys are not lost";
    EXPECT_EQ(next.GetString("name"),
              "ab\xEF\xBF\xBD"
              "c")
        << "the stray byte becomes U+FFFD";
}

TEST_F(PlayerPrefsFile, SaveReplacesTheFileInsteadOfRewritingIt) {
    prefs.SetString("GameData", "first");
    ASSERT_TRUE(prefs.Save());
    const std::string before = TempDataDir::ReadFile(file);

    // A reader that opened the file before the save keeps seeing the whole old file: the new
    // text arrives under the name in one step, never as a half-written file.
    int held = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    prefs.SetString("GameData", std::string(100000, 'x'));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFd(held), before);
    ::close(held);

    EXPECT_EQ(Reopen().GetString("GameData"), std::string(100000, 'x'));
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<fs::path>{file}) << "no temporary file is left behind";
}

TEST_F(PlayerPrefsFile, AFailedWriteLeavesThePreviousFile) {
    prefs.SetInt("ClaimLevel", 2);
    ASSERT_TRUE(prefs.Save());
    const std::string before = TempDataDir::ReadFile(file);

    // The write of the temporary file fails part-way: this process may not grow a file past 64
    // bytes (a full disk, as far as the store can tell).
    prefs.SetInt("ClaimLevel", 3);
    prefs.SetString("long", std::string(4096, 'x'));
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = prefs.Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(TempDataDir::ReadFile(file), before);
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<fs::path>{file}) << "the temporary file is removed";
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_EQ(prefs.GetInt("ClaimLevel"), 3) << "the value stays in memory for the next save";
}

struct UnreadableCase {
    const char* what;
    const char* text;
};

class PlayerPrefsUnreadable : public PlayerPrefsFile, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    void SetUp() override {
        TempDataDir::WriteFile(file, GetParam().text);
        PlayerPrefsFile::SetUp();
    }
};

TEST_P(PlayerPrefsUnreadable, TheFileIsKeptAsideAndNeverWrittenOver) {
    ASSERT_TRUE(prefs.SetAsidePath().has_value());
    const fs::path aside = *prefs.SetAsidePath();
    EXPECT_EQ(TempDataDir::ReadFile(aside), GetParam().text);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("error: "), std::string::npos);
    EXPECT_NE(log.Lines()[0].find(aside.string()), std::string::npos) << log.Lines()[0];

    // Saving afresh writes a new file beside the kept one.
    prefs.SetString("GameData", "fresh");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(TempDataDir::ReadFile(aside), GetParam().text);
    EXPECT_EQ(Reopen().GetString("GameData"), "fresh");
}

INSTANTIATE_TEST_SUITE_P(Contents, PlayerPrefsUnreadable,
                         ::testing::Values(UnreadableCase{"Empty", ""},
                                           UnreadableCase{"NotJson", "not json at all"},
                                           UnreadableCase{"Truncated", "{\"strings\":{\"a\":\"unfinished"},
                                           UnreadableCase{"NotAnObject", "[1,2,3]"},
                                           UnreadableCase{"SectionNotAnObject", "{\"strings\":[\"a\"]}"},
                                           UnreadableCase{"StringOfWrongType", "{\"strings\":{\"a\":1}}"},
                                           UnreadableCase{"IntOfWrongType", "{\"ints\":{\"a\":\"7\"}}"},
                                           UnreadableCase{"IntWithFraction", "{\"ints\":{\"a\":1.5}}"},
                                           UnreadableCase{"IntTooLarge", "{\"ints\":{\"a\":5000000000}}"},
                                           UnreadableCase{"IntHuge", "{\"ints\":{\"a\":1e300}}"},
                                           UnreadableCase{"FloatTooLarge", "{\"floats\":{\"a\":1e300}}"},
                                           UnreadableCase{"FloatOfWrongType", "{\"floats\":{\"a\":true}}"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlayerPrefsFile, EachUnreadableFileKeepsItsOwnCopy) {
    std::vector<fs::path> asides;
    // Three bad files found one after the other (within the same second).
    for (const char* text : {"first bad", "second bad", "third bad"}) {
        TempDataDir::WriteFile(file, text);
        const engine::PlayerPrefs next = Reopen();
        ASSERT_TRUE(next.SetAsidePath().has_value()) << text;
        asides.push_back(*next.SetAsidePath());
    }
    EXPECT_EQ(TempDataDir::ReadFile(asides[0]), "first bad");
    EXPECT_EQ(TempDataDir::ReadFile(asides[1]), "second bad");
    EXPECT_EQ(TempDataDir::ReadFile(asides[2]), "third bad");
    EXPECT_EQ(FilesIn(dir.Path()).size(), 3u);
}

TEST_F(PlayerPrefsFile, AnOversizedFileIsKeptAsideUnread) {
    // Past the cap by one byte; zeros, which would not parse either, but the size alone decides.
    std::ofstream(file, std::ios::binary).close();
    fs::resize_file(file, engine::PlayerPrefs::MaxFileBytes + 1);
    const engine::PlayerPrefs next = Reopen();
    ASSERT_TRUE(next.SetAsidePath().has_value());
    EXPECT_EQ(fs::file_size(*next.SetAsidePath()), engine::PlayerPrefs::MaxFileBytes + 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.Contains("more than the 16777216 a preferences file may hold")) << log.Lines().back();
}

TEST_F(PlayerPrefsFile, SaveNeverWritesThroughALinkPlantedBesideTheFile) {
    const fs::path outside = dir / "outside.txt";
    TempDataDir::WriteFile(outside, "untouched");
    fs::create_symlink(outside, dir / "prefs.json.tmp");
    prefs.SetString("GameData", "saved");
    ASSERT_TRUE(prefs.Save());
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(TempDataDir::ReadFile(outside), "untouched");
    EXPECT_EQ(Reopen().GetString("GameData"), "saved");
    // No temporary file is left behind by the two saves.
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<fs::path>{outside, file, dir / "prefs.json.tmp"}));
}

TEST(PlayerPrefsText, OnlyAPreferencesLayoutIsReadAsOne) {
    auto prefs = engine::PlayerPrefs::FromText(R"({"strings":{"GameData":"{}"},"ints":{"a":1},"floats":{}})");
    ASSERT_TRUE(prefs.has_value());
    EXPECT_EQ(prefs->GetString("GameData"), "{}");
    EXPECT_EQ(prefs->GetInt("a"), 1);
    for (const char* other : {"", "{}", "null", R"({"user":{"totalLv":2}})", R"({"strings":{},"user":{}})",
                              R"({"strings":{"a":1}})", "[1]", R"({"strings":)"})
        EXPECT_FALSE(engine::PlayerPrefs::FromText(other).has_value()) << other;
}

}  // namespace

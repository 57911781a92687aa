/*
 * Feeds short scripts to the headless binary and checks the contract of the script language
 * itself: exit status, error text and printed output. A malformed command or argument ends the run
 * with 2, an `until` that runs out of time with 4 and an absent save fixture with 5, while a
 * script that runs through or reaches `quit` ends with 0. The table tests give each case a new
 * data directory, so no case starts from prefs or saves left by the one before.
 */
#include <gtest/gtest.h>

#include "RunnerHarness.h"

using namespace runner_test;

TEST(Runner, BadCommandsFailWithTheLineAndStatusTwo) {
    struct Case {
        const char* script;
        const char* expect;
    } cases[] = {
        {"frames 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"# comment\n\nframes x\n", "line 3: usage: frames N"},
        {"wait -1\n", "usage: wait SECONDS"},
        {"clock set 2026-13-40T00:00:00\n", "usage: clock"},
        {"print nothing\n", "unknown print 'nothing'"},
        // Durations too long to count in frames are refused rather than run for some other length.
        {"wait 1e300\n", "usage: wait SECONDS"},
        {"until scene Gameplay 1e300\n", "usage: until scene"},
        {"until panel PlayScreen 1e300\n", "usage: until panel"},
        {"frames 9223372036854775807\n", "usage: frames N"},
        {"frames 2000000000000\n", "usage: frames N"},
        {"background now\n", "usage: background"},
        {"print save please\n", "usage: print save"},
        // Nothing is drawn headless, so there is no frame to capture.
        {"screenshot shot.png\n", "line 1: screenshot needs the window"},
        {"\xEF\xBB\xBF\n# only a comment\nprint\n", "line 3: usage: print WHAT"},
    };
    for (auto& c : cases) {
        auto dir = FreshDir("bad");
        RunResult r = RunHeadless(dir, c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << c.script << "\n" << r.err;
        std::filesystem::remove_all(dir);
    }
}

TEST(Runner, UntilSceneTimesOutWithStatusFour) {
    auto dir = FreshDir("until");
    // No scene called Nowhere turns up, so the half second runs out. Status 4 lets a caller tell a
    // timeout from a malformed script, which gives 2.
    RunResult r = RunHeadless(dir, "until scene Nowhere 0.5\nprint scene\n");
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.err.find("line 1"), std::string::npos);
    EXPECT_EQ(r.out, "");  // stops at the failing line
    std::filesystem::remove_all(dir);
}

TEST(Runner, PrefsAndClockAreScriptable) {
    auto dir = FreshDir("pref");
    // `clock +3600` is the relative form of the command; if it were refused, the run would end
    // with 2 before `quit` could end it with 0. A pref that was never set prints `none` and is not
    // an error.
    RunResult r = RunHeadless(dir, "print pref Missing\nclock +3600\nframes 2\nquit\nprint scene\n",
                              {"--now", "2026-12-29T10:00:00"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 1u);  // nothing runs after quit
    EXPECT_EQ(lines[0], "none");
    std::filesystem::remove_all(dir);
}

TEST(Runner, RejectsABadNowAndAMissingSaveFixture) {
    auto dir = FreshDir("args");
    EXPECT_EQ(RunHeadless(dir, "", {"--now", "yesterday"}).status, 2);
    EXPECT_EQ(RunHeadless(dir, "", {"--save", (dir / "missing.json").string()}).status, 5);
    std::filesystem::remove_all(dir);
}

TEST(Runner, AnyWhitespaceSeparatesWordsAndCommentsAndAByteOrderMarkAreSkipped) {
    // Every script boils down to one `print pref Missing`, so the same status and output fit all
    // cases. In the byte-order mark case the `\xBF` escape ends only because `p` is no hex digit;
    // a command starting with a to f would be swallowed by the escape and needs a split literal.
    struct Case {
        const char* what;
        const char* script;
    } cases[] = {
        {"a line of a vertical tab", "\v\nprint pref Missing\n"},
        {"a line of a form feed", "\f\nprint pref Missing\n"},
        {"every kind of blank", " \t\v\f\r\nprint pref Missing\n"},
        {"a byte-order mark", "\xEF\xBB\xBFprint pref Missing\n"},
        {"a trailing comment", "print pref Missing # a key no one sets\n"},
        {"words split by tabs and vertical tabs", "print\tpref\vMissing\r\n"},
        {"a comment glued to nothing", "#\nprint pref Missing\n"},
    };
    for (auto& c : cases) {
        auto dir = FreshDir("blank");
        RunResult r = RunHeadless(dir, c.script);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, "none\n") << c.what;
        std::filesystem::remove_all(dir);
    }
}

TEST(Runner, AnSdkCommandOnTheFirstLineIsAppliedBeforeStartUpAsks) {
    auto dir = FreshDir("sdkfirst");
    // The two runs differ only in the first word after `analytics` and use separate data
    // directories, so the log line can be put down to the `sdk` command alone.
    RunResult failing = RunHeadless(dir / "a", "sdk analytics fail\nwait 2\nprint log\n");
    ASSERT_EQ(failing.status, 0) << failing.err;
    EXPECT_NE(failing.out.find("Could not resolve all analytics dependencies"), std::string::npos)
        << failing.out;
    RunResult ready = RunHeadless(dir / "b", "sdk analytics ready\nwait 2\nprint log\n");
    ASSERT_EQ(ready.status, 0) << ready.err;
    EXPECT_EQ(ready.out.find("Could not resolve all analytics dependencies"), std::string::npos);
    std::filesystem::remove_all(dir);
}

/*
 * Checks the text commands that script the SDK sandboxes and the listings that report events and
 * pending notifications. A line is split into words, and RunSdkCommand either applies it to the
 * given engine and its sandboxes or returns false with a message saying what was expected. The
 * outcome tests then call the sandboxes directly, without the game's managers, and compare what
 * their callbacks report. Each command therefore has to run before the load, request or show it is
 * meant to affect. The headless runner is used as well, to check the same commands inside a
 * script.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "content/SdkCommands.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"
#include "sdk/mobileads/MobileAdsSandbox.h"
#include "sdk/notifications/NotificationsSandbox.h"
#include "sdk/review/ReviewSandbox.h"

namespace {

// Splits on whitespace as the stream operator does, so repeated blanks give no empty words and an
// empty line gives an empty list. There is no quoting: "sdk network off" is three words, and a
// value cannot contain a space.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

}  // namespace

TEST(SdkCommands, EachScriptedOutcomeReachesItsSandbox) {
    engine::Engine engine;
    auto& mediation = sdk::MediationSandbox::Of(engine);
    auto& analytics = sdk::AnalyticsSandbox::Of(engine);
    // With no load time and no ad length, loading, showing and closing all fit into the few frames
    // stepped below.
    mediation.SetLoadSeconds(0);
    mediation.SetAdSeconds(0);
    std::vector<std::string> seen;
    // One set of handlers serves all the rows. They append to a single list, so the comparisons
    // check the order of the events as well as which ones came.
    sdk::MediationHandlers h;
    h.onRewardedEarned = [&](const std::string&) { seen.push_back("earned"); };
    h.onRewardedClosed = [&] { seen.push_back("closed"); };
    h.onRewardedShowFailed = [&](const sdk::MediationError&) { seen.push_back("failed"); };
    h.onRewardedUnavailable = [&] { seen.push_back("unavailable"); };
    h.onInterstitialLoadFailed = [&](const sdk::MediationError& e) {
        seen.push_back("inter " + e.description);
    };
    mediation.SetHandlers(h);

    // A completed video reports the reward before the closing, and a skipped one closes without a
    // reward. With no fill there are two reports: unavailable from the load, then failed from the
    // show, which is called even though no video was loaded.
    struct Case {
        const char* command;
        std::vector<std::string> events;  // after loading and showing a rewarded video
    } cases[] = {
        {"sdk rewarded earn", {"earned", "closed"}},
        {"sdk rewarded skip", {"closed"}},
        {"sdk rewarded fail", {"failed"}},
        {"sdk rewarded nofill", {"unavailable", "failed"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::string error;
        ASSERT_TRUE(content::RunSdkCommand(engine, Words(c.command), error)) << error;
        seen.clear();
        mediation.LoadRewardedVideo();
        engine.StepFrames(2);
        mediation.ShowRewardedVideo("XSpeed");
        engine.StepFrames(3);
        EXPECT_EQ(seen, c.events);
    }

    std::string error;
    // This command changes the engine's platform state and not a sandbox outcome. The interstitial
    // load notices it and fails with its own message.
    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk network off"), error));
    EXPECT_FALSE(engine.GetPlatform().internetReachable);
    seen.clear();
    mediation.LoadInterstitial();
    engine.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"inter No internet connection"}));
    // The network is restored before the no-fill case, so that the next load error can come only
    // from the scripted outcome.
    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk network on"), error));
    EXPECT_TRUE(engine.GetPlatform().internetReachable);

    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk interstitial nofill"), error));
    seen.clear();
    mediation.LoadInterstitial();
    engine.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"inter No fill"}));

    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk analytics fail"), error));
    // Starts at the value the check must not end with, so the test also fails if the callback is
    // never called.
    sdk::DependencyStatus status = sdk::DependencyStatus::Available;
    analytics.CheckAndFixDependencies([&](sdk::DependencyStatus s) { status = s; });
    engine.StepFrames(1);
    EXPECT_NE(status, sdk::DependencyStatus::Available);
}

TEST(SdkCommands, MalformedCommandsAreRefusedWithTheirUsage) {
    engine::Engine engine;
    // A command is refused for an unknown target, a wrong number of words or a wrong value, each
    // with its own message. "sdk interstitial ok now" has a valid value but one word too many, so
    // it gets the general VALUE form, whereas "sdk interstitial skip" has the right length and
    // gets the list of allowed values.
    struct Case {
        const char* command;
        const char* message;
    } cases[] = {
        {"sdk", "usage: sdk rewarded|interstitial|network|analytics|consent|appopen|review VALUE"},
        {"sdk rewarded", "usage: sdk rewarded VALUE"},
        {"sdk rewarded maybe", "usage: sdk rewarded earn|skip|fail|nofill"},
        {"sdk interstitial ok now", "usage: sdk interstitial VALUE"},
        {"sdk interstitial skip", "usage: sdk interstitial ok|fail|nofill"},
        {"sdk network 1", "usage: sdk network on|off"},
        {"sdk analytics yes", "usage: sdk analytics ready|fail"},
        {"sdk lottery win", "unknown sdk 'lottery'"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(content::RunSdkCommand(engine, Words(c.command), error)) << c.command;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the message may go on after the text in the table.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.command << ": " << error;
    }
}

TEST(SdkCommands, PrintEventsGivesTheEventsSinceTheLastPrintThenEnd) {
    engine::Engine engine;
    auto& analytics = sdk::AnalyticsSandbox::Of(engine);
    analytics.LogEvent("qvRehearsal_Die", {{"level", std::string("7")}});
    analytics.LogEvent("ad_impression_qvm", {{"value", 0.004}, {"currency", std::string("USD")}});
    // Parameters come out in the order they were logged, value before currency in the second line,
    // with strings unquoted and the number printed as 0.004.
    EXPECT_EQ(
        content::TakeAnalyticsEventLines(engine),
        (std::vector<std::string>{"qvRehearsal_Die level=7", "ad_impression_qvm value=0.004 currency=USD"}));
    // Taking the lines uses them up, so a second call with no event in between returns nothing.
    EXPECT_TRUE(content::TakeAnalyticsEventLines(engine).empty());

    app::RunnerOptions options;
    options.headless = true;
    options.now = "2024-03-01T10:00:00";
    std::ostringstream out, err;
    app::HeadlessRunner runner(options, out, err);
    // These commands only script outcomes and log no events of their own, so the listing is empty
    // and the output is just its closing line.
    EXPECT_EQ(runner.RunScriptText("sdk rewarded skip\nsdk network off\nprint events\n"),
              app::HeadlessRunner::Ok)
        << err.str();
    EXPECT_EQ(out.str(), "end\n");

    std::ostringstream out2, err2;
    // A new runner with its own streams keeps this error apart from the output above. The message
    // carries the number of the script line, counted from 1.
    app::HeadlessRunner bad(options, out2, err2);
    EXPECT_EQ(bad.RunScriptText("sdk rewarded never\n"), app::HeadlessRunner::BadCommand);
    EXPECT_NE(err2.str().find("line 1: usage: sdk rewarded earn|skip|fail|nofill"), std::string::npos)
        << err2.str();
}

TEST(SdkCommands, ConsentAppOpenReviewAndRemoteCommandsScriptTheirSandboxes) {
    engine::Engine engine;
    // Reports a refused command together with its message but lets the test go on, so one bad row
    // does not hide the others.
    auto run = [&](const std::string& command) {
        std::string error;
        EXPECT_TRUE(content::RunSdkCommand(engine, Words(command), error)) << command << ": " << error;
    };
    auto& mobileAds = sdk::MobileAdsSandbox::Of(engine);
    mobileAds.SetLoadSeconds(0);
    struct Consent {
        const char* command;
        std::string answer;  // what the information update and the form say
    } consents[] = {{"sdk consent allow", "form, may request ads"},
                    {"sdk consent deny", "form, may not request ads"},
                    {"sdk consent error", "error"}};
    for (auto& c : consents) {
        run(c.command);
        std::string answer;
        // Consent takes two steps, the information update and then the form, and the second is
        // started from the callback of the first. An error ends it at the first step, with no form
        // loaded. The answer is captured by reference, so both callbacks have to run within the
        // three frames stepped below, while the variable is still in scope.
        mobileAds.RequestConsentInfoUpdate([&](const std::optional<sdk::AdError>& e) {
            if (e) {
                answer = "error";
                return;
            }
            mobileAds.LoadAndShowConsentFormIfRequired([&](const std::optional<sdk::AdError>&) {
                answer = mobileAds.CanRequestAds() ? "form, may request ads" : "form, may not request ads";
            });
        });
        engine.StepFrames(3);
        EXPECT_EQ(answer, c.answer) << c.command;
    }

    struct AppOpen {
        const char* command;
        std::string outcome;
    } appOpens[] = {{"sdk appopen ok", "shown"},
                    {"sdk appopen fail", "failed to show"},
                    {"sdk appopen nofill", "No fill."}};
    for (auto& c : appOpens) {
        run(c.command);
        std::string outcome;
        // The load answers with either a handle or an error, so the three outcomes part at
        // different points: nofill ends here with the error's message, while fail does get an ad
        // and goes wrong only when it is shown.
        mobileAds.LoadAppOpenAd(
            "unit-0001", [&](std::optional<sdk::AppOpenAdHandle> ad, const sdk::AdError& e) {
                if (!ad) {
                    outcome = e.message;
                    return;
                }
                sdk::AppOpenAdHandlers h;
                h.onOpened = [&] { outcome = "shown"; };
                h.onFailedToShow = [&](const sdk::AdError&) { outcome = "failed to show"; };
                mobileAds.ShowAppOpenAd(*ad, h);
            });
        engine.StepFrames(3);
        EXPECT_EQ(outcome, c.outcome) << c.command;
        // Closes the ad that the ok row left open before the next row loads one. The call is also
        // made in the rows where nothing opened.
        mobileAds.CloseAppOpenAd();
        engine.StepFrames(2);
    }

    auto& review = sdk::ReviewSandbox::Of(engine);
    // The failure comes first, so the second row also shows that a later command undoes an earlier
    // one.
    for (auto [command, code] : {std::pair{"sdk review fail", sdk::ReviewErrorCode::ErrorRequestingFlow},
                                 std::pair{"sdk review ok", sdk::ReviewErrorCode::NoError}}) {
        run(command);
        std::optional<sdk::ReviewErrorCode> got;
        review.RequestReviewFlow([&](sdk::ReviewErrorCode c, std::optional<sdk::ReviewTicket>) { got = c; });
        engine.StepFrames(2);
        EXPECT_EQ(got, code) << command;
    }

    auto& analytics = sdk::AnalyticsSandbox::Of(engine);
    // The default of 60 differs from the scripted 45, so reading 45 after the fetch proves that
    // the remote value has replaced the default.
    analytics.SetRemoteDefaults({{"InterCooldown", 60.0}}, {});
    run("sdk remote InterCooldown 45");
    // Empty until the callback runs, which keeps a fetch that has not answered apart from one that
    // answered false. The second fetch starts with true left from the first, so it too must answer
    // to pass.
    std::optional<bool> fetched;
    analytics.FetchAndActivateRemote([&](bool ok) { fetched = ok; });
    engine.StepFrames(2);
    EXPECT_EQ(fetched, std::optional<bool>(true));
    EXPECT_DOUBLE_EQ(analytics.GetRemoteValue("InterCooldown").AsDouble(), 45);
    run("sdk remote fail");
    analytics.FetchAndActivateRemote([&](bool ok) { fetched = ok; });
    engine.StepFrames(2);
    EXPECT_EQ(fetched, std::optional<bool>(false));

    std::string error;
    // Three words are accepted only when the third is fail, as above; a key needs a value after
    // it.
    EXPECT_FALSE(content::RunSdkCommand(engine, Words("sdk remote InterCooldown"), error));
    EXPECT_EQ(error, "usage: sdk remote KEY VALUE | sdk remote fail");
    EXPECT_FALSE(content::RunSdkCommand(engine, Words("sdk consent maybe"), error));
    EXPECT_EQ(error, "usage: sdk consent allow|deny|error");
}

TEST(SdkCommands, PrintNotificationsListsThePendingOnesWithTheirFireTimes) {
    engine::Engine engine;
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    sdk::LocalNotification n;
    n.intentData = "CoinChest";
    n.fireTime = engine::DateTime::FromCivil({2026, 12, 29, 10, 30, 0}, engine::DateTimeKind::Local);
    platform.Schedule(n, "GameNotification");
    // The same object is altered and scheduled again, yet the first entry is still listed as
    // CoinChest, so the sandbox keeps its own copy of what it was given.
    n.intentData = "GemChest";
    int cancelled = platform.Schedule(n, "GameNotification");
    // Cancelling by the id that Schedule returned removes the second notification only, so one
    // line is left in the listing.
    platform.Cancel(cancelled);
    EXPECT_EQ(content::PendingNotificationLines(engine),
              (std::vector<std::string>{"CoinChest 1 2026-12-29T10:30:00"}));
}

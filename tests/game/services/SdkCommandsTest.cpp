#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "content/SdkCommands.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"

namespace {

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
    mediation.SetLoadSeconds(0);
    mediation.SetAdSeconds(0);
    std::vector<std::string> seen;
    sdk::MediationHandlers h;
    h.onRewardedEarned = [&](const std::string&) { seen.push_back("earned"); };
    h.onRewardedClosed = [&] { seen.push_back("closed"); };
    h.onRewardedShowFailed = [&](const sdk::MediationError&) { seen.push_back("failed"); };
    h.onRewardedUnavailable = [&] { seen.push_back("unavailable"); };
    h.onInterstitialLoadFailed = [&](const sdk::MediationError& e) {
        seen.push_back("inter " + e.description);
    };
    mediation.SetHandlers(h);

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
    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk network off"), error));
    EXPECT_FALSE(engine.GetPlatform().internetReachable);
    seen.clear();
    mediation.LoadInterstitial();
    engine.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"inter No internet connection"}));
    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk network on"), error));
    EXPECT_TRUE(engine.GetPlatform().internetReachable);

    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk interstitial nofill"), error));
    seen.clear();
    mediation.LoadInterstitial();
    engine.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"inter No fill"}));

    ASSERT_TRUE(content::RunSdkCommand(engine, Words("sdk analytics fail"), error));
    sdk::DependencyStatus status = sdk::DependencyStatus::Available;
    analytics.CheckAndFixDependencies([&](sdk::DependencyStatus s) { status = s; });
    engine.StepFrames(1);
    EXPECT_NE(status, sdk::DependencyStatus::Available);
}

TEST(SdkCommands, MalformedCommandsAreRefusedWithTheirUsage) {
    engine::Engine engine;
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
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.command << ": " << error;
    }
}

TEST(SdkCommands, PrintEventsGivesTheEventsSinceTheLastPrintThenEnd) {
    engine::Engine engine;
    auto& analytics = sdk::AnalyticsSandbox::Of(engine);
    analytics.LogEvent("qvRehearsal_Die", {{"level", std::string("7")}});
    analytics.LogEvent("ad_impression_qvm", {{"value", 0.004}, {"currency", std::string("USD")}});
    EXPECT_EQ(
        content::TakeAnalyticsEventLines(engine),
        (std::vector<std::string>{"qvRehearsal_Die level=7", "ad_impression_qvm value=0.004 currency=USD"}));
    EXPECT_TRUE(content::TakeAnalyticsEventLines(engine).empty());

    app::RunnerOptions options;
    options.headless = true;
    options.now = "2024-03-01T10:00:00";
    std::ostringstream out, err;
    app::HeadlessRunner runner(options, out, err);
    EXPECT_EQ(runner.RunScriptText("sdk rewarded skip\nsdk network off\nprint events\n"),
              app::HeadlessRunner::Ok)
        << err.str();
    EXPECT_EQ(out.str(), "end\n");

    std::ostringstream out2, err2;
    app::HeadlessRunner bad(options, out2, err2);
    EXPECT_EQ(bad.RunScriptText("sdk rewarded never\n"), app::HeadlessRunner::BadCommand);
    EXPECT_NE(err2.str().find("line 1: usage: sdk rewarded earn|skip|fail|nofill"), std::string::npos)
        << err2.str();
}

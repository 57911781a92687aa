/*
 * Turns the words of an `sdk ...` script command into settings on the engine's SDK sandboxes.
 * RunSdkCommand looks the second word up in the table from Choices and the third among that
 * entry's values, then runs the function found with the engine; `remote` goes its own way because
 * it takes a free key and value. Nothing is set unless the whole command is understood. The last
 * two functions go the other way and turn what the analytics and notification sandboxes hold into
 * lines of text.
 */
#include "content/SdkCommands.h"

#include <cstdio>
#include <functional>
#include <map>

#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"
#include "sdk/mobileads/MobileAdsSandbox.h"
#include "sdk/notifications/NotificationsSandbox.h"
#include "sdk/review/ReviewSandbox.h"

namespace content {
namespace {

using Words = std::vector<std::string>;

// One scriptable setting: the usage shown for a value it does not know, and a function for each
// value it does. The functions are handed the engine when they run, so the table itself belongs to
// no engine.
struct Choice {
    const char* usage;
    std::map<std::string, std::function<void(engine::Engine&)>> values;
};

// The sandboxes scripted by one word: `sdk WHAT VALUE`.
const std::map<std::string, Choice>& Choices() {
    using sdk::MediationSandbox;
    // Built on the first call and shared from then on by every engine in the process. To add a
    // setting, add an entry here and name it in kUsage and in the "unknown sdk" message, which are
    // written out by hand.
    static const std::map<std::string, Choice> choices = {
        {"rewarded",
         {"sdk rewarded earn|skip|fail|nofill",
          {{"earn",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetRewardedOutcome(sdk::RewardedOutcome::Earn);
            }},
           {"skip",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetRewardedOutcome(sdk::RewardedOutcome::Skip);
            }},
           {"fail",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetRewardedOutcome(sdk::RewardedOutcome::Fail);
            }},
           {"nofill",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetRewardedOutcome(sdk::RewardedOutcome::NoFill);
            }}}}},
        {"interstitial",
         {"sdk interstitial ok|fail|nofill",
          {{"ok",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetInterstitialOutcome(sdk::InterstitialOutcome::Ok);
            }},
           {"fail",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetInterstitialOutcome(sdk::InterstitialOutcome::Fail);
            }},
           {"nofill",
            [](engine::Engine& e) {
                MediationSandbox::Of(e).SetInterstitialOutcome(sdk::InterstitialOutcome::NoFill);
            }}}}},
        {"network",
         {"sdk network on|off",
          {{"on",
            [](engine::Engine& e) {
                // The network is kept in two places, the platform's reachability flag and the
                // mediation sandbox. Both are switched together; with only one changed, the game
                // and its ads would disagree about being online.
                e.GetPlatform().internetReachable = true;
                MediationSandbox::Of(e).SetNetwork(true);
            }},
           {"off",
            [](engine::Engine& e) {
                e.GetPlatform().internetReachable = false;
                MediationSandbox::Of(e).SetNetwork(false);
            }}}}},
        {"analytics",
         {"sdk analytics ready|fail",
          {{"ready", [](engine::Engine& e) { sdk::AnalyticsSandbox::Of(e).SetDependenciesAvailable(true); }},
           {"fail",
            [](engine::Engine& e) { sdk::AnalyticsSandbox::Of(e).SetDependenciesAvailable(false); }}}}},
        {"consent",
         {"sdk consent allow|deny|error",
          {{"allow",
            [](engine::Engine& e) {
                sdk::MobileAdsSandbox::Of(e).SetConsentOutcome(sdk::ConsentOutcome::Allow);
            }},
           {"deny",
            [](engine::Engine& e) {
                sdk::MobileAdsSandbox::Of(e).SetConsentOutcome(sdk::ConsentOutcome::Deny);
            }},
           {"error",
            [](engine::Engine& e) {
                sdk::MobileAdsSandbox::Of(e).SetConsentOutcome(sdk::ConsentOutcome::Error);
            }}}}},
        {"appopen",
         {"sdk appopen ok|fail|nofill",
          {{"ok",
            [](engine::Engine& e) {
                sdk::MobileAdsSandbox::Of(e).SetAppOpenOutcome(sdk::AppOpenOutcome::Ok);
            }},
           {"fail",
            [](engine::Engine& e) {
                sdk::MobileAdsSandbox::Of(e).SetAppOpenOutcome(sdk::AppOpenOutcome::Fail);
            }},
           {"nofill",
            [](engine::Engine& e) {
                sdk::MobileAdsSandbox::Of(e).SetAppOpenOutcome(sdk::AppOpenOutcome::NoFill);
            }}}}},
        {"review",
         {"sdk review ok|fail",
          {{"ok", [](engine::Engine& e) { sdk::ReviewSandbox::Of(e).SetSucceeds(true); }},
           {"fail", [](engine::Engine& e) { sdk::ReviewSandbox::Of(e).SetSucceeds(false); }}}}},
    };
    return choices;
}

const char* kUsage =
    "sdk rewarded|interstitial|network|analytics|consent|appopen|review VALUE | sdk remote KEY VALUE | sdk "
    "remote fail";

// The result is false in every case, so a caller can set the message and leave in one return
// statement.
bool Fail(std::string& error, const std::string& usage) {
    error = "usage: " + usage;
    return false;
}

// `sdk remote KEY VALUE` serves the value from the next fetch on; `sdk remote fail` fails the fetches.
bool RunRemote(engine::Engine& engine, const Words& w, std::string& error) {
    auto& analytics = sdk::AnalyticsSandbox::Of(engine);
    // "fail" is special only as the last of three words. With four words it is an ordinary key:
    // `sdk remote fail 1` serves "1" under the key "fail".
    if (w.size() == 3 && w[2] == "fail") {
        analytics.SetRemoteFetchFails(true);
        return true;
    }
    if (w.size() != 4) return Fail(error, "sdk remote KEY VALUE | sdk remote fail");
    analytics.SetServerRemoteValue(w[2], w[3]);
    return true;
}

}  // namespace

bool RunSdkCommand(engine::Engine& engine, const std::vector<std::string>& w, std::string& error) {
    if (w.size() < 2 || w[0] != "sdk") return Fail(error, kUsage);
    // This has to come before the lookup: remote has no entry in the table and would be reported
    // as unknown.
    if (w[1] == "remote") return RunRemote(engine, w, error);
    auto it = Choices().find(w[1]);
    if (it == Choices().end()) {
        error =
            "unknown sdk '" + w[1] +
            "' (this build scripts rewarded, interstitial, network, analytics, consent, appopen, review and "
            "remote)";
        return false;
    }
    const Choice& choice = it->second;
    // Too few or too many words give the short form, so `sdk consent` answers "usage: sdk consent
    // VALUE". A wrong value, as in `sdk consent maybe`, gets the entry's own usage with the values
    // listed.
    if (w.size() != 3) return Fail(error, "sdk " + w[1] + " VALUE");
    auto value = choice.values.find(w[2]);
    if (value == choice.values.end()) return Fail(error, choice.usage);
    value->second(engine);
    return true;
}

// One line per event, in the order the sandbox hands them over; with no new events the result is
// empty.
std::vector<std::string> TakeAnalyticsEventLines(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (auto& e : sdk::AnalyticsSandbox::Of(engine).TakeNewEvents()) lines.push_back(e.Line());
    return lines;
}

// One line per pending notification: intent data, id, fire time, with a space between them. Id 7
// with the data "daily", due at five past eight, gives "daily 7 " and then the date with
// "T08:05:00".
std::vector<std::string> PendingNotificationLines(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (auto& [id, n] : sdk::NotificationsSandbox::Of(engine).Pending()) {
        auto c = n.fireTime.ToCivil();
        // The text takes 19 characters and its terminator for a year of four digits, and snprintf
        // cuts off whatever would not fit.
        char when[32];
        std::snprintf(when, sizeof when, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                      c.minute, c.second);
        // Empty intent data is written as "-", so the line still has its first field when it is
        // split at the spaces.
        lines.push_back((n.intentData.empty() ? std::string("-") : n.intentData) + " " + std::to_string(id) +
                        " " + when);
    }
    return lines;
}

}  // namespace content

#include "content/SdkCommands.h"

#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"

namespace content {

bool RunSdkCommand(engine::Engine& engine, const std::vector<std::string>& w, std::string& error) {
    auto usage = [&](const char* text) {
        error = std::string("usage: ") + text;
        return false;
    };
    if (w.size() < 2 || w[0] != "sdk") return usage("sdk rewarded|interstitial|network|analytics VALUE");
    const std::string& what = w[1];
    const bool known =
        what == "rewarded" || what == "interstitial" || what == "network" || what == "analytics";
    if (known && w.size() != 3) return usage(("sdk " + what + " VALUE").c_str());
    const std::string value = w.size() > 2 ? w[2] : std::string();
    auto& mediation = sdk::MediationSandbox::Of(engine);
    if (what == "rewarded") {
        if (value == "earn")
            mediation.SetRewardedOutcome(sdk::RewardedOutcome::Earn);
        else if (value == "skip")
            mediation.SetRewardedOutcome(sdk::RewardedOutcome::Skip);
        else if (value == "fail")
            mediation.SetRewardedOutcome(sdk::RewardedOutcome::Fail);
        else if (value == "nofill")
            mediation.SetRewardedOutcome(sdk::RewardedOutcome::NoFill);
        else
            return usage("sdk rewarded earn|skip|fail|nofill");
        return true;
    }
    if (what == "interstitial") {
        if (value == "ok")
            mediation.SetInterstitialOutcome(sdk::InterstitialOutcome::Ok);
        else if (value == "fail")
            mediation.SetInterstitialOutcome(sdk::InterstitialOutcome::Fail);
        else if (value == "nofill")
            mediation.SetInterstitialOutcome(sdk::InterstitialOutcome::NoFill);
        else
            return usage("sdk interstitial ok|fail|nofill");
        return true;
    }
    if (what == "network") {
        if (value != "on" && value != "off") return usage("sdk network on|off");
        engine.GetPlatform().internetReachable = value == "on";
        mediation.SetNetwork(value == "on");
        return true;
    }
    if (what == "analytics") {
        if (value != "ready" && value != "fail") return usage("sdk analytics ready|fail");
        sdk::AnalyticsSandbox::Of(engine).SetDependenciesAvailable(value == "ready");
        return true;
    }
    error = "unknown sdk '" + what + "' (this build scripts rewarded, interstitial, network and analytics)";
    return false;
}

std::vector<std::string> TakeAnalyticsEventLines(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (auto& e : sdk::AnalyticsSandbox::Of(engine).TakeNewEvents()) lines.push_back(e.Line());
    return lines;
}

}  // namespace content

// The store-review stand-in: answers a flow request and a launch with the scripted outcome on a
// later frame, and records every call with its game time, also in the engine log.
#pragma once

#include <set>

#include "engine/core/System.h"
#include "sdk/SdkCallLog.h"
#include "sdk/review/ReviewSdk.h"
#include "sdk/sandbox/SandboxQueue.h"

namespace sdk {

class ReviewSandbox : public ReviewSdk, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::Review; }
    explicit ReviewSandbox(engine::Engine& engine);
    // The engine's review service as its sandbox, for scripts and tests.
    static ReviewSandbox& Of(engine::Engine& engine);

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewTicket>)> done) override;
    void LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewErrorCode)> done) override;

    // Scripting: whether the next requests and launches succeed, and the seconds they take.
    void SetSucceeds(bool succeeds) { _succeeds = succeeds; }
    void SetAnswerSeconds(double seconds) { _answerSeconds = seconds; }

    size_t LaunchedFlows() const { return _launched; }
    const SdkCallLog& Calls() const { return _calls; }

    void OnPhase(engine::FramePhase phase) override;

private:
    void Record(const std::string& call, const std::string& detail = {});

    engine::Engine& _engine;
    SandboxQueue _queue;
    SdkCallLog _calls;
    bool _succeeds = true;
    double _answerSeconds = 0;
    std::set<ReviewTicket> _tickets;
    ReviewTicket _nextTicket = 1;
    size_t _launched = 0;
};

}  // namespace sdk

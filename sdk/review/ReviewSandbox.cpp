#include "sdk/review/ReviewSandbox.h"

#include "engine/core/Engine.h"

namespace sdk {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            break;
    }
    return "ErrorLaunchingFlow";
}

ReviewSdk& ReviewSdk::Of(engine::Engine& engine) {
    return engine.GetSystem<ReviewSandbox>();
}

ReviewSandbox& ReviewSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<ReviewSandbox&>(ReviewSdk::Of(engine));
}

ReviewSandbox::ReviewSandbox(engine::Engine& engine) : _engine(engine), _queue(engine) {}

void ReviewSandbox::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Input) _queue.Pump();
}

void ReviewSandbox::Record(const std::string& call, const std::string& detail) {
    _calls.Record(_engine.GetTime().time, "review", call, detail);
    _engine.GetLog().Info("[sdk] review " + call + (detail.empty() ? "" : " " + detail));
}

void ReviewSandbox::RequestReviewFlow(
    std::function<void(ReviewErrorCode, std::optional<ReviewTicket>)> done) {
    Record("RequestReviewFlow");
    std::optional<ReviewTicket> ticket;
    if (_succeeds) {
        ticket = _nextTicket++;
        _tickets.insert(*ticket);
    }
    const ReviewErrorCode code = _succeeds ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow;
    _queue.Schedule(_answerSeconds, [done = std::move(done), code, ticket] {
        if (done) done(code, ticket);
    });
}

void ReviewSandbox::LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewErrorCode)> done) {
    Record("LaunchReviewFlow", std::to_string(ticket));
    const bool ok = _succeeds && _tickets.erase(ticket) == 1;
    if (ok) ++_launched;
    const ReviewErrorCode code = ok ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow;
    _queue.Schedule(_answerSeconds, [done = std::move(done), code] {
        if (done) done(code);
    });
}

}  // namespace sdk

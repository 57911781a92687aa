#include "sdk/analytics/AnalyticsSandbox.h"

#include <charconv>

#include "engine/core/Engine.h"

namespace sdk {

std::string AnalyticsParameter::ValueText() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(value));
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

std::string DeliveredEvent::Line() const {
    std::string line = name;
    for (auto& p : parameters) line += " " + p.name + "=" + p.ValueText();
    return line;
}

AnalyticsSdk& AnalyticsSdk::Of(engine::Engine& engine) {
    return engine.GetSystem<AnalyticsSandbox>();
}

AnalyticsSandbox& AnalyticsSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<AnalyticsSandbox&>(AnalyticsSdk::Of(engine));
}

AnalyticsSandbox::AnalyticsSandbox(engine::Engine& engine) : _engine(engine), _queue(engine) {}

double AnalyticsSandbox::Now() const {
    return _engine.GetTime().time;
}

void AnalyticsSandbox::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Input) _queue.Pump();
}

void AnalyticsSandbox::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    _calls.Record(Now(), "analytics", "CheckAndFixDependencies");
    const DependencyStatus status =
        _available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    _queue.Schedule(_answerSeconds, [done = std::move(done), status] {
        if (done) done(status);
    });
}

void AnalyticsSandbox::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    DeliveredEvent e{Now(), name, parameters};
    _calls.Record(e.gameTime, "analytics", "LogEvent", e.Line());
    _events.push_back(std::move(e));
}

void AnalyticsSandbox::SetUserProperty(const std::string& name, const std::string& value) {
    _calls.Record(Now(), "analytics", "SetUserProperty", name + "=" + value);
    _properties[name] = value;
}

void AnalyticsSandbox::SetSessionTimeout(double seconds) {
    _calls.Record(Now(), "analytics", "SetSessionTimeout", std::to_string(seconds));
    _sessionTimeout = seconds;
}

void AnalyticsSandbox::GetAnalyticsInstanceId(std::function<void(bool ok, const std::string& id)> done) {
    _calls.Record(Now(), "analytics", "GetAnalyticsInstanceId");
    const bool ok = _idAvailable;
    _queue.Schedule(_answerSeconds, [done = std::move(done), ok] {
        if (done) done(ok, ok ? "sandbox-instance-0001" : "");
    });
}

std::vector<DeliveredEvent> AnalyticsSandbox::TakeNewEvents() {
    std::vector<DeliveredEvent> out(_events.begin() + static_cast<std::ptrdiff_t>(_taken), _events.end());
    _taken = _events.size();
    return out;
}

}  // namespace sdk

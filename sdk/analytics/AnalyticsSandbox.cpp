#include "sdk/analytics/AnalyticsSandbox.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"

namespace sdk {

namespace {

std::string ShortestText(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

std::optional<bool> ReadBool(const std::string& t) {
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off") return false;
    return std::nullopt;
}

std::optional<double> ReadDouble(const std::string& t) {
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<int64_t> ReadLong(const std::string& t) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string AnalyticsParameter::ValueText() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    return ShortestText(std::get<double>(value));
}

bool RemoteConfigValue::AsBool() const {
    return ReadBool(text).value_or(ReadBool(defaultText).value_or(false));
}

double RemoteConfigValue::AsDouble() const {
    return ReadDouble(text).value_or(ReadDouble(defaultText).value_or(0));
}

int64_t RemoteConfigValue::AsLong() const {
    return ReadLong(text).value_or(ReadLong(defaultText).value_or(0));
}

std::string RemoteDefault::Text() const {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    return ShortestText(std::get<double>(value));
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

void AnalyticsSandbox::SetRemoteDefaults(const std::vector<RemoteDefault>& defaults,
                                         std::function<void()> done) {
    std::string keys;
    for (auto& d : defaults) keys += (keys.empty() ? "" : " ") + d.key + "=" + d.Text();
    _calls.Record(Now(), "remoteconfig", "SetDefaults", keys);
    _defaults = defaults;
    _queue.Schedule(_answerSeconds, [done = std::move(done)] {
        if (done) done();
    });
}

void AnalyticsSandbox::FetchAndActivateRemote(std::function<void(bool fetched)> done) {
    _calls.Record(Now(), "remoteconfig", "FetchAndActivate", _fetchFails ? "fails" : "ok");
    ++_fetches;
    const bool ok = !_fetchFails;
    _queue.Schedule(_answerSeconds, [this, done = std::move(done), ok] {
        if (ok) {
            for (auto& [key, text] : _server) _active[key] = text;
            _lastFetch = _engine.Clock().Now();
        }
        if (done) done(ok);
    });
}

void AnalyticsSandbox::ActivateRemote(std::function<void()> done) {
    _calls.Record(Now(), "remoteconfig", "Activate");
    _queue.Schedule(_answerSeconds, [done = std::move(done)] {
        if (done) done();
    });
}

RemoteConfigValue AnalyticsSandbox::GetRemoteValue(const std::string& key) const {
    RemoteConfigValue v;
    for (auto& d : _defaults)
        if (d.key == key) v.defaultText = d.Text();
    auto it = _active.find(key);
    v.text = it != _active.end() ? it->second : v.defaultText;
    return v;
}

void AnalyticsSandbox::SetTokenRegistrationOnInitEnabled(bool enabled) {
    _calls.Record(Now(), "messaging", "SetTokenRegistrationOnInitEnabled", enabled ? "on" : "off");
    _tokenOnInit = enabled;
}

void AnalyticsSandbox::SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                          std::function<void(const std::string& message)> onMessage) {
    _calls.Record(Now(), "messaging", "Subscribe");
    (void)onMessage;  // the sandbox sends no messages
    if (!_tokenOnInit || !onToken) return;
    _queue.Schedule(_answerSeconds, [onToken = std::move(onToken)] { onToken("sandbox-token-0001"); });
}

std::vector<DeliveredEvent> AnalyticsSandbox::TakeNewEvents() {
    std::vector<DeliveredEvent> out(_events.begin() + static_cast<std::ptrdiff_t>(_taken), _events.end());
    _taken = _events.size();
    return out;
}

}  // namespace sdk

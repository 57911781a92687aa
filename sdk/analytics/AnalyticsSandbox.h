// The analytics stand-in: records every delivered event and property with its game time, answers
// the dependency check with the scripted outcome, serves the scripted remote values on the next
// fetch (or fails it), and hands out a messaging token.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "sdk/SdkCallLog.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/sandbox/SandboxQueue.h"

namespace sdk {

struct DeliveredEvent {
    double gameTime = 0;
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // "name key=value key=value", parameters in the order they were given.
    std::string Line() const;
};

class AnalyticsSandbox : public AnalyticsSdk, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::Analytics; }
    explicit AnalyticsSandbox(engine::Engine& engine);
    // The engine's analytics SDK as its sandbox, for scripts and tests.
    static AnalyticsSandbox& Of(engine::Engine& engine);

    // AnalyticsSdk
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(double seconds) override;
    void GetAnalyticsInstanceId(std::function<void(bool ok, const std::string& id)> done) override;
    void SetRemoteDefaults(const std::vector<RemoteDefault>& defaults, std::function<void()> done) override;
    void FetchAndActivateRemote(std::function<void(bool fetched)> done) override;
    void ActivateRemote(std::function<void()> done) override;
    RemoteConfigValue GetRemoteValue(const std::string& key) const override;
    engine::DateTime LastRemoteFetchTime() const override { return _lastFetch; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                            std::function<void(const std::string& message)> onMessage) override;

    // Scripting: how the next dependency checks and id requests answer.
    void SetDependenciesAvailable(bool available) { _available = available; }
    void SetInstanceIdAvailable(bool available) { _idAvailable = available; }
    void SetAnswerSeconds(double seconds) { _answerSeconds = seconds; }
    // The server's value of a remote key, served from the next successful fetch on.
    void SetServerRemoteValue(const std::string& key, const std::string& text) { _server[key] = text; }
    // Whether the next fetches fail (no network, throttled).
    void SetRemoteFetchFails(bool fails) { _fetchFails = fails; }

    // The defaults as registered, in their order.
    const std::vector<RemoteDefault>& RemoteDefaults() const { return _defaults; }
    size_t RemoteFetchCount() const { return _fetches; }
    bool TokenRegistrationOnInit() const { return _tokenOnInit; }

    const std::vector<DeliveredEvent>& Events() const { return _events; }
    // Events delivered since the previous call.
    std::vector<DeliveredEvent> TakeNewEvents();
    const std::map<std::string, std::string>& UserProperties() const { return _properties; }
    double SessionTimeout() const { return _sessionTimeout; }
    const SdkCallLog& Calls() const { return _calls; }

    void OnPhase(engine::FramePhase phase) override;

private:
    double Now() const;

    engine::Engine& _engine;
    SandboxQueue _queue;
    SdkCallLog _calls;
    std::vector<DeliveredEvent> _events;
    size_t _taken = 0;
    std::map<std::string, std::string> _properties;
    double _sessionTimeout = 0;
    bool _available = true;
    bool _idAvailable = true;
    double _answerSeconds = 0;
    std::vector<RemoteDefault> _defaults;
    std::map<std::string, std::string> _server;
    std::map<std::string, std::string> _active;
    bool _fetchFails = false;
    size_t _fetches = 0;
    engine::DateTime _lastFetch = engine::DateTime::MinValue();
    bool _tokenOnInit = false;
};

}  // namespace sdk

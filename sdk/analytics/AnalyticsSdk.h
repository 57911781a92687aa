// The analytics SDK as the game calls it: a start-up dependency check, events with parameters,
// user properties, the visit timeout, the app-instance id, and its companions: remote configuration
// (defaults, fetch and activate, typed values) and push messaging (token and messages). Answers come
// on a later frame, through the engine's main-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {
class Engine;
}

namespace sdk {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    // The value as the event lines print it: text as it is, numbers in their shortest exact form.
    std::string ValueText() const;
};

// A remote-configuration value as text, read as the type its reader wants. Text that does not
// read as that type gives the registered default's reading instead.
struct RemoteConfigValue {
    std::string text;
    std::string defaultText;

    bool AsBool() const;
    double AsDouble() const;
    int64_t AsLong() const;
};

struct RemoteDefault {
    std::string key;
    std::variant<bool, int64_t, double> value;

    // The default as the service stores it: "true"/"false" or the number's shortest exact form.
    std::string Text() const;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void GetAnalyticsInstanceId(std::function<void(bool ok, const std::string& id)> done) = 0;

    // Remote configuration. Registering the defaults and a fetch answer on a later frame; a fetch
    // that fails leaves the values in force as they were.
    virtual void SetRemoteDefaults(const std::vector<RemoteDefault>& defaults,
                                   std::function<void()> done) = 0;
    virtual void FetchAndActivateRemote(std::function<void(bool fetched)> done) = 0;
    virtual void ActivateRemote(std::function<void()> done) = 0;
    virtual RemoteConfigValue GetRemoteValue(const std::string& key) const = 0;
    // The local time of the last successful fetch (the minimum value before one).
    virtual engine::DateTime LastRemoteFetchTime() const = 0;

    // Push messaging: automatic token registration at start, and the token and message handlers.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                    std::function<void(const std::string& message)> onMessage) = 0;

    // The implementation of this build: the sandbox.
    static AnalyticsSdk& Of(engine::Engine& engine);
};

}  // namespace sdk

// The local-notifications stand-in: keeps the channels and the pending notifications, with ids
// handed out in order, and records every call with its game time.
#pragma once

#include <map>

#include "engine/core/Engine.h"
#include "sdk/SdkCallLog.h"
#include "sdk/notifications/NotificationsSdk.h"

namespace sdk {

class NotificationsSandbox : public NotificationsSdk, public engine::EngineSystem {
public:
    engine::SystemOrder Order() const override { return engine::SystemOrder::Notifications; }
    explicit NotificationsSandbox(engine::Engine& engine) : _engine(engine) {}
    // The engine's notifications SDK as its sandbox, for scripts and tests.
    static NotificationsSandbox& Of(engine::Engine& engine);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;

    const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }
    // Scheduled and not cancelled, by id.
    const std::map<int, LocalNotification>& Pending() const { return _pending; }
    const SdkCallLog& Calls() const { return _calls; }

private:
    engine::Engine& _engine;
    SdkCallLog _calls;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, LocalNotification> _pending;
    int _nextId = 1;
};

}  // namespace sdk

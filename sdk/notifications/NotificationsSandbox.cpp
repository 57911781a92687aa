#include "sdk/notifications/NotificationsSandbox.h"

namespace sdk {

NotificationsSdk& NotificationsSdk::Of(engine::Engine& engine) {
    return engine.GetSystem<NotificationsSandbox>();
}

NotificationsSandbox& NotificationsSandbox::Of(engine::Engine& engine) {
    return dynamic_cast<NotificationsSandbox&>(NotificationsSdk::Of(engine));
}

void NotificationsSandbox::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
    _calls.Record(_engine.GetTime().time, "notifications", "RegisterChannel", channel.id);
}

int NotificationsSandbox::Schedule(const LocalNotification& notification, const std::string& channelId) {
    int id = _nextId++;
    _pending[id] = notification;
    _calls.Record(_engine.GetTime().time, "notifications", "Schedule",
                  channelId + " " + std::to_string(id) + " " + notification.text);
    return id;
}

void NotificationsSandbox::Cancel(int id) {
    _pending.erase(id);
    _calls.Record(_engine.GetTime().time, "notifications", "Cancel", std::to_string(id));
}

}  // namespace sdk

// The local-notifications interface the game schedules its reminders through.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace engine {
class Engine;
}

namespace sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = true;
    bool enableVibration = true;
    int lockScreenVisibility = 1;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
    int style = 2;             // big text
    double repeatSeconds = 0;  // 0: no repeat
    std::string intentData;    // handed back to the app when the notification is opened
};

class NotificationsSdk {
public:
    virtual ~NotificationsSdk() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the platform's id of the scheduled notification.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;

    // The implementation of this build: the sandbox.
    static NotificationsSdk& Of(engine::Engine& engine);
};

}  // namespace sdk

// Local reminder notifications: the channel, the first request, scheduling and cancelling, with
// the platform's id of each reminder kept in the save so that a reminder of a kind is replaced.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/core/config/EnumNames.h"
#include "game/core/framework/QVBehaviour.h"

namespace sdk {
class NotificationsSdk;
}

namespace game {

enum class PushNotificationType {
    None = 0,
    RemindComeback = 1,
    Total = 2,
    LongTimeNoDate = 3,
    LuckyWheel = 4,
    GemChest = 5,
    CoinChest = 6
};

template <>
struct EnumNames<PushNotificationType> {
    static constexpr std::array<std::pair<PushNotificationType, std::string_view>, 7> entries{{
        {PushNotificationType::None, "None"},
        {PushNotificationType::RemindComeback, "RemindComeback"},
        {PushNotificationType::Total, "Total"},
        {PushNotificationType::LongTimeNoDate, "LongTimeNoDate"},
        {PushNotificationType::LuckyWheel, "LuckyWheel"},
        {PushNotificationType::GemChest, "GemChest"},
        {PushNotificationType::CoinChest, "CoinChest"},
    }};
};

// The type's name, as the save keys the scheduled ids ("RemindComeback", "LuckyWheel", ...).
std::string PushNotificationTypeName(PushNotificationType type);

class PushNotificationManager : public QVSingleton<PushNotificationManager> {
public:
    static constexpr const char* NotificationChannel = "GameNotification";

    // The first request at launch. Asking the player is not built yet, so it does nothing.
    void StartRequest();
    // What the first request does once the player was asked: registers the channel, allows
    // scheduling and sets up every reminder.
    void FirstRequest();
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              int timer, int interval);
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              const engine::DateTime& triggerTime, int interval);
    void CancelNotification(PushNotificationType noti);
    void RequestAuthorization();

    // The platform; the sandbox of the running engine unless another is given.
    static sdk::NotificationsSdk& Platform();
};

}  // namespace game

// Local reminder notifications: the channel, the first request, scheduling and cancelling, with
// the platform's id of each reminder kept in the save so that a reminder of a kind is replaced.
// Each feature with a reminder registers it, saying when it is next due.
#pragma once

#include <functional>
#include <optional>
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
    static constexpr const char* ReminderTitle = "Where are you?";

    struct Reminder {
        std::string text;
        // Seconds from now until it is due; nothing when there is nothing to remind of.
        std::function<std::optional<int>()> dueIn;
    };
    // For this run; a later reminder of a type replaces the earlier one.
    static void RegisterReminder(PushNotificationType type, Reminder reminder);

    // Replaces the reminder of that type with one at its due time, and saves. Nothing when the type
    // has no reminder registered or nothing to remind of.
    void SetupReminder(PushNotificationType type);

    // The first request: marks it made, registers the channel, allows scheduling and sets up every
    // reminder that applies (comeback, coin chest, gem chest, date, lucky wheel).
    void StartRequest();
    // At launch, once the save is loaded: the comeback reminder when the player was asked already,
    // the first request otherwise.
    void OnGameLoaded();
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              int timer, int interval);
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              const engine::DateTime& triggerTime, int interval);
    void CancelNotification(PushNotificationType noti);
    void RequestAuthorization();

    // The platform of the running engine.
    static sdk::NotificationsSdk& Platform();
};

}  // namespace game

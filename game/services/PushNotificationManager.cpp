#include "game/services/PushNotificationManager.h"

#include <cstdio>
#include <map>

#include "game/core/GameManager.h"
#include "game/core/framework/PerRun.h"
#include "game/core/save/Database.h"
#include "sdk/notifications/NotificationsSdk.h"

namespace game {
namespace {

struct Reminders {
    std::map<PushNotificationType, PushNotificationManager::Reminder> byType;
};

// The order the first request sets them up in.
constexpr PushNotificationType kEveryReminder[] = {
    PushNotificationType::RemindComeback, PushNotificationType::CoinChest, PushNotificationType::GemChest,
    PushNotificationType::LongTimeNoDate, PushNotificationType::LuckyWheel};

}  // namespace

std::string PushNotificationTypeName(PushNotificationType type) {
    return std::string(NameOf(type));
}

sdk::NotificationsSdk& PushNotificationManager::Platform() {
    return sdk::NotificationsSdk::Of(RunningEngine());
}

void PushNotificationManager::RegisterReminder(PushNotificationType type, Reminder reminder) {
    PerRun<Reminders>().byType[type] = std::move(reminder);
}

void PushNotificationManager::SetupReminder(PushNotificationType type) {
    auto& reminders = PerRun<Reminders>().byType;
    auto it = reminders.find(type);
    if (it == reminders.end() || !it->second.dueIn) return;
    const Reminder reminder = it->second;  // a due-in reader may register again
    std::optional<int> dueIn = reminder.dueIn();
    if (!dueIn) return;
    CancelNotification(type);
    ScheduleNotification(type, ReminderTitle, reminder.text, *dueIn, -1);
    if (auto* gm = GameManager::Existing()) gm->Save();
}

void PushNotificationManager::OnGameLoaded() {
    auto* gm = GameManager::Existing();
    if (gm && gm->data.setting.requestedPn)
        SetupReminder(PushNotificationType::RemindComeback);
    else
        StartRequest();
}

void PushNotificationManager::RequestAuthorization() {
    sdk::NotificationChannel channel;
    channel.id = NotificationChannel;
    channel.name = "Quorvane Channel";
    channel.description = "Generic notifications";
    channel.importance = 4;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = 1;
    Platform().RegisterChannel(channel);
}

void PushNotificationManager::StartRequest() {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    gm->data.setting.requestedPn = true;
    gm->Save();
    RequestAuthorization();
    gm->data.setting.enablePn = true;
    gm->Save();
    for (PushNotificationType type : kEveryReminder) SetupReminder(type);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& title,
                                                   const std::string& content, int timer, int interval) {
    ScheduleNotification(type, title, content, GetEngine().Clock().Now().AddSeconds(timer), interval);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& title,
                                                   const std::string& content,
                                                   const engine::DateTime& triggerTime, int interval) {
    auto* gm = GameManager::Existing();
    if (!gm || !gm->data.setting.enablePn) return;
    auto c = triggerTime.ToCivil();
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    GetEngine().GetLog().Info("PSN >Set Notification: " + content + " - At " + when);
    sdk::LocalNotification n;
    n.title = title;
    n.text = content;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.fireTime = triggerTime;
    n.style = 2;
    n.repeatSeconds = interval >= 1 ? interval : 0;
    n.intentData = PushNotificationTypeName(type);
    int id = Platform().Schedule(n, NotificationChannel);
    gm->data.setting.androidPnIndexes[PushNotificationTypeName(type)] = id;
    gm->Save();
}

void PushNotificationManager::CancelNotification(PushNotificationType noti) {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    auto& ids = gm->data.setting.androidPnIndexes;
    auto it = ids.find(PushNotificationTypeName(noti));
    if (it == ids.end()) return;
    Platform().Cancel(it->second);
    ids.erase(it);
}

}  // namespace game

/*
 * Plugs the hub into shared registries at startup: the feature table gets a callback that opens
 * the offline-reward popup, and the notification manager gets three reminders. Each reminder pairs
 * its text with a function that WhenReady builds around a cooldown getter. The getter is thus
 * called when the reminder is evaluated, not during registration.
 */
#include "game/hub/HubFeatures.h"

#include "game/core/GameManager.h"
#include "game/hub/Chest.h"
#include "game/hub/PopupLuckyWheel.h"
#include "game/hub/PopupOfflineReward.h"
#include "game/services/PushNotificationManager.h"

namespace game {
namespace {

// A cooldown's reminder: due when the cooldown ends, nothing once it has.
std::function<std::optional<int>()> WhenReady(int (*remain)()) {
    return [remain]() -> std::optional<int> {
        int seconds = remain();
        // Zero passes through as 0 seconds; only a negative remainder, such as -1, gives no
        // reminder.
        if (seconds < 0) return std::nullopt;
        return seconds;
    };
}

}  // namespace

void RegisterHubFeatures() {
    GameManager::Features().showOfflineReward = [] { PopupOfflineReward::Show(); };
    PushNotificationManager::RegisterReminder(
        PushNotificationType::LuckyWheel,
        {"You get a free spin at luckywheel. Claim it now!", WhenReady(&PopupLuckyWheel::GetRemainTime)});
    PushNotificationManager::RegisterReminder(PushNotificationType::CoinChest,
                                              {"You have received a free coins in the chest. Claim it now!",
                                               WhenReady(&Chest::GetRemainCoinChestTime)});
    PushNotificationManager::RegisterReminder(PushNotificationType::GemChest,
                                              {"You have received a free gems in the chest. Claim it now!",
                                               WhenReady(&Chest::GetRemainDiamondChestTime)});
}

}  // namespace game

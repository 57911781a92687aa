/*
 * Runs the booted game and checks what depends on the wall clock: the launch scene, the ad and
 * power-up cooldowns, the reminders and the offline reward. Boot fixes the local time at ten
 * o'clock and waits for the manager, and the tests then set or advance the clock themselves.
 * Scheduled reminders are read from the notifications sandbox, and their ids from the game's
 * settings. The tests without the fixture build a bare engine, because they need the GameManager
 * absent or fresh for each case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/Boot.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/save/Database.h"
#include "game/hub/Chest.h"
#include "game/hub/PopupLuckyWheel.h"
#include "game/hub/PopupOfflineReward.h"
#include "game/services/PushNotificationManager.h"
#include "sdk/notifications/NotificationsSandbox.h"

using namespace game;

namespace {

// A local time on one fixed day, so that the results do not depend on when the tests run.
engine::DateTime At(int h, int m, int s) {
    return engine::DateTime::FromCivil({2026, 12, 29, h, m, s, 0}, engine::DateTimeKind::Local);
}

// A booted game at a fixed local time, stepped until the persistent managers exist.
class BootedGame : public ::testing::Test {
protected:
    // An empty `save` leaves the prefs without a game, which makes this a first launch. The clock
    // and the save are set before the boot because the start reads them and schedules reminders
    // from them.
    void Boot(const std::string& save = "") {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(At(10, 0, 0));
        if (!save.empty()) engine.Prefs().SetString("GameData", save);
        ASSERT_TRUE(content::Boot(engine).ok);
        for (int i = 0; i < 600 && !engine.FindObjectOfType<GameManager>(); ++i) engine.Step(1 / 60.f);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
    }
    void RunSeconds(double s) { engine.StepFrames(static_cast<int>(s * 60), 1 / 60.f); }
    // Stepping frames does not carry the clock along, so RunSeconds lets the game run while stamps
    // and cooldowns are moved only through the clock.
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = false}};
    GameManager* gm = nullptr;
};

}  // namespace

TEST_F(BootedGame, FirstLaunchStartsInTheFirstStageAndALaterOneInTheHub) {
    Boot();
    for (int i = 0; i < 1200 && engine.GetActiveScene()->GetName() != "Wave1"; ++i) engine.Step(1 / 60.f);
    EXPECT_EQ(engine.GetActiveScene()->GetName(), "Wave1");
    EXPECT_EQ(engine.GetActiveScene()->GetBuildIndex(), 5);

    // A second engine with its own prefs plays the later launch. Its saved total level of 2 is
    // enough to start in the hub.
    engine::Engine later{{.dataDir = {}, .clockFollowsFrames = false}};
    later.Prefs().SetString("GameData", R"({"user":{"totalLv":2,"level":1,"wave":2}})");
    ASSERT_TRUE(content::Boot(later).ok);
    for (int i = 0; i < 1200 && later.GetActiveScene()->GetName() != "Gameplay"; ++i) later.Step(1 / 60.f);
    EXPECT_EQ(later.GetActiveScene()->GetName(), "Gameplay");
}

TEST_F(BootedGame, InterstitialAndPowerUpGatesOpenOnlyAfterMoreThanTheirWholeSeconds) {
    Boot();
    auto* rc = RemoteConfigManager::Existing();
    ASSERT_NE(rc, nullptr);
    rc->interCooldown = 60;
    rc->cappingPowerup = 90;
    gm->data.user.lastShowAds = engine.Clock().Now();
    gm->data.user.lastClickPowerUpButton = engine.Clock().Now();
    // The elapsed time is cut to whole seconds and must be greater than the cooldown: 60.9 s
    // counts as 60 and stays closed, while 61.0 s opens the interstitial gate. The power-up gate
    // does the same between 90.9 and 91.0 s.
    struct Case {
        double after;
        bool inter, power;
    } cases[] = {{59.0, false, false}, {60.0, false, false}, {60.9, false, false},
                 {61.0, true, false},  {90.9, true, false},  {91.0, true, true}};
    engine::DateTime start = engine.Clock().Now();
    for (auto& c : cases) {
        // Each case is set from the same start, so the times do not add up.
        engine.Clock().SetLocal(start.AddSeconds(c.after));
        EXPECT_EQ(GameManager::InterCountdownFinished(), c.inter) << c.after;
        EXPECT_EQ(GameManager::PowerLevelCappingCountdownFinished(), c.power) << c.after;
    }
    // This one switch turns off both interstitial and rewarded ads.
    rc->shouldShowAds = false;
    EXPECT_FALSE(GameManager::EnableAds());
    EXPECT_FALSE(GameManager::EnableRewardAds());
}

TEST(GameManagerGates, WithoutRemoteConfigurationAdsAreAllowedButCooldownsKeepRunning) {
    engine::Engine engine;
    GameManager::Instance();
    EXPECT_TRUE(GameManager::EnableAds());
    EXPECT_TRUE(GameManager::EnableRewardAds());
    engine.Clock().Advance(3600);
    // An hour is far past either cooldown, so it is the absent configuration that keeps these
    // gates closed.
    EXPECT_FALSE(GameManager::InterCountdownFinished());
    EXPECT_FALSE(GameManager::PowerLevelCappingCountdownFinished());
}

TEST(GameManagerAbsent, RemindersAndFeatureTimersNeverStartAGameManager) {
    // Teardown and early callers reach these with no game manager; none may create one (its
    // creation loads and saves the game and starts every manager).
    engine::Engine engine;
    // The component is put on an object by hand, so it exists while no GameManager does.
    auto* pn = engine.CreateGameObject("PushNotificationManager")->AddComponent<PushNotificationManager>();
    pn->CancelNotification(PushNotificationType::LuckyWheel);
    pn->ScheduleNotification(PushNotificationType::LuckyWheel, "t", "c", 60, -1);
    pn->StartRequest();
    // The results do not matter here, only that asking for them creates no manager and writes no
    // save.
    Chest::GetRemainCoinChestTime();
    Chest::GetRemainDiamondChestTime();
    PopupLuckyWheel::GetRemainTime();
    EXPECT_EQ(engine.FindObjectOfType<GameManager>(), nullptr);
    EXPECT_FALSE(engine.Prefs().HasKey("GameData"));
    EXPECT_TRUE(sdk::NotificationsSandbox::Of(engine).Pending().empty());
}

TEST_F(BootedGame, AFirstLaunchMakesTheFirstRequestAndSchedulesTheComeback) {
    Boot();
    // Nothing in the test asks for the permission: the launch itself has made the request.
    EXPECT_TRUE(gm->data.setting.requestedPn);
    EXPECT_TRUE(gm->data.setting.enablePn);
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    EXPECT_TRUE(platform.Channels().count("GameNotification"));
    ASSERT_EQ(platform.Pending().size(), 1u);  // a fresh save's chests and wheel are due already
    EXPECT_EQ(platform.Pending().begin()->second.intentData, "RemindComeback");
}

TEST_F(BootedGame, RemindersReplaceTheirKindAndSkipWhatIsAlreadyDue) {
    Boot(R"({"setting":{"requestedPn":true,"enablePn":true}})");
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    // Launch scheduled the comeback reminder at maxOfflineRemindMinute * 60 + 1800 seconds.
    ASSERT_EQ(platform.Pending().size(), 1u);
    // The id of the pending notification is kept in the settings under the name of its kind. That
    // is how a later set-up finds the one to replace.
    int comeback = gm->data.setting.androidPnIndexes.at("RemindComeback");
    // 720 * 60 + 1800 = 45000 s, or twelve and a half hours after the launch.
    EXPECT_EQ(
        engine::DateTime::WholeSecondsBetween(platform.Pending().at(comeback).fireTime, engine.Clock().Now()),
        720 * 60 + 1800);
    EXPECT_EQ(platform.Pending().at(comeback).title, "Where are you?");
    PushNotificationManager::Instance()->SetupReminder(PushNotificationType::RemindComeback);
    EXPECT_EQ(platform.Pending().size(), 1u);  // the old one was cancelled
    EXPECT_NE(gm->data.setting.androidPnIndexes.at("RemindComeback"), comeback);

    // A fresh save's wheel and chests are due already: nothing is scheduled for them.
    EXPECT_LT(PopupLuckyWheel::GetRemainTime(), 0);
    EXPECT_LT(Chest::GetRemainCoinChestTime(), 0);
    PushNotificationManager::Instance()->SetupReminder(PushNotificationType::LuckyWheel);
    PushNotificationManager::Instance()->SetupReminder(PushNotificationType::CoinChest);
    PushNotificationManager::Instance()->SetupReminder(PushNotificationType::LongTimeNoDate);  // never dated
    EXPECT_EQ(platform.Pending().size(), 1u);

    // Taking the coin chest now puts its next reward in the future, so the same call that was
    // skipped above now schedules one.
    gm->data.user.lastRewardCoinChess = engine.Clock().Now();
    PushNotificationManager::Instance()->SetupReminder(PushNotificationType::CoinChest);
    EXPECT_EQ(platform.Pending().size(), 2u);
    EXPECT_TRUE(gm->data.setting.androidPnIndexes.count("CoinChest"));
    // The id has to reach the saved game as well as the live settings.
    EXPECT_NE(engine.Prefs().GetString("GameData").find("\"CoinChest\":"), std::string::npos);
    EXPECT_TRUE(
        engine.GetLog().Contains("PSN >Set Notification: You have received a free coins in the chest."));
}

TEST_F(BootedGame, TheFirstRequestRegistersTheChannelAndSetsUpEveryReminderThatApplies) {
    Boot();
    gm->data.user.lastDateNPC = engine.Clock().Now();
    // Boot has already made one request, so this repeats it with a date on record. The comeback
    // reminder is replaced, not doubled, which leaves two pending.
    PushNotificationManager::Instance()->StartRequest();
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    ASSERT_TRUE(platform.Channels().count("GameNotification"));
    EXPECT_EQ(platform.Channels().at("GameNotification").name, "Quorvane Channel");
    EXPECT_TRUE(gm->data.setting.requestedPn);
    EXPECT_TRUE(gm->data.setting.enablePn);
    EXPECT_EQ(platform.Pending().size(), 2u);  // comeback and date
    EXPECT_EQ(gm->data.setting.androidPnIndexes.count("LongTimeNoDate"), 1u);
}

TEST_F(BootedGame, ComingBackChecksTheOfflineRewardAfterAShortDelay) {
    Boot(R"({"user":{"totalLv":3}})");
    gm->timeToShowOfflineReward = 300;
    engine.EnterBackground();
    // One second more than the threshold of 300.
    engine.Clock().Advance(301);
    engine.ReturnToForeground();
    // The check is delayed: nothing has opened after 0.2 s, and the popup is there by 0.4 s.
    RunSeconds(0.2);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
    RunSeconds(0.2);
    EXPECT_NE(PopupOfflineReward::Instance(), nullptr);
}

TEST(Reminders, OnlyARegisteredReminderWithSomethingDueIsScheduledAndSaved) {
    struct Case {
        const char* name;
        bool registered;
        // Seconds until the reminder is due, or empty when there is nothing to remind of.
        std::optional<int> dueIn;
    } cases[] = {{"due in ten minutes", true, 600},
                 {"nothing to remind of", true, std::nullopt},
                 {"no feature registered it", false, 600}};
    for (const Case& c : cases) {
        // A new engine for each case keeps the registration and the pending list of one case out
        // of the next.
        engine::Engine engine;
        engine.Clock().SetLocal(At(10, 0, 0));
        auto* gm = GameManager::Instance();
        gm->data.setting.enablePn = true;
        // A registration pairs the text with a function that is asked for the delay at set-up. It
        // holds `c` by reference, which is sound because the cases outlive the engine made in the
        // loop.
        if (c.registered)
            PushNotificationManager::RegisterReminder(PushNotificationType::GemChest,
                                                      {"Gems!", [&c] { return c.dueIn; }});
        PushNotificationManager::Instance()->SetupReminder(PushNotificationType::GemChest);
        const auto& pending = sdk::NotificationsSandbox::Of(engine).Pending();
        // Both are needed: a registered reminder without a delay schedules nothing, and neither
        // does a delay that no registration supplies.
        const bool scheduled = c.registered && c.dueIn;
        ASSERT_EQ(pending.size(), scheduled ? 1u : 0u) << c.name;
        if (!scheduled) continue;
        const auto& n = pending.begin()->second;
        EXPECT_EQ(n.text, "Gems!");
        EXPECT_EQ(n.title, "Where are you?");
        // The delay returned by the function is used as it is, counted from now.
        EXPECT_EQ(engine::DateTime::WholeSecondsBetween(n.fireTime, engine.Clock().Now()), 600);
        EXPECT_NE(engine.Prefs().GetString("GameData").find("\"GemChest\":"), std::string::npos) << c.name;
    }
}

/*
 * Tests the local reminders in the booted game and the review prompt on a bare engine. A reminder
 * is recorded in two places that have to agree: the platform's pending list, keyed by id, and
 * androidPnIndexes in the settings, which maps a type to that id. The review manager works in two
 * steps, a request that brings a ticket and a launch that uses it up, and a launch asked for too
 * early waits for the request to finish.
 */
#include <gtest/gtest.h>

#include "BootedServices.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/PushNotificationManager.h"
#include "sdk/review/ReviewSandbox.h"

using namespace game;

namespace {

struct LocalReminders : BootedServices {};

TEST_F(LocalReminders, TheFirstRequestSchedulesEveryReminderThatAppliesInItsOrder) {
    // Every timed feature was just used, so each one has something to remind of.
    Boot(R"({"setting":{"requestedPn":false},"user":{"lastRewardCoinChess":"2026-12-29T10:00:00",)"
         R"("lastRewardDiamondChess":"2026-12-29T10:00:00","lastFreeSpinTime":"2026-12-29T10:00:00",)"
         R"("lastDateNPC":"2026-12-29T10:00:00"}})");
    EXPECT_TRUE(gm->data.setting.requestedPn);
    EXPECT_TRUE(gm->data.setting.enablePn);
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    ASSERT_TRUE(platform.Channels().count("GameNotification"));
    // Delays are counted from the boot time of 10:00:00: CoinChest after 1800 s is due at 10:30
    // and GemChest after 14,400 s at 14:00. RemindComeback is 43,200 + 1800 = 45,000 s, or 22:30.
    // The rows stand in scheduling order, not in order of firing.
    struct Expected {
        const char* type;
        int64_t afterSeconds;
    } expected[] = {{"RemindComeback", 720 * 60 + 1800},
                    {"CoinChest", 1800},
                    {"GemChest", 14400},
                    {"LongTimeNoDate", 86400},
                    {"LuckyWheel", 21600}};
    // This has to stop the test on a mismatch, because the loop below moves the iterator once per
    // row and would run past the end of a shorter list.
    ASSERT_EQ(platform.Pending().size(), 5u);
    auto it = platform.Pending().begin();  // ids are handed out in scheduling order
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.type);
        EXPECT_EQ(it->second.intentData, e.type);
        EXPECT_EQ(engine::DateTime::WholeSecondsBetween(it->second.fireTime, At(10, 0, 0)), e.afterSeconds);
        EXPECT_EQ(gm->data.setting.androidPnIndexes.at(e.type), it->first);
        EXPECT_EQ(it->second.smallIcon, "icon_0");
        EXPECT_EQ(it->second.largeIcon, "icon_1");
        EXPECT_EQ(it->second.repeatSeconds, 0);
        ++it;
    }
    auto saved = StoredSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->setting.androidPnIndexes.size(), 5u);
}

TEST_F(LocalReminders, ATypeScheduledTwiceKeepsOnlyItsNewestNotification) {
    Boot(R"({"setting":{"requestedPn":true,"enablePn":true}})");
    auto* pn = PushNotificationManager::Instance();
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    for (int round = 0; round < 2; ++round) {
        // Cancelling first removes what the previous round scheduled. The delays of 600 and 601 s
        // tell the rounds apart, so the 601 checked at the end proves that the survivor is the
        // second one.
        pn->CancelNotification(PushNotificationType::LuckyWheel);
        pn->ScheduleNotification(PushNotificationType::LuckyWheel, "Where are you?", "Spin!", 600 + round,
                                 -1);
    }
    int wheels = 0;
    for (auto& [id, n] : platform.Pending())
        if (n.intentData == "LuckyWheel") ++wheels;
    EXPECT_EQ(wheels, 1);
    // Ids grow in scheduling order and the container is sorted by id, so its last entry is the
    // newest notification.
    const int newest = platform.Pending().rbegin()->first;
    EXPECT_EQ(gm->data.setting.androidPnIndexes.at("LuckyWheel"), newest);
    EXPECT_EQ(engine::DateTime::WholeSecondsBetween(platform.Pending().at(newest).fireTime, At(10, 0, 0)),
              601);
}

struct Review : ::testing::Test {
    engine::Engine engine;
    sdk::ReviewSandbox& sandbox = sdk::ReviewSandbox::Of(engine);
    // The component is created on the engine while the members are being initialised, so the
    // engine must stay declared first.
    InAppReviewManager* review =
        engine.CreateGameObject("InAppReviewManager")->AddComponent<InAppReviewManager>();
    size_t Launches() { return sandbox.Calls().CountOf("review", "LaunchReviewFlow"); }
};

TEST_F(Review, AGoodAnswerBeforeTheRequestCompletedWaitsForItThenLaunchesOnce) {
    // Half a second is about 30 frames. After 15 the request is unanswered and the launch is only
    // remembered; within the next 60 the answer arrives and the launch goes out by itself.
    sandbox.SetAnswerSeconds(0.5);
    review->Request();
    review->LaunchReviewFlow();
    engine.StepFrames(15);
    EXPECT_EQ(Launches(), 0u);
    engine.StepFrames(60);
    EXPECT_EQ(sandbox.LaunchedFlows(), 1u);
    EXPECT_FALSE(review->HasTicket());
    review->LaunchReviewFlow();  // the ticket is used up
    engine.StepFrames(60);
    EXPECT_EQ(Launches(), 1u);
}

TEST_F(Review, FailuresAreLoggedAsWarningsAndLaunchNothing) {
    sandbox.SetSucceeds(false);
    review->Request();
    engine.StepFrames(2);
    EXPECT_TRUE(review->IsRequestCompleted());
    EXPECT_TRUE(engine.GetLog().Contains("Request Fail: ErrorRequestingFlow"));
    review->LaunchReviewFlow();
    engine.StepFrames(5);
    EXPECT_EQ(Launches(), 0u);

    // Now the failure comes one step later. The request succeeds and brings a ticket, then the
    // outcome is switched before the launch, so the launch call is made and fails. In the first
    // half there was no ticket, so no launch call was made.
    sandbox.SetSucceeds(true);
    review->Request();
    engine.StepFrames(2);
    sandbox.SetSucceeds(false);
    review->LaunchReviewFlow();
    engine.StepFrames(5);
    EXPECT_EQ(Launches(), 1u);
    EXPECT_TRUE(engine.GetLog().Contains("Request Fail: ErrorLaunchingFlow"));
}

TEST_F(Review, WithoutARequestAGoodAnswerDoesNothing) {
    // No request is pending here, so there is nothing to wait for and the sandbox sees no call at
    // all.
    review->LaunchReviewFlow();
    engine.StepFrames(5);
    EXPECT_TRUE(sandbox.Calls().Calls().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include "content/Boot.h"
#include "game/core/haptics/QVVibrate.h"
#include "sdk/analytics/AnalyticsSandbox.h"
#include "sdk/attribution/AttributionSandbox.h"
#include "sdk/haptics/HapticsSandbox.h"
#include "sdk/mediation/MediationSandbox.h"
#include "sdk/mobileads/MobileAdsSandbox.h"
#include "sdk/notifications/NotificationsSandbox.h"
#include "sdk/review/ReviewSandbox.h"

namespace {

TEST(SdkDoors, EachSdkHasOneImplementationPerRunAndItsSandboxIsReachedThroughTheDoor) {
    engine::Engine engine;
    EXPECT_EQ(&sdk::MediationSandbox::Of(engine), &sdk::MediationSdk::Of(engine));
    EXPECT_EQ(&sdk::AnalyticsSandbox::Of(engine), &sdk::AnalyticsSdk::Of(engine));
    EXPECT_EQ(&sdk::AttributionSandbox::Of(engine), &sdk::AttributionSdk::Of(engine));
    EXPECT_EQ(&sdk::NotificationsSandbox::Of(engine), &sdk::NotificationsSdk::Of(engine));
    EXPECT_EQ(&sdk::HapticsSandbox::Of(engine), &sdk::IHaptics::Of(engine));
    EXPECT_EQ(&sdk::MobileAdsSandbox::Of(engine), &sdk::MobileAdsSdk::Of(engine));
    EXPECT_EQ(&sdk::ReviewSandbox::Of(engine), &sdk::ReviewSdk::Of(engine));
    engine::Engine other;
    EXPECT_NE(&sdk::MediationSdk::Of(other), &sdk::MediationSdk::Of(engine));
}

TEST(SdkDoors, BootHandsTheRunsOwnHapticsToTheGame) {
    engine::Engine engine;
    ASSERT_TRUE(content::Boot(engine).ok);
    EXPECT_EQ(game::QVVibrate::Haptics(), &sdk::IHaptics::Of(engine));
    game::QVVibrate::Haptic(game::QvHapticTypes::Success);
    EXPECT_EQ(sdk::HapticsSandbox::Of(engine).PlayCount(sdk::HapticKind::Success), 1u);
}

}  // namespace

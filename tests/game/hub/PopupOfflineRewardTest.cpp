/*
 * Checks the offline reward from its coin formula to the popup that pays it. The fixture boots to
 * the hub, closes the play screen and simulates time away by advancing the clock in the
 * background. The popup credits the claim itself when nothing listens to OnClaimMoney; with a
 * listener, the coins are left to that listener.
 */
#include <gtest/gtest.h>

#include "content/Boot.h"
#include "engine/ui/UiQuery.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/GUIManager.h"
#include "game/hub/PopupOfflineReward.h"
#include "game/hud/PlayScreen.h"
#include "sdk/mediation/MediationSandbox.h"

using namespace game;

// At income 7 a full minute pays 1 coin and 12 hours (43200 seconds, 720 minutes) pay 720; 13
// hours pay no more. With 59 seconds no minute is complete, and a negative time, as after the
// clock was set back, pays 0.
TEST(OfflineReward, CoinsForWholeMinutesCappedAtTwelveHours) {
    struct Case {
        double seconds, income, coins;
    } cases[] = {{100.5 * 60, 4, 58},   {59, 4, 0},      {60, 7, 1},
                 {13 * 3600.0, 7, 720}, {43200, 7, 720}, {-30, 4, 0}};
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(PopupOfflineReward::RewardFor(c.seconds, c.income), c.coins)
            << c.seconds << " " << c.income;
}

namespace {

class OfflinePopup : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        engine.Prefs().SetString("GameData",
                                 R"({"user":{"firstRename":true,"totalLv":4},"playerData":{"income":4.0}})");
        ASSERT_TRUE(content::Boot(engine).ok);
        // Waits up to 20 seconds for the scene, then up to 10 for the play screen, which may
        // appear later than the scene does.
        for (int i = 0; i < 1200 && engine.GetActiveScene()->GetName() != "Gameplay"; ++i)
            engine.Step(1 / 60.f);
        gm = GameManager::Instance();
        // Sets the least time away that opens the popup to 300 seconds, which the 200 seconds in
        // the first test fall short of.
        gm->timeToShowOfflineReward = 300;
        // The popup alone: the hub's play screen, whose coins would credit the claims, is closed.
        for (int i = 0; i < 600 && !PlayScreen::Instance(); ++i) engine.Step(1 / 60.f);
        if (auto* hud = PlayScreen::Instance()) hud->Close();
    }
    // Away for the given seconds, then back, then long enough for the delayed check.
    void AwayFor(double seconds) {
        engine.EnterBackground();
        // The clock must move between the two calls, so that the gap falls within the time in the
        // background.
        engine.Clock().Advance(seconds);
        engine.ReturnToForeground();
        engine.StepFrames(30);
    }
    // Declared before ui, which is built from it; members are constructed in order of declaration.
    engine::Engine engine{{.dataDir = {}, .clockFollowsFrames = true}};
    GameManager* gm = nullptr;
    engine::UiQuery ui{engine};
};

}  // namespace

TEST_F(OfflinePopup, OpensAfterLongEnoughAwayAndPaysOnceWhenNothingElseCreditsIt) {
    // Too short an absence must open nothing. The next one lasts 6030 seconds, the first case of
    // the formula test, hence 58 coins.
    AwayFor(200);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
    AwayFor(100.5 * 60);
    auto* popup = PopupOfflineReward::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui.ReadText("RewardTxt"), "58");
    double before = gm->data.user.money;
    EXPECT_EQ(ui.Tap("BtnClaim"), engine::UiQueryStatus::Ok);
    EXPECT_DOUBLE_EQ(gm->data.user.money, before + 58);
    // Stored at once: a crash before the next pause must not lose the claim.
    auto stored = Database::Deserialize(engine.Prefs().GetString(Database::Key), 0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_DOUBLE_EQ(stored->user.money, before + 58);
    popup->Claim();  // a second press does nothing
    EXPECT_DOUBLE_EQ(gm->data.user.money, before + 58);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
}

TEST_F(OfflinePopup, TheRewardedAdDoublesTheClaimThroughTheFlyingCoinsWhenTheyListen) {
    // Stands in for the flying coins: it adds up the claimed amounts but credits no money, so the
    // balance shows whether the popup paid as well.
    struct Coins : engine::Component {
        double seen = 0;
        void OnClaim(double amount, engine::Transform*) { seen += amount; }
    };
    auto* coins = engine.CreateGameObject("coins")->AddComponent<Coins>();
    EventGlobalManager::Instance()->OnClaimMoney.Add(coins, &Coins::OnClaim);
    AwayFor(2 * 3600);
    ASSERT_NE(PopupOfflineReward::Instance(), nullptr);
    engine.StepFrames(60);  // the sandbox has a rewarded ad loaded
    double before = gm->data.user.money;
    EXPECT_EQ(ui.Tap("BtnClaimAds"), engine::UiQueryStatus::Ok);
    // The reward comes only after the ad has run, so 200 frames are stepped before the total is
    // read.
    engine.StepFrames(200);
    EXPECT_DOUBLE_EQ(coins->seen, 2 * PopupOfflineReward::RewardFor(7200, 4));
    EXPECT_DOUBLE_EQ(gm->data.user.money, before);  // the coins credit it, not the popup
}

TEST_F(OfflinePopup, TheCloseButtonClosesWithoutPaying) {
    AwayFor(3600);
    ASSERT_NE(PopupOfflineReward::Instance(), nullptr);
    double before = gm->data.user.money;
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
    // Besides the popup's own instance being gone, the GUI manager must list no panel as shown.
    EXPECT_TRUE(GUIManager::Instance()->ShownPanels().empty());
    EXPECT_DOUBLE_EQ(gm->data.user.money, before);
}

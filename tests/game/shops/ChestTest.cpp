#include "ShopFixture.h"
#include "game/hub/Chest.h"
#include "game/hub/Coin.h"
#include "game/hub/OpenChestButton.h"
#include "sdk/notifications/NotificationsSandbox.h"

using namespace game;

namespace {

class Chests : public shoptest::ShopFixture {
protected:
    Chest* Of(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        return go ? go->GetComponent<Chest>() : nullptr;
    }
    OpenChestButton* Button() {
        auto* go = engine.FindObjectByName("BtnOpenChest", true);
        return go ? go->GetComponent<OpenChestButton>() : nullptr;
    }
    engine::GameObject* Marker(const std::string& chest) {
        return engine.FindObjectByName(chest)->GetTransform().Find("IconLocation");
    }
    engine::GameObject* Countdown(Chest* c) { return &c->timeLeft->GetGameObject(); }
    // Walks away and back into the chest's trigger, which shows the button again.
    void Approach(const std::string& chest) {
        engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
        avatar->GetTransform().SetPosition({0, 0, 0});
        engine.StepFrames(5);
        Visit(chest);
        engine.StepFrames(5);
    }
    // Until the chest has closed again.
    void UntilClosed(Chest* c) {
        for (int i = 0; i < 1200 && c->isOpening; ++i) engine.Step(1 / 60.f);
        engine.StepFrames(70);  // the next tick shows the countdown
    }
    engine::DateTime Now() { return engine.Clock().Now(); }
};

}  // namespace

TEST_F(Chests, AFreshSaveShowsBothChestsReadyAndAFreeOpenButton) {
    Start(Save(R"({"totalLv":4})"));
    for (const char* name : {"CoinChest", "GemChest"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Marker(name)->ActiveInHierarchy());
        EXPECT_FALSE(Countdown(Of(name))->ActiveSelf());
    }
    Approach("CoinChest");
    ASSERT_TRUE(Shown("BtnOpenChest"));
    EXPECT_EQ(Button()->free->GetText(), "OPEN");
    EXPECT_FLOAT_EQ(Button()->free->fontSize, 92);
    EXPECT_FALSE(Button()->adsIcon->ActiveSelf());
}

TEST_F(Chests, TheCoinChestPaysCeilOfTenIncomesOnceAndSavesItWithTheClaim) {
    Start(Save(R"({"totalLv":4,"money":100})"));
    Chest* chest = Of("CoinChest");
    Approach("CoinChest");
    ASSERT_EQ(ui.Tap("BtnOpenChest"), engine::UiQueryStatus::Ok);
    EXPECT_DOUBLE_EQ(gm->data.user.money, 140);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_DOUBLE_EQ(stored->user.money, 140);
    EXPECT_EQ(stored->user.lastRewardCoinChess, gm->data.user.lastRewardCoinChess);
    EXPECT_TRUE(stored->tutorialData.rewardChestCoin);
    EXPECT_FALSE(Shown("BtnOpenChest"));
    UntilClosed(chest);
    EXPECT_EQ(chest->SprayedCoins(), std::min(40, chest->moneyNumber));
    Seconds(4);  // the coins have reached the avatar: they add nothing
    EXPECT_DOUBLE_EQ(gm->data.user.money, 140);
    EXPECT_TRUE(Countdown(chest)->ActiveSelf());
    EXPECT_FALSE(Marker("CoinChest")->ActiveSelf());
}

TEST_F(Chests, GemPayoutsGrowByFiveAndAnAdOpeningKeepsTheCooldownStamp) {
    Start(Save(R"({"totalLv":4})"));
    Chest* chest = Of("GemChest");
    std::vector<int> payouts;
    engine::DateTime stamp;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        Approach("GemChest");
        ASSERT_TRUE(Shown("BtnOpenChest"));
        EXPECT_EQ(Button()->adsIcon->ActiveSelf(), opening > 0);
        EXPECT_EQ(Button()->free->GetText(), opening > 0 ? "OPEN NOW" : "OPEN");
        int before = gm->data.user.gem;
        ASSERT_EQ(ui.Tap("BtnOpenChest"), engine::UiQueryStatus::Ok);
        engine.StepFrames(200);  // the sandbox's rewarded ad plays out
        payouts.push_back(gm->data.user.gem - before);
        if (opening == 0) stamp = gm->data.user.lastRewardDiamondChess;
        EXPECT_EQ(gm->data.user.lastRewardDiamondChess, stamp);
        EXPECT_EQ(Stored()->user.gem, gm->data.user.gem);
        UntilClosed(chest);
    }
    EXPECT_EQ(payouts, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(gm->data.user.gemInChest, 20);
    EXPECT_TRUE(Countdown(chest)->ActiveSelf());
}

TEST_F(Chests, AtExactlyNoTimeLeftTheLabelIsEmptyAndTheButtonAlreadyFree) {
    Start(Save(R"({"totalLv":4})"));
    Approach("CoinChest");
    gm->data.user.lastRewardCoinChess = Now().AddSeconds(-1800);
    Chest* chest = Of("CoinChest");
    chest->Refresh();
    Button()->Refresh();
    EXPECT_TRUE(Countdown(chest)->ActiveSelf());
    EXPECT_EQ(chest->timeLeft->GetText(), "");
    EXPECT_FALSE(Marker("CoinChest")->ActiveSelf());
    EXPECT_EQ(Button()->free->GetText(), "OPEN");
    EXPECT_FALSE(Button()->adsIcon->ActiveSelf());
}

TEST_F(Chests, TheButtonReadsTheOtherChestWhenShownAgainWithoutHiding) {
    Start(Save(R"({"totalLv":4})"));
    gm->data.user.lastRewardDiamondChess = Now();
    Approach("CoinChest");
    ASSERT_EQ(Button()->free->GetText(), "OPEN");
    evm->OnShowChestButton.Dispatch(2, true);  // standing at the gem chest now
    EXPECT_EQ(Button()->free->GetText(), "OPEN NOW");
    EXPECT_FLOAT_EQ(Button()->free->fontSize, 85);
    EXPECT_TRUE(Button()->adsIcon->ActiveSelf());
}

TEST_F(Chests, AFreeOpeningSchedulesTheChestsReminder) {
    Start(Save(R"({"totalLv":4})"));
    ASSERT_TRUE(gm->data.setting.requestedPn);
    Approach("GemChest");
    ASSERT_EQ(ui.Tap("BtnOpenChest"), engine::UiQueryStatus::Ok);
    auto& platform = sdk::NotificationsSandbox::Of(engine);
    int gemReminders = 0;
    for (auto& [id, n] : platform.Pending())
        if (n.intentData == "GemChest") {
            ++gemReminders;
            EXPECT_EQ(engine::DateTime::WholeSecondsBetween(n.fireTime, Now()), 14400);
        }
    EXPECT_EQ(gemReminders, 1);
}

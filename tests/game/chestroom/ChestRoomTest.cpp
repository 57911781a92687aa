#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/config/ConfigManager.h"
#include "game/hub/PopupChestRoom.h"
#include "tests/game/meta/MetaFixture.h"

using namespace game;
using metatest::MetaFixture;

namespace {

class ChestRoom : public MetaFixture {
protected:
    void StartWithKeys(int keys) {
        Start(R"({"user":{"totalLv":4,"money":100,"KeyCount":)" + std::to_string(keys) + "}}");
    }
    PopupChestRoom* Room() { return PopupChestRoom::Instance(); }
    ChestItem& Cell(int i) { return *Room()->chestItems[static_cast<size_t>(i)].Get(); }
    int Keys() { return gm->data.user.KeyCount(); }
    // The first unopened cell of the kind, or -1.
    int FirstOf(ChestItem::RewardType kind) {
        for (int i = 0; i < PopupChestRoom::Cells; ++i)
            if (Cell(i).Kind() == kind && !Cell(i).Claimed()) return i;
        return -1;
    }
    // The money a tap on the cell's chest credited.
    double Open(int i) {
        double before = gm->data.user.money;
        EXPECT_EQ(ui.Tap("Chest" + std::to_string(i + 1)), engine::UiQueryStatus::Ok) << "cell " << i;
        return gm->data.user.money - before;
    }
    bool Closed(int i) {
        return Cell(i).chestButton->interactable && Cell(i).canvasGroup->GetAlpha() == 1.0f &&
               !Cell(i).coin->ActiveSelf() && !Cell(i).giftIcon->ActiveSelf();
    }
};

}  // namespace

TEST_F(ChestRoom, OpensOnlyWithAFullSetOfKeys) {
    StartWithKeys(0);
    for (int keys : {0, 1, 2}) {
        gm->data.user.SetKeyCount(keys);
        EXPECT_FALSE(PopupChestRoom::Show()) << keys;
        EXPECT_EQ(Room(), nullptr) << keys;
    }
    gm->data.user.SetKeyCount(3);
    EXPECT_TRUE(PopupChestRoom::Show());
    EXPECT_NE(Room(), nullptr);
}

TEST_F(ChestRoom, EightCoinCellsDrawDistinctConfiguredValuesAndOneGift) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    ASSERT_EQ(Room()->chestItems.size(), static_cast<size_t>(PopupChestRoom::Cells));
    int gifts = 0;
    for (int i = 0; i < PopupChestRoom::Cells; ++i) gifts += Cell(i).Kind() == ChestItem::RewardType::Gift;
    EXPECT_EQ(gifts, 1);
    auto pool = ConfigManager::Instance()->gameCfg.extraFeatureConfig.chestRoomCoinRewardValues;
    // Three keys open three coin cells; each pays a value still in the pool, once.
    for (int n = 0; n < 3; ++n) {
        double paid = Open(FirstOf(ChestItem::RewardType::Coin));
        auto at = std::find(pool.begin(), pool.end(), static_cast<int>(paid));
        ASSERT_NE(at, pool.end()) << "paid " << paid;
        pool.erase(at);
    }
    EXPECT_EQ(Keys(), 0);
}

TEST_F(ChestRoom, ACellPaysOnceAndSpendsOneKey) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    int i = FirstOf(ChestItem::RewardType::Coin);
    double paid = Open(i);
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(Cell(i).Claimed());
    EXPECT_TRUE(Cell(i).coin->ActiveSelf());
    EXPECT_FLOAT_EQ(Cell(i).coin->GetTransform().localScale.x, 0.0f);
    Seconds(ChestItem::kRevealSeconds + 0.1);
    EXPECT_FLOAT_EQ(Cell(i).coin->GetTransform().localScale.x, 1.0f) << "the coins grow into view";
    EXPECT_TRUE(Cell(i).coin->ActiveInHierarchy());
    double money = gm->data.user.money;
    Cell(i).Claim();
    EXPECT_DOUBLE_EQ(gm->data.user.money, money);
    EXPECT_EQ(Keys(), 2);
}

TEST_F(ChestRoom, TheGiftSpendsAKeyAndPaysNoCoins) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    int gift = FirstOf(ChestItem::RewardType::Gift);
    EXPECT_DOUBLE_EQ(Open(gift), 0);
    EXPECT_EQ(Keys(), 2);
    EXPECT_TRUE(Cell(gift).giftIcon->ActiveSelf());
    EXPECT_FALSE(Cell(gift).coin->ActiveSelf());
}

TEST_F(ChestRoom, TheLastKeyRevealsTheRestAndGetKeyClosesThemAgain) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    EXPECT_TRUE(Shown("Keys"));
    EXPECT_FALSE(Shown("BtnGetKey"));
    for (int n = 0; n < 3; ++n) Open(FirstOf(ChestItem::RewardType::Coin));
    EXPECT_FALSE(Shown("Keys"));
    EXPECT_TRUE(Shown("BtnGetKey"));
    int rest = FirstOf(ChestItem::RewardType::Coin);
    ChestItem& cell = Cell(rest);
    EXPECT_FALSE(cell.chestButton->interactable);
    EXPECT_FLOAT_EQ(cell.canvasGroup->GetAlpha(), 0.5f);
    EXPECT_TRUE(cell.coin->ActiveSelf());
    EXPECT_TRUE(Cell(FirstOf(ChestItem::RewardType::Gift)).giftIcon->ActiveSelf());
    // Without a key a revealed cell cannot be taken.
    double money = gm->data.user.money;
    cell.Claim();
    EXPECT_FALSE(cell.Claimed());
    EXPECT_DOUBLE_EQ(gm->data.user.money, money);

    EXPECT_EQ(ui.Tap("BtnGetKey"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(Keys(), 3);
    EXPECT_TRUE(Shown("Key3"));
    EXPECT_FALSE(Shown("BtnGetKey"));
    for (int i = 0; i < PopupChestRoom::Cells; ++i) {
        if (Cell(i).Claimed()) continue;
        EXPECT_TRUE(Closed(i)) << "cell " << i;
    }
}

TEST_F(ChestRoom, TheKeyRowShowsTheKeysHeld) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    Open(FirstOf(ChestItem::RewardType::Coin));
    EXPECT_TRUE(Shown("Key1"));
    EXPECT_TRUE(Shown("Key2"));
    EXPECT_FALSE(Shown("Key3"));
}

TEST_F(ChestRoom, AClaimIsSavedWithTheKeyItCost) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    double paid = Open(FirstOf(ChestItem::RewardType::Coin));
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.KeyCount(), 2);
    EXPECT_DOUBLE_EQ(stored->user.money, 100 + paid);
}

TEST_F(ChestRoom, AReopenedRoomStartsWithClosedChests) {
    StartWithKeys(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    Open(FirstOf(ChestItem::RewardType::Coin));
    Room()->Close();
    engine.StepFrames(60);
    gm->data.user.SetKeyCount(3);
    ASSERT_TRUE(PopupChestRoom::Show());
    for (int i = 0; i < PopupChestRoom::Cells; ++i) {
        EXPECT_FALSE(Cell(i).Claimed()) << "cell " << i;
        EXPECT_TRUE(Closed(i)) << "cell " << i;
        EXPECT_TRUE(Cell(i).chestButton->GetGameObject().ActiveSelf()) << "cell " << i;
    }
}

TEST_F(ChestRoom, OpenedWithoutKeysShowsTheContentsAndTheGetKeyButton) {
    StartWithKeys(0);
    ASSERT_NE(PopupChestRoom::NewInstance(), nullptr);
    Room()->OnAppear();
    EXPECT_FALSE(Shown("Keys"));
    EXPECT_TRUE(Shown("BtnGetKey"));
    EXPECT_EQ(ui.Check("Chest1"), engine::UiQueryStatus::NotInteractable);
}

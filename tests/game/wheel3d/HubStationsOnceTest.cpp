/*
 * Checks that the hub has one of each station, that the hub controller points at the right ones,
 * and that sending the avatar to a station opens its screen a single time. SendTo moves the avatar
 * into a place that also reacts to being entered, so the same visit could be answered twice. The
 * tests step time after sending and then look for a second opening.
 */
#include <gtest/gtest.h>

#include "../hub/HubFixture.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/Chest.h"
#include "game/hub/LuckyWheel.h"
#include "game/hub/PopupLuckSpin.h"
#include "game/hub/PopupWeaponShop.h"

namespace wheel3dtest {
namespace {

using game::UiPanelType;

class HubStationsOnce : public hubtest::HubFixture {
protected:
    void SetUp() override { Start(); }
    game::SafeHouseCtrl* Hub() { return game::SafeHouseCtrl::Instance(); }
    template <class T>
    size_t Count() {
        return engine.FindObjectsOfType<T>(true).size();
    }
    // Records the kind of a chest button when it is shown and ignores the hide calls, so the list
    // reads as the order of showings, and a repeated kind means a button was shown twice.
    struct ChestButtons : engine::Component {
        std::vector<int> shown;
        void On(int kind, bool show) {
            if (show) shown.push_back(kind);
        }
    };
};

TEST_F(HubStationsOnce, EachSmithChestAndTheWheelStandsOnceAndTheHubPointsAtThem) {
    EXPECT_EQ(Count<game::Blacksmith>(), 2u);
    EXPECT_EQ(Count<game::Chest>(), 2u);
    EXPECT_EQ(Count<game::LuckyWheel>(), 1u);
    // Objects with these names must not be in the scene; the stations are reached through the
    // hub's accessors, which share the names.
    for (const char* gone : {"NPCUpgradeWeapon", "NPCUpgradeArmor", "ChestCoin", "ChestGem"})
        EXPECT_EQ(engine.FindObjectByName(gone), nullptr) << gone;
    auto* hub = Hub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->NPCUpgradeWeapon(), nullptr);
    ASSERT_NE(hub->NPCUpgradeArmor(), nullptr);
    // The two smiths have the same type, so this flag is what proves that the accessors are not
    // swapped. The reward type does the same for the chests.
    EXPECT_FALSE(hub->NPCUpgradeWeapon()->isGirl);
    EXPECT_TRUE(hub->NPCUpgradeArmor()->isGirl);
    ASSERT_NE(hub->ChestCoin(), nullptr);
    ASSERT_NE(hub->ChestGem(), nullptr);
    EXPECT_EQ(hub->ChestCoin()->rewardType, game::RewardType::Coin);
    EXPECT_EQ(hub->ChestGem()->rewardType, game::RewardType::Gem);
    ASSERT_NE(hub->LuckyWheel(), nullptr);
    // Nothing stands inside the wheel's reach, so walking up to it opens only its own popup.
    const glm::vec3 wheel = hub->LuckyWheel()->GetTransform().GetPosition();
    for (engine::GameObject* other :
         {&hub->NPCUpgradeWeapon()->GetGameObject(), engine.FindObjectByName("Anvil"),
          &hub->ChestCoin()->GetGameObject(), &hub->ChestGem()->GetGameObject()})
        EXPECT_GT(glm::distance(other->GetTransform().GetPosition(), wheel), 5.0f) << other->GetName();
}

TEST_F(HubStationsOnce, SendingToTheSmithOpensItsShopOnceAtTheForge) {
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Hub()->NPCUpgradeWeapon()));
    EXPECT_FALSE(gm->playerCanMove);
    // The shop does not have to be open when SendTo returns, unlike the wheel's popup. The loop
    // stops at the first frame that has it and gives up after 900, so a shop that never opens
    // fails the next check instead of hanging.
    for (int i = 0; i < 900 && !game::PopupWeaponShop::Instance(); ++i) engine.Step(kFrame);
    ASSERT_NE(game::PopupWeaponShop::Instance(), nullptr);
    EXPECT_FALSE(Shown(UiPanelType::PopupArmorShop));
    const glm::vec3 spot = Hub()->NPCUpgradeWeapon()->PositionTeleport()->GetTransform().GetPosition();
    // Multiplying by (1, 0, 1) clears the height, so only the distance across the floor counts and
    // the avatar's standing height does not matter.
    EXPECT_LT(glm::distance(AvatarAt() * glm::vec3(1, 0, 1), spot * glm::vec3(1, 0, 1)), 0.1f);
    EXPECT_EQ(ui.Tap("BtnBack"), engine::UiQueryStatus::Ok);
    Seconds(0.5);
    EXPECT_FALSE(Shown(UiPanelType::PopupWeaponShop));
    EXPECT_TRUE(gm->playerCanMove);
}

TEST_F(HubStationsOnce, SendingToAChestShowsItsOwnOpenButtonOnce) {
    auto* seen = engine.CreateGameObject("seen")->AddComponent<ChestButtons>();
    // Must be subscribed before the first SendTo, or that showing would be missed.
    evm->OnShowChestButton.Add(seen, &ChestButtons::On);
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Hub()->ChestGem()));
    Seconds(0.2);
    // The gem chest reports kind 2 and the coin chest kind 0. The list is not cleared between
    // visits, so the later check for 2 then 0 also proves that the gem button did not show again.
    EXPECT_EQ(seen->shown, std::vector<int>{2});
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Hub()->ChestCoin()));
    Seconds(0.2);
    EXPECT_EQ(seen->shown, (std::vector<int>{2, 0}));
}

TEST_F(HubStationsOnce, SendingToTheWheelOpensItsPopupOnceThoughTheTeleportEntersItsTrigger) {
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Hub()->LuckyWheel()));
    // Checked without any step in between: SendTo itself opens the popup, before the trigger can
    // report the avatar.
    EXPECT_NE(game::PopupLuckSpin::Instance(), nullptr);
    game::GUIManager::Instance()->CloseAllPopup();
    // Gives the trigger time to report the teleport. With the popup closed first, a second opening
    // would be visible here.
    Seconds(0.2);
    EXPECT_FALSE(Shown(UiPanelType::PopupLuckSpin)) << "the teleport's own entry is swallowed";
}

}  // namespace
}  // namespace wheel3dtest

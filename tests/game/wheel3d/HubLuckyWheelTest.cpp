/*
 * Drives the hub's lucky wheel through a running hub scene: the avatar enters its trigger or is
 * sent there, the popup opens, a spin turns the wheel, and the prize reaches the player's data and
 * the stored save. Time moves only when a test steps it, so the waits are chosen to land before or
 * after a known moment of the ad, the turn or the celebration. Refreshes that hang on the
 * one-second tick are forced by dispatching that signal by hand. The tests also check what the
 * wheel takes away from the avatar while its popup is open and gives back afterwards.
 */
#include <gtest/gtest.h>

#include "../hub/HubFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/DateTime.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/Chest.h"
#include "game/hub/LuckyWheel.h"
#include "game/hub/PopupLuckSpin.h"
#include "game/hub/PopupLuckyWheel.h"
#include "sdk/mediation/MediationSandbox.h"

namespace wheel3dtest {
namespace {

using game::CameraManager;
using game::LuckyWheel;
using game::PopupLuckSpin;
using game::UiPanelType;

class HubWheel : public hubtest::HubFixture {
protected:
    void SetUp() override { Start(); }
    LuckyWheel* Wheel() { return game::SafeHouseCtrl::Instance()->LuckyWheel(); }
    engine::Collider* AvatarCollider() { return Avatar()->GetComponent<engine::CharacterController>(); }
    std::string Text(const std::string& name) { return ui.ReadText(name).value_or("<none>"); }
    // Looks at the label's state in the hierarchy, so names also count as hidden when only a
    // parent object was switched off.
    bool NamesShown() {
        auto* label = Avatar()->nameText.Get();
        return label && label->GetGameObject().ActiveInHierarchy();
    }
    // Searches the calls recorded by the sandbox for the placement name, so it also finds an ad
    // that has already closed.
    bool AdShown(const std::string& placement) {
        for (auto& call : sdk::MediationSandbox::Of(engine).Calls().Calls())
            if (call.detail.find(placement) != std::string::npos) return true;
        return false;
    }
    // Parses what was written to the engine's preferences rather than reading gm->data, so a test
    // can tell a saved change from one that exists only in memory.
    std::optional<game::GameData> Stored() {
        return game::Database::Deserialize(engine.Prefs().GetString(game::Database::Key), 0);
    }
    // The prize of the slice picked by the hub wheel's latest spin. The flat popup has its own
    // items and its own landed slice.
    int LandedValue() { return Wheel()->wheelItems[Wheel()->LandedSlice()]->GetValue(); }
    // Counts a signal's dispatches.
    struct Counter : engine::Component {
        int n = 0;
        void Hit() { ++n; }
    };
    // Subscribes from this moment on, so it has to be called before the spin it is meant to count.
    Counter* CountStarts() {
        auto* c = engine.CreateGameObject("counter")->AddComponent<Counter>();
        evm->OnStartSpin.Add(c, &Counter::Hit);
        return c;
    }
};

TEST_F(HubWheel, WalkingInOpensThePopupOnceWithTheWheelCameraAndHoldsTheAvatar) {
    LuckyWheel* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(NamesShown());
    Avatar()->Teleport(wheel->PositionTeleport()->GetTransform());
    // The short step lets the trigger notice the avatar; the teleport alone opens nothing yet.
    Seconds(0.1);
    ASSERT_NE(PopupLuckSpin::Instance(), nullptr);
    EXPECT_TRUE(Shown(UiPanelType::PopupLuckSpin));
    EXPECT_FALSE(Shown(UiPanelType::PopupLuckyWheel));
    EXPECT_FALSE(gm->playerCanMove);
    EXPECT_FALSE(NamesShown());
    EXPECT_FALSE(wheel->iconLocation->ActiveSelf());
    EXPECT_EQ(CameraManager::GetCurrentCamera(), CameraManager::Existing()->luckySpinCam.Get());

    // Inside the half-second window a second entry opens nothing; after it, one does.
    game::GUIManager::Instance()->CloseAllPopup();
    // About 0.1 seconds have passed since the first entry. The further half second below brings it
    // to about 0.6, just past the window.
    wheel->OnPlayerTrigger(AvatarCollider());
    EXPECT_FALSE(Shown(UiPanelType::PopupLuckSpin));
    Seconds(0.5);
    // The entry works without a collider too, so a test can raise it directly.
    wheel->OnPlayerTrigger(nullptr);
    EXPECT_TRUE(Shown(UiPanelType::PopupLuckSpin));
}

TEST_F(HubWheel, AFreeSpinTurnsTheHubWheelPaysThenStampsAndCountsDown) {
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Wheel()));
    auto* p = PopupLuckSpin::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text("BtnSpin/Text"), "Spin");
    Counter* starts = CountStarts();
    // Read before the tap, so the check after the turn sees exactly one prize added.
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("BtnSpin"), engine::UiQueryStatus::Ok);
    p->FreeSpin();  // a second press while turning is ignored
    EXPECT_EQ(starts->n, 1);
    EXPECT_TRUE(Wheel()->Spinning());
    EXPECT_FALSE(p->backButton->GetGameObject().ActiveInHierarchy());
    Seconds(2.5);
    EXPECT_TRUE(gm->data.user.lastFreeSpinTime.IsMinValue()) << "stamped only once the prize is paid";
    // A tick in the middle of the turn refreshes the popup. The free spin is not stamped yet and
    // would still count as ready, so the button must stay locked because of the turn itself.
    evm->OnEverySecondTick.Dispatch();
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::NotInteractable);
    // Together with the first wait this makes 5.1 seconds, just past the end of the turn.
    Seconds(2.6);
    EXPECT_FALSE(p->IsSpinning());
    EXPECT_EQ(gm->data.user.gem, gems + LandedValue());
    // The prize and the stamp must both be in the save. With only the prize stored, a restart
    // would offer the free spin again.
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, gems + LandedValue());
    EXPECT_FALSE(stored->user.lastFreeSpinTime.IsMinValue());
    EXPECT_TRUE(p->backButton->GetGameObject().ActiveInHierarchy());
    int interval = game::ConfigManager::Instance()->gameCfg.extraFeatureConfig.freeSpinInterval;
    // The stamp was set within the last wait, so the whole interval is still to run.
    EXPECT_EQ(PopupLuckSpin::GetRemainTime(), interval);
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::NotInteractable);
    EXPECT_NE(Text("BtnSpin/Text"), "Spin");
}

TEST_F(HubWheel, AnAdSpinKeepsTheReadyFreeSpinAndItsStamp) {
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Wheel()));
    auto* p = PopupLuckSpin::Instance();
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("BtnSpinAds"), engine::UiQueryStatus::Ok);
    Seconds(4.0);  // the sandbox's ad, then the turn
    // The ad delays the start: a free spin is over after 5.1 seconds, but here the wheel is still
    // turning at 4.0 and is checked again at 7.0.
    EXPECT_TRUE(p->IsSpinning());
    Seconds(3.0);
    EXPECT_FALSE(p->IsSpinning());
    EXPECT_EQ(gm->data.user.gem, gems + LandedValue());
    // An ad spin leaves the stamp at its minimum, which is why the free button still reads Spin
    // and can be pressed.
    EXPECT_TRUE(gm->data.user.lastFreeSpinTime.IsMinValue());
    EXPECT_EQ(Text("BtnSpin/Text"), "Spin");
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::Ok);
}

TEST_F(HubWheel, TheFlatWheelsSpinNeitherTurnsNorPaysTheHubWheel) {
    auto* flat = game::PopupLuckyWheel::Show();
    ASSERT_NE(flat, nullptr);
    int gems = gm->data.user.gem;
    flat->FreeSpin();
    EXPECT_FALSE(Wheel()->Spinning());
    Seconds(5.2);
    // If the hub wheel reacted to this spin as well, its own prize would be added on top and the
    // sum would not match.
    EXPECT_EQ(gm->data.user.gem, gems + flat->wheelItems[flat->LandedSlice()]->GetValue()) << "paid once";
}

TEST_F(HubWheel, TheGiftUnlocksTheWheelsPetAndCelebrates) {
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(Wheel()));
    // Set before the spin, because the gift and the slice to land on are already decided when
    // FreeSpin returns.
    Wheel()->giftRate = 100;
    PopupLuckSpin::Instance()->FreeSpin();
    ASSERT_GE(Wheel()->GiftRewardIndex(), 0);
    EXPECT_EQ(Wheel()->LandedSlice(), Wheel()->GiftRewardIndex());
    Seconds(5.1);
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{5});
    EXPECT_EQ(engine.GetTimeScale(), 0.0f);
    // Time scale is still 0 when this wait begins and is 1 after it, so the celebration's end
    // cannot depend on scaled time.
    Seconds(3.7);
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    // The pet owned, the next spin deals no gift.
    PopupLuckSpin::Instance()->SpinAds();
    Seconds(4.0);
    // The gift rate is still 100, so the missing gift, shown as -1, comes from owning the pet and
    // not from chance.
    EXPECT_EQ(Wheel()->GiftRewardIndex(), -1);
}

TEST_F(HubWheel, BackShowsTheExitAdAndGivesTheHubBackToTheAvatar) {
    // Goes in through the trigger and not through SendTo, so the avatar is held in the way that
    // Back must undo.
    Avatar()->Teleport(Wheel()->PositionTeleport()->GetTransform());
    Seconds(0.1);
    ASSERT_NE(PopupLuckSpin::Instance(), nullptr);
    gm->data.user.lastShowAds = engine::DateTime::MinValue();  // the interstitial's cooldown is over
    EXPECT_EQ(ui.Tap("BtnBack"), engine::UiQueryStatus::Ok);
    Seconds(0.2);
    EXPECT_EQ(PopupLuckSpin::Instance(), nullptr);
    EXPECT_TRUE(AdShown("ExitLuckyWheel"));
    EXPECT_TRUE(gm->playerCanMove);
    EXPECT_TRUE(NamesShown());
    EXPECT_EQ(CameraManager::GetCurrentCamera(), CameraManager::Existing()->GetPlayerCamera());
}

TEST_F(HubWheel, TheMarkerShowsWhileAFreeSpinIsReadyAndTheAvatarMayMove) {
    LuckyWheel* wheel = Wheel();
    // The marker changes on the one-second tick, so a dispatch follows each change of state below
    // before it is checked.
    evm->OnEverySecondTick.Dispatch();
    EXPECT_TRUE(wheel->iconLocation->ActiveSelf());
    int interval = game::ConfigManager::Instance()->gameCfg.extraFeatureConfig.freeSpinInterval;
    // Places the last free spin 10 seconds short of a full interval ago, which leaves 10 seconds
    // to wait.
    gm->data.user.lastFreeSpinTime = engine.Clock().Now().AddSeconds(-interval + 10);
    evm->OnEverySecondTick.Dispatch();
    EXPECT_FALSE(wheel->iconLocation->ActiveSelf());
    // At exactly no time left the marker already shows, while the popup's button still waits.
    gm->data.user.lastFreeSpinTime = engine.Clock().Now().AddSeconds(-interval);
    ASSERT_EQ(PopupLuckSpin::GetRemainTime(), 0);
    evm->OnEverySecondTick.Dispatch();
    EXPECT_TRUE(wheel->iconLocation->ActiveSelf());
    // Opens the popup, which holds the avatar. The marker then has to hide on the next tick
    // although the free spin still counts as ready for it.
    wheel->OnPlayerTrigger(nullptr);
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::NotInteractable);
    evm->OnEverySecondTick.Dispatch();
    EXPECT_FALSE(wheel->iconLocation->ActiveSelf()) << "hidden while the avatar is held";
}

}  // namespace
}  // namespace wheel3dtest

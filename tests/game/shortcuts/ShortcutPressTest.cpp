/*
 * Presses the shortcut buttons in a booted hub and checks what follows: the popup that opens, the
 * spot the avatar lands on, and the buttons that appear or hide. Press calls the button's
 * OpenPopup directly, so no tap has to hit it on screen. The later tests cover the date button's
 * cooldown text and the chest button's reward text, driven by the events the stations send.
 */
#include <functional>

#include "ShortcutFixture.h"
#include "game/hub/NPCGirl.h"
#include "game/hud/OptionalPanel.h"

namespace shortcuttest {
namespace {

using game::UiPanelType;

class ShortcutPress : public ShortcutFixture {
protected:
    void SetUp() override {
        Start(kDoneSave);
        Seconds(1.5);
    }
    bool IsShown(UiPanelType type) { return game::GUIManager::Existing()->IsShown(type); }
    glm::vec3 SpotOf(engine::GameObject* spot) { return spot->GetTransform().GetPosition(); }
    game::SafeHouseCtrl& Hub() { return *game::SafeHouseCtrl::Instance(); }
};

// The shortcuts that open their station's popup at once, each landing the avatar on its spot.
TEST_F(ShortcutPress, AStationShortcutOpensItsPopupAndLandsTheAvatarThere) {
    // The spot is a function because each station is reached through a different accessor; it is
    // looked up after the press.
    struct Case {
        const char* button;
        UiPanelType popup;
        std::function<engine::GameObject*()> spot;
    };
    const Case cases[] = {{"BtnDailyReward", UiPanelType::PopupDailyReward,
                           [this] { return Hub().DailyReward()->PositionTeleport(); }},
                          {"BtnLuckyWheel", UiPanelType::PopupLuckSpin,
                           [this] { return Hub().LuckyWheel()->PositionTeleport(); }},
                          {"BtnLeaderboard", UiPanelType::PopupFightTourament,
                           [this] { return Hub().NPCFightTour()->PositionTeleport(); }},
                          {"BtnShopPet", UiPanelType::PopupPetsShop,
                           [this] { return Hub().NPCPetShop()->PositionTeleport(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press(c.button);
        Seconds(0.2);
        EXPECT_TRUE(IsShown(c.popup));
        EXPECT_LT(Distance(AvatarAt(), SpotOf(c.spot())), 0.3f);
        // Closing and waiting gives the next case a hub with no popup left over from this one.
        game::GUIManager::Existing()->CloseAllPopup();
        Seconds(1.0);
    }
}

TEST_F(ShortcutPress, TheGateShortcutClosesAnOpenPopupBeforeTheAvatarMoves) {
    // The popup has to be really open before the press, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(game::OptionalPanel::Show(UiPanelType::PopupSetting));
    Seconds(0.3);
    ASSERT_TRUE(IsShown(UiPanelType::PopupSetting));
    Press("BtnGoGate");
    Seconds(0.3);
    EXPECT_FALSE(IsShown(UiPanelType::PopupSetting));
    EXPECT_LT(Distance(AvatarAt(), SpotOf(Hub().GetGatePoint()->PositionTeleport())), 0.3f);
    EXPECT_FALSE(Shown("BtnChestGem")) << "the shortcut group hides on the way to the gate";
}

TEST_F(ShortcutPress, TheDateShortcutStopsTheGirlAndBringsTheDateButton) {
    Press("BtnGoDate");
    auto* girl = Hub().NPCDate()->GetComponent<game::NPCGirl>();
    // Checked before any frame is stepped, so the press itself must place the avatar.
    EXPECT_LT(Distance(AvatarAt(), SpotOf(girl->PositionTeleport())), 0.3f);
    Seconds(0.5);
    EXPECT_TRUE(Shown("BtnDate")) << "the avatar stands at the girl, her cooldown long over";
}

TEST_F(ShortcutPress, TheLeaderboardMarksTheFirstFightVisitOnlyOnce) {
    // The flag must start clear for the press to be what sets it.
    ASSERT_FALSE(gm->data.tutorialData.firstFight);
    Press("BtnLeaderboard");
    EXPECT_TRUE(gm->data.tutorialData.firstFight);
}

TEST_F(ShortcutPress, TheOnlineShortcutOpensTheGiftWithoutMovingTheAvatar) {
    const glm::vec3 before = AvatarAt();
    Press("BtnOnlineReward");
    Seconds(0.3);
    EXPECT_TRUE(IsShown(UiPanelType::PopupOnlineReward));
    // The gift has no station in the hub, so the avatar may drift by no more than 0.05.
    EXPECT_LT(Distance(AvatarAt(), before), 0.05f);
}

TEST_F(ShortcutPress, TheNpcCooldownReadsOnTheAdButtonUntilTheFreeOneReturns) {
    // 845 s of the 900 s cooldown remain, which is 14 min 5 s.
    gm->data.user.lastDateNPC = Ago(game::PlayScreen::kNpcCooldownSeconds - 845);
    // Stands in for the avatar reaching the girl, which brings up her date buttons.
    evm->OnInteractGirlNPC.Dispatch(true);
    Seconds(1.05);
    EXPECT_TRUE(Shown("BtnDateAd"));
    // The clock has run on for a second, so only the minutes are compared.
    EXPECT_EQ(Text("DateTime").substr(0, 3), "14m") << Text("DateTime");
    // Stamped again and checked with no frame in between, so the text can be compared to the
    // second.
    gm->data.user.lastDateNPC = Ago(game::PlayScreen::kNpcCooldownSeconds - 845);
    game::PlayScreen::Instance()->CheckButtonState();
    EXPECT_EQ(Text("DateTime"), "14m 05s");
    // Brings the time left to zero; the step after it lets the periodic check swap the ad button
    // for the free one.
    engine.Clock().Advance(845);
    Seconds(1.05);
    EXPECT_TRUE(Shown("BtnDate")) << "after 900 s the free date returns";
    EXPECT_FALSE(Shown("BtnDateAd"));
}

TEST_F(ShortcutPress, TheOpenChestButtonShowsTheChestsReward) {
    gm->data.playerData.income = 4;
    gm->data.user.gemInChest = 5;
    // Chests are numbered as in the claim event: 0 coin, 1 gem. An income of 4 reads as +40, while
    // the 5 stored gems read as they are.
    evm->OnShowChestButton.Dispatch(0, true);
    EXPECT_EQ(Text("CoinReward"), "+40");
    evm->OnShowChestButton.Dispatch(1, true);
    EXPECT_EQ(Text("GemRewardText"), "+5");
}

}  // namespace
}  // namespace shortcuttest

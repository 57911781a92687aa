/*
 * Shows toasts and popups in the booted stage HUD and checks what they display, what they pay and
 * when they close. A test opens a panel with its static Show, moves time with Seconds or taps a
 * button, then asks GUIManager or the popup's Instance whether it is still up. The fixture stops
 * the fight before each test begins.
 */
#include "HudFixture.h"
#include "game/core/ui/GUIManager.h"
#include "game/hud/PopupNoInternet.h"
#include "game/hud/PopupNotification.h"
#include "game/hud/PopupWelcomeBack.h"
#include "game/hud/TemplatePopup.h"

namespace hudtest {
namespace {

class Toasts : public HudFixture {
protected:
    void SetUp() override {
        Start();
        StopTheFight();
    }
    bool Open(game::UiPanelType type) { return game::GUIManager::Instance()->IsShown(type); }
};

TEST_F(Toasts, AToastShownAgainKeepsItsPanelTakesTheNewTextAndClosesOnceAfterItsFullTime) {
    // The first showing would close at 3 s. Showing it again at 2 s restarts the full time, so it
    // is open at 4 s and gone at 5.1 s.
    auto* first = game::PopupNotification::Show("first", 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text("TxtMessage"), "first");
    Seconds(2);
    auto* again = game::PopupNotification::Show("second", 3);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Text("TxtMessage"), "second");
    Seconds(2);  // past the first showing's close
    EXPECT_TRUE(Open(game::UiPanelType::PopupNotification)) << "the earlier close was dropped";
    Seconds(1.1);
    EXPECT_FALSE(Open(game::UiPanelType::PopupNotification));
    EXPECT_TRUE(game::GUIManager::Instance()->ShowingPopups().empty());
}

TEST_F(Toasts, AToastWaitsWhileTheGameIsFrozen) {
    // Five seconds at scale 0 use up none of the toast's time: once the scale is back it is open
    // at 2.9 s and closed at 3.1 s.
    engine.SetTimeScale(0);
    game::PopupNoInternet::Show();
    Seconds(5);
    EXPECT_TRUE(Open(game::UiPanelType::PopupNoInternet));
    engine.SetTimeScale(1);
    Seconds(2.9);
    EXPECT_TRUE(Open(game::UiPanelType::PopupNoInternet));
    Seconds(0.2);
    EXPECT_FALSE(Open(game::UiPanelType::PopupNoInternet));
}

TEST_F(Toasts, TheWelcomeBackClaimsPayTheChestFromTheSaveNotFromItsLabel) {
    struct Case {
        // The bonus button pays three times the chest, 1500 * 3 = 4500. An empty chest pays
        // nothing, yet the popup still closes.
        const char* button;
        double chest, paid;
    } cases[] = {{"BtnClaim", 1500, 1500}, {"BtnBonusClaim", 1500, 4500}, {"BtnClaim", 0, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.button);
        gm->data.user.moneyInChest = c.chest;
        game::PopupWelcomeBack::Show();
        // Whatever the label says, the claim is what the chest holds.
        game::PopupWelcomeBack::Instance()->income->SetText("999K");
        const double before = gm->data.user.money;
        EXPECT_EQ(ui.Tap(c.button), engine::UiQueryStatus::Ok);
        EXPECT_EQ(gm->data.user.moneyInChest, 0);
        EXPECT_EQ(Stored()->user.moneyInChest, 0) << "saved";
        EXPECT_EQ(game::PopupWelcomeBack::Instance(), nullptr) << "closed";
        Seconds(2);
        EXPECT_EQ(gm->data.user.money, before + c.paid);
    }
}

TEST_F(Toasts, TheTemplatePopupsOpenAndCloseByTheirButton) {
    game::PopupTeaBreak::Show();
    game::PopupWellDone::Show();
    EXPECT_EQ(game::GUIManager::Instance()->ShowingPopups().size(), 2u);
    // Both popups are open, and one tap closes only the one shown last.
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(game::PopupWellDone::Instance(), nullptr);
    EXPECT_NE(game::PopupTeaBreak::Instance(), nullptr);
}

}  // namespace
}  // namespace hudtest

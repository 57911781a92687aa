/*
 * Checks how hub stations open their panels, whether reached by walking in, by a shortcut or by a
 * direct trigger call. A station that has just reacted keeps a short window open during which
 * further triggers are ignored, so the tests step past it before expecting another reaction.
 * Stations that hold the avatar clear gm->playerCanMove, and that flag is checked together with
 * the panel.
 */
#include "HubFixture.h"
#include "content/ui/PanelTemplateRegistry.h"

namespace hubtest {
namespace {

using game::UiPanelType;

class HubStations : public HubFixture {
protected:
    // Walks the avatar from the room's centre line straight into the station.
    void WalkInto(game::HubStation& station) {
        // Starts 3.5 units before the station on the z axis and pushes the stick towards it for a
        // second. The 0.1 second pause lets frames run with the avatar outside, so that the walk
        // itself makes the entry.
        const glm::vec3 to = station.GetTransform().GetPosition();
        Avatar()->Teleport(Spot(to + glm::vec3(0, 0, -3.5f)));
        Seconds(0.1);
        Stick({0, 1}, 1.0);
    }
    engine::Transform& Spot(glm::vec3 at) {
        engine::GameObject* go = engine.CreateGameObject("Spot");
        go->GetTransform().SetPosition(at);
        return go->GetTransform();
    }
};

TEST_F(HubStations, AShortcutOpensItsStationOnceThoughItsTeleportEntersTheTrigger) {
    Start();
    auto* hub = game::SafeHouseCtrl::Instance();
    ASSERT_NE(hub, nullptr);
    // The shortcut opens the panel and moves the avatar to the teleport spot in the same call; no
    // frame has been stepped before the checks.
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(hub->DailyReward()));
    EXPECT_TRUE(Shown(UiPanelType::PopupDailyReward));
    EXPECT_FALSE(gm->playerCanMove);
    const glm::vec3 spot = hub->DailyReward()->PositionTeleport()->GetTransform().GetPosition();
    EXPECT_LT(glm::distance(AvatarAt(), spot), 0.05f);
    game::GUIManager::Instance()->CloseAllPopup();
    // The frames stepped here let the trigger report the teleported avatar. At 0.2 seconds the
    // window is still open, so the panel must stay closed; at 0.6 seconds the window has ended.
    Seconds(0.2);
    EXPECT_FALSE(Shown(UiPanelType::PopupDailyReward)) << "the teleport's own entry is swallowed";
    EXPECT_TRUE(hub->DailyReward()->WindowOpen());
    Seconds(0.4);
    EXPECT_FALSE(hub->DailyReward()->WindowOpen()) << "the window closes after half a second";
}

TEST_F(HubStations, EachEntryOpensThePanelOnceAndAWindowedStationHoldsTheAvatar) {
    struct Case {
        const char* station;
        UiPanelType panel;
        bool holds;
    };
    for (Case c : {Case{"MailBox", UiPanelType::PopupDailyReward, true},
                   Case{"NPCFightTour", UiPanelType::PopupFightTourament, true},
                   Case{"NPCPetShop", UiPanelType::PopupPetsShop, true},
                   Case{"NPCSKillShop", UiPanelType::PopupSkillSort, false},
                   Case{"NPCAchievment", UiPanelType::PopupAchievement, false},
                   Case{"NPCSlapTour", UiPanelType::PopupSlapTourament, false}}) {
        SCOPED_TRACE(c.station);
        if (!gm) Start();
        game::HubStation* station = Station(c.station);
        ASSERT_NE(station, nullptr);
        WalkInto(*station);
        EXPECT_TRUE(Shown(c.panel));
        EXPECT_EQ(gm->playerCanMove, !c.holds);
        game::GUIManager::Instance()->CloseAllPopup();
        // Gives the avatar its movement back for the next case, which has to walk. The 0.6 seconds
        // that follow outlast the window, so the previous entry can't swallow the next one.
        gm->playerCanMove = true;
        Seconds(0.6);
    }
}

TEST_F(HubStations, TheTournamentHostPullsTheAvatarHalfwayToItself) {
    Start();
    game::HubStation* host = Station("NPCFightTour");
    const glm::vec3 at = host->GetTransform().GetPosition();
    Avatar()->Teleport(Spot(at + glm::vec3(0, 0, -3)));
    Seconds(0.1);
    host->OnPlayerTrigger(Avatar()->GetComponent<engine::CharacterController>());
    // The avatar starts 3 units away, so halfway leaves 1.5. If the second call pulled again, the
    // distance would drop to 0.75.
    EXPECT_NEAR(glm::distance(AvatarAt(), at), 1.5f, 0.05f);
    host->OnPlayerTrigger(Avatar()->GetComponent<engine::CharacterController>());
    EXPECT_NEAR(glm::distance(AvatarAt(), at), 1.5f, 0.05f) << "a second call inside the window does nothing";
}

TEST_F(HubStations, AStandInPanelLetsTheAvatarWalkAgainWhenClosed) {
    Start();
    // A holding station in front of whichever panel is still only a stand-in.
    const content::PanelTemplateRegistry registry = content::PanelTemplateRegistry::Default();
    UiPanelType standIn = UiPanelType::None;
    for (UiPanelType t : registry.Types())
        if (standIn == UiPanelType::None && registry.IsStandIn(t)) standIn = t;
    // The skip leaves the test at once, so the code below can rely on standIn naming a real panel.
    if (standIn == UiPanelType::None) GTEST_SKIP() << "every panel is built";
    engine::GameObject* go = engine.CreateGameObject("StandInStation");
    go->GetTransform().SetPosition({0, 0, -12});
    auto* station = go->AddComponent<game::HubStation>();
    station->panel = standIn;
    station->freezesAvatar = true;
    // The teleport spot lies 2 units from the station itself, and SendTo needs no walk to get
    // there.
    station->_posTeleport = engine::Ref<engine::GameObject>(&Spot({0, 0, -10}).GetGameObject());
    ASSERT_TRUE(game::SafeHouseCtrl::SendTo(station));
    EXPECT_TRUE(Shown(standIn));
    EXPECT_FALSE(gm->playerCanMove);
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    Seconds(0.5);
    EXPECT_FALSE(Shown(standIn));
    EXPECT_TRUE(gm->playerCanMove);
}

}  // namespace
}  // namespace hubtest

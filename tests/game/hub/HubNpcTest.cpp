/*
 * Checks the people of the hub: duel challengers, wandering walkers and the girl who follows the
 * avatar. Most tests boot through the fixture, change the game manager's data and call ReloadHub,
 * because spawning and the heart rule are exercised by loading the scene. Challengers are found by
 * slot, and the avatar is teleported near them to set off their reactions. Two tests need no hub
 * and build a bare engine instead.
 */
#include <set>

#include "HubFixture.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/utils/Utils.h"
#include "game/hub/NPCGirl.h"
#include "game/hub/NPCNormal.h"
#include "game/hub/PvPNPC.h"
#include "game/hub/PvPNPCManager.h"

namespace hubtest {
namespace {

// Records the argument of each near event in order, so a test can check both the values and that
// no event came twice. It is a component because the event is subscribed with an object and a
// member function.
struct NearCounter : engine::Component {
    std::vector<bool> calls;
    void Near(bool near) { calls.push_back(near); }
};

class HubNpcs : public HubFixture {
protected:
    game::PvPNPCManager* Manager() {
        engine::GameObject* go = engine.FindObjectByName("PvPNPCManager");
        return go ? go->GetComponent<game::PvPNPCManager>() : nullptr;
    }
    // Matches on the challenger's own index rather than its place in the list, and skips
    // references that no longer hold an object. Gives null when the slot has no challenger.
    game::PvPNPC* Challenger(int slot) {
        for (auto& c : Manager()->Spawned())
            if (c && c->index == slot) return c.Get();
        return nullptr;
    }
    // Needs evm, so call it after Start. Only events dispatched after this call are recorded.
    NearCounter* Listen() {
        auto* counter = engine.CreateGameObject("Counter")->AddComponent<NearCounter>();
        evm->OnInteractPvPNPC.Add(counter, &NearCounter::Near);
        return counter;
    }
    // Teleport takes a transform rather than a point, so a throwaway object carries the position.
    void Place(glm::vec3 at) {
        engine::GameObject* spot = engine.CreateGameObject("Spot");
        spot->GetTransform().SetPosition(at);
        Avatar()->Teleport(spot->GetTransform());
    }
    void ReloadHub() {
        // Ready() is already true in the old scene, so it can't show by itself that the reload is
        // done. The wait also requires this reference to the old avatar to go empty, which means
        // the old scene has been torn down.
        engine::Ref<game::PlayerController> before(Avatar());
        game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Gameplay,
                                                    [] { game::PlayScreen::Show(); });
        // Waits at most 1800 frames, 30 seconds at 60 frames a second; the assertion after the
        // loop reports a reload that didn't finish.
        for (int i = 0; i < 1800 && !(!before && Ready()); ++i) engine.Step(kFrame);
        ASSERT_TRUE(Ready());
        Seconds(0.2);
    }
};

TEST(PvPInforDraw, ARangeExcludesItsEndAndAnEmptyOneGivesItsStart) {
    engine::Engine e;
    std::set<int> seen;
    // With 200 draws from two possible values, missing one of them by chance is practically
    // impossible, while a single 3 would fail the comparison.
    for (int i = 0; i < 200; ++i) seen.insert(game::PvPInfor::Draw({1, 3}));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    EXPECT_EQ(game::PvPInfor::Draw({4, 4}), 4);
    // A reversed range counts as empty too: {5, 2} gives its start, 5.
    EXPECT_EQ(game::PvPInfor::Draw({5, 2}), 5);
}

TEST_F(HubNpcs, EachSlotGetsADistinctNameAndItsStatsFromTheCurves) {
    Start();
    ASSERT_EQ(Manager()->Spawned().size(), 3u);
    std::set<std::string> names;
    auto* cfg = game::ConfigManager::Instance();
    for (auto& ref : Manager()->Spawned()) {
        game::PvPNPC* npc = ref.Get();
        names.insert(npc->nameText->text);
        EXPECT_EQ(npc->lvText->text, "LEVEL " + std::to_string(npc->currentPowerLv));
        const int p = npc->currentPowerLv;
        // Recomputes the stats from the config: level bonus times the player curve at the power
        // level times the gear's multiplier. Gear levels count from 1 and the tables from 0, so
        // armor level 3 reads equimentInfors[2].
        const double bonus = game::GameManager::GetLevelBonus(p);
        const double health =
            bonus * cfg->pramConfig.playerHeathParamConfig.PlayerCurve(p) *
            static_cast<double>(cfg->armor.equimentInfors[npc->currentArmorLv - 1].multiplierA);
        const double dmg =
            bonus * cfg->pramConfig.playerDmgParamConfig.PlayerCurve(p) *
            static_cast<double>(cfg->weapon.equimentInfors[npc->currentWeaponLv - 1].multiplierA);
        EXPECT_DOUBLE_EQ(npc->Health(), health);
        EXPECT_DOUBLE_EQ(npc->Damage(), dmg);
        EXPECT_GT(health, 0);
    }
    // The set drops duplicates, so a size of 3 proves that the three names differ.
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(HubNpcs, WalkingUpToAChallengerOffersTheDuelAndWritesTheFightContext) {
    Start();
    NearCounter* near = Listen();
    game::PvPNPC* npc = Challenger(1);
    const glm::vec3 at = npc->GetTransform().GetPosition();
    // At 1.4 units the duel is offered, while the emoji test stands 3 units away and gets no near
    // event. The limit lies between the two.
    Place(at + glm::vec3(1.4f, 0, 0));
    Seconds(2.0 / 60);
    // Comparing the whole list also catches a second event during the two frames.
    ASSERT_EQ(near->calls, std::vector<bool>{true});
    EXPECT_EQ(gm->pvpIndex, 1);
    EXPECT_EQ(gm->pvpCurrentName, npc->nameText->text);
    EXPECT_EQ(gm->pvpCurrentPowerLv, npc->currentPowerLv);
    EXPECT_EQ(gm->pvpCurrentArmorLv, npc->currentArmorLv);
    EXPECT_EQ(gm->pvpCurrentWeaponLv, npc->currentWeaponLv);
    EXPECT_DOUBLE_EQ(gm->pvpCurrentHealth, npc->Health());
    EXPECT_DOUBLE_EQ(gm->pvpCurrentDmg, npc->Damage());
    EXPECT_EQ(gm->petIndex, npc->currentPetIndex);
    EXPECT_EQ(gm->rewardMul, npc->rewardMul);
    // Two places are stored: pvpPos is where the challenger stands and spawn is where the avatar
    // stands.
    EXPECT_LT(glm::distance(gm->pvpPos, at), 0.05f);
    EXPECT_LT(glm::distance(gm->spawn, AvatarAt()), 0.05f);
    // Moving far off must send exactly one more event, this time with false.
    Place({0, 0, -14});
    Seconds(2.0 / 60);
    EXPECT_EQ(near->calls, (std::vector<bool>{true, false}));
}

TEST_F(HubNpcs, FromFartherAChallengerPlaysAnEmojiAndRestsBeforeTheNext) {
    Start();
    NearCounter* near = Listen();
    game::PvPNPC* npc = Challenger(0);
    auto* avatarCollider = Avatar()->GetComponent<engine::CharacterController>();
    Place(npc->GetTransform().GetPosition() + glm::vec3(3, 0, 0));
    Seconds(2.0 / 60);
    // Calling the handler directly ensures the entry has happened, whatever the physics step
    // reported after the teleport.
    npc->OnSenseEnter(*avatarCollider);
    EXPECT_TRUE(near->calls.empty());
    EXPECT_FALSE(npc->nameText->GetGameObject().ActiveSelf());
    // Which effect plays is left open, so one playing effect is enough.
    bool playing = false;
    for (auto& fx : npc->interactEffect) playing = playing || fx->IsPlaying();
    EXPECT_TRUE(playing);
    EXPECT_FALSE(npc->canActive);
    // Two waits follow each other: after timeToDeactive the name label returns, and only after a
    // further timeToRespawn may the challenger react again. The extra 0.1 seconds keeps the check
    // clear of the exact frame.
    Seconds(npc->timeToDeactive + 0.1);
    EXPECT_TRUE(npc->nameText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(npc->canActive) << "still resting";
    Seconds(npc->timeToRespawn);
    EXPECT_TRUE(npc->canActive);
}

TEST_F(HubNpcs, BackFromADuelTheSameChallengerStandsWhereItBeganAndTheOthersAreNew) {
    Start();
    // These fields stand for the state a duel leaves behind. The index picks the slot to restore,
    // and the other values must show up on that challenger instead of newly drawn ones.
    gm->resetSpawn = false;
    gm->pvpIndex = 2;
    gm->pvpPos = {5, 0, -4};
    gm->pvpCurrentName = "Zed";
    gm->pvpCurrentArmorLv = 2;
    gm->pvpCurrentWeaponLv = 3;
    gm->pvpCurrentPowerLv = 7;
    gm->petIndex = 1;
    gm->rewardMul = 4;
    ReloadHub();
    game::PvPNPC* npc = Challenger(2);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->nameText->text, "Zed");
    EXPECT_EQ(npc->lvText->text, "LEVEL 7");
    EXPECT_EQ(npc->currentArmorLv, 2);
    EXPECT_EQ(npc->currentWeaponLv, 3);
    EXPECT_EQ(npc->currentPetIndex, 1);
    EXPECT_EQ(npc->rewardMul, 4);
    EXPECT_LT(glm::distance(npc->GetTransform().GetPosition(), glm::vec3(5, 0, -4)), 0.3f);
    // The index is reset once used, so a later load would not restore the same challenger again.
    EXPECT_EQ(gm->pvpIndex, -1);
    bool playing = false;
    for (auto& fx : npc->interactEffect) playing = playing || fx->IsPlaying();
    EXPECT_TRUE(playing) << "it greets the avatar back";
    EXPECT_EQ(Manager()->Spawned().size(), 3u);
}

TEST_F(HubNpcs, ShortNameListCreatesFewerChallengersAndSaysSo) {
    Start();
    game::Utils::SetNamesList({{"Ann", "Bo"}});
    // Empties the log so that the search below sees only lines written from the reload on.
    engine.GetLog().TakeNew();
    ReloadHub();
    EXPECT_EQ(Manager()->Spawned().size(), 2u);
    bool logged = false;
    for (auto& line : engine.GetLog().TakeNew())
        logged = logged || line.find("PvPNPCManager") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(HubPatrol, FewerThanTwoWaypointsStayIdleWhileTwoWalk) {
    for (int points : {0, 1, 2}) {
        engine::Engine e;
        auto* go = e.CreateGameObject("Walker");
        auto* npc = go->AddComponent<game::NPCNormal>();
        // Idling lasts 1 second and the run 180 frames, 3 seconds, so a walker with two waypoints
        // has had time to set off.
        npc->timeIdle = 1;
        for (int i = 0; i < points; ++i) {
            auto* w = e.CreateGameObject("WayPoint" + std::to_string(i));
            w->GetTransform().SetPosition({3.0f * (i + 1), 0, 0});
            npc->wayPoints.emplace_back(w);
        }
        e.StepFrames(180);
        EXPECT_EQ(npc->IsMoving(), points >= 2) << points << " waypoints";
        // A lone waypoint is still hidden, even though the walker has no route to follow.
        if (points == 1) EXPECT_FALSE(npc->wayPoints[0]->ActiveSelf());
    }
}

TEST_F(HubNpcs, ADayWithoutADateTakesTheHeartsAway) {
    struct Case {
        int64_t hoursAgo;
        int hearts;
    };
    for (Case c : {Case{25, 0}, Case{23, 5}}) {
        SCOPED_TRACE(c.hoursAgo);
        // Both cases share one run, so only the first boots it. The hearts are set back to 5 each
        // time because the first case takes them away.
        if (!gm) Start();
        gm->data.user.heartNum = 5;
        // Dates the last meeting 25 hours (90000 seconds) or 23 hours (82800 seconds) back, one on
        // each side of a day.
        gm->data.user.lastDateNPC =
            engine.Clock().Now().AddSeconds(-3600.0 * static_cast<double>(c.hoursAgo));
        ReloadHub();
        EXPECT_EQ(gm->data.user.heartNum, c.hearts);
    }
}

TEST_F(HubNpcs, ALoverFollowsTheAvatarAndStopsCloseBy) {
    Start();
    gm->data.user.heartNum = game::NPCGirl::kLoverHearts;
    // A meeting dated now keeps the daily rule from removing the hearts that make her a lover.
    gm->data.user.lastDateNPC = engine.Clock().Now();
    ReloadHub();
    Seconds(2);
    engine::GameObject* girl = engine.FindObjectByName("NPCGirl");
    ASSERT_NE(girl, nullptr);
    Seconds(12);
    const float d = glm::distance(girl->GetTransform().GetPosition(), AvatarAt());
    // The upper bound allows 0.6 units beyond the follow distance; the lower one shows that she
    // stops short of the avatar instead of standing on it.
    EXPECT_LE(d, game::NPCGirl::kFollowDistance + 0.6f);
    EXPECT_GT(d, 0.5f);
}

TEST_F(HubNpcs, WalkersLeaveTheirSpotAfterIdling) {
    Start();
    engine::GameObject* walker = engine.FindObjectByName("NPCNormal1");
    ASSERT_NE(walker, nullptr);
    const glm::vec3 from = walker->GetTransform().GetPosition();
    Seconds(8);
    EXPECT_GT(glm::distance(walker->GetTransform().GetPosition(), from), 1.0f);
}

}  // namespace
}  // namespace hubtest

/*
 * Walks the hub's guided first visit from a save with no tutorial flags set. SetUp boots the game
 * itself and stops as soon as the overlay's hole appears, so the first step is still waiting when
 * a test begins. Each step then runs the same way: the hole sits on a button, pressing it removes
 * the hole and moves the avatar, and finishing the station's task brings the hole to the next
 * button. The tests stand in for the stations by sending their events or setting their flag.
 */
#include "ShortcutFixture.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/TutorialPanel.h"
#include "game/hub/Blacksmith.h"

namespace shortcuttest {
namespace {

// With no tutorialData in the save, the chain starts at the gem chest.
constexpr const char* kFirstVisitSave = R"({"user":{"totalLv":3,"name":"Rex","firstRename":true}})";

// The hub on the first visit after the rename: the tutorial holds the avatar from the start.
class HubTutorialChain : public ShortcutFixture {
protected:
    void SetUp() override {
        engine.Clock().SetUtcOffsetMinutes(0);
        engine.Clock().SetLocal(
            engine::DateTime::FromCivil({2026, 12, 29, 10, 0, 0, 0}, engine::DateTimeKind::Local));
        // The save must be in the prefs before Boot, which starts the game that reads it.
        engine.Prefs().SetString("GameData", kFirstVisitSave);
        ASSERT_TRUE(content::Boot(engine).ok);
        // Stops at the first frame with both the hub and the hole, and gives up after 1800 frames.
        // Only the hub is asserted below; the hole is asserted by the tests.
        for (int i = 0; i < 1800 && !(InHub() && Hole()); ++i) engine.Step(kFrame);
        ASSERT_TRUE(InHub());
        gm = game::GameManager::Instance();
        evm = game::EventGlobalManager::Instance();
    }
    bool InHub() {
        engine::Scene* s = engine.GetActiveScene();
        return s && s->GetName() == "Gameplay" && game::PlayScreen::Instance() && Avatar();
    }
    // The overlay's hole, while the overlay shows.
    engine::GameObject* Hole() {
        // Any missing link gives nullptr, so this can be polled while a scene is still loading. A
        // hole that exists but is inactive counts as none.
        auto* gui = game::GUIManager::Existing();
        auto* panel = gui ? gui->tutorialPanel.Get() : nullptr;
        auto* hole = panel ? panel->tutorialHole.Get() : nullptr;
        return hole && hole->ActiveInHierarchy() ? hole : nullptr;
    }
    // Whether the overlay's hole sits on the button, which shows.
    bool HoleAt(const std::string& button) {
        auto* go = engine.FindObjectByName(button);
        auto* hole = Hole();
        if (!go || !hole || !go->ActiveInHierarchy()) return false;
        // World positions are compared, with less than one unit allowed between the two centres.
        return glm::length(hole->GetTransform().GetPosition() - go->GetTransform().GetPosition()) < 1.0f;
    }
    // A template because the stations are of different types and share just PositionTeleport().
    template <class Station>
    glm::vec3 SpotOf(Station* station) {
        return station->PositionTeleport()->GetTransform().GetPosition();
    }
    game::SafeHouseCtrl& Hub() { return *game::SafeHouseCtrl::Instance(); }
};

TEST_F(HubTutorialChain, LeavingTheHubTakesTheOverlayAwayAndTheHubBringsItBack) {
    ASSERT_TRUE(HoleAt("BtnChestGem"));
    game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Date, {});
    // One frame is enough: the overlay must go with the request to leave, before the next scene is
    // known to be active.
    engine.Step(kFrame);
    EXPECT_EQ(Hole(), nullptr) << "no hole over the next scene";
    ASSERT_TRUE(RunUntil([&] { return engine.GetActiveScene()->GetName() == "Date"; }, 30));
    // A further second catches an overlay that would come back late in the other scene.
    Seconds(1);
    EXPECT_EQ(Hole(), nullptr);
    game::LoadingManager::Instance()->LoadScene(game::SceneIndex::Gameplay, {});
    ASSERT_TRUE(RunUntil([&] { return InHub() && Hole(); }, 30));
    // Nothing was claimed before leaving, so the chain resumes at the same step.
    EXPECT_TRUE(HoleAt("BtnChestGem")) << "the step still waits";
}

TEST_F(HubTutorialChain, LeadsFromTheGemChestToTheCoinChestTheWeaponAndTheGate) {
    ASSERT_TRUE(HoleAt("BtnChestGem")) << "step 1 points at the gem chest";
    EXPECT_FALSE(gm->playerCanMove);
    for (const char* later : {"BtnChestCoin", "BtnUpgradeWeapon", "BtnGoGate", "BtnLuckyWheel"})
        EXPECT_FALSE(Shown(later)) << later << " waits for its step";

    Press("BtnChestGem");
    EXPECT_EQ(Hole(), nullptr) << "the press ends the overlay";
    EXPECT_TRUE(gm->playerCanMove);
    EXPECT_LT(Distance(AvatarAt(), SpotOf(Hub().ChestGem())), 0.2f) << "the avatar is at the gem chest";
    Seconds(0.5);
    // Stands in for the claim popup: 1 is the gem chest and sets rewardChestDiamond, 0 further
    // down is the coin chest.
    evm->OnClaimChest.Dispatch(1);
    EXPECT_TRUE(gm->data.tutorialData.rewardChestDiamond);
    Seconds(1.1);
    ASSERT_TRUE(HoleAt("BtnChestCoin")) << "claiming moves on to step 2";
    EXPECT_TRUE(Shown("BtnChestGem")) << "a button once shown stays";

    Press("BtnChestCoin");
    EXPECT_EQ(Hole(), nullptr);
    EXPECT_LT(Distance(AvatarAt(), SpotOf(Hub().ChestCoin())), 0.2f);
    Seconds(0.5);
    evm->OnClaimChest.Dispatch(0);
    Seconds(1.1);
    ASSERT_TRUE(HoleAt("BtnUpgradeWeapon")) << "step 3: the weapon";

    Press("BtnUpgradeWeapon");
    EXPECT_EQ(Hole(), nullptr);
    game::Blacksmith* smith = nullptr;
    // The hub's smiths share one class, so isGirl tells the weapon smith from the other.
    for (auto* s : engine.FindObjectsOfType<game::Blacksmith>())
        if (!s->isGirl) smith = s;
    ASSERT_NE(smith, nullptr);
    EXPECT_TRUE(smith->forced) << "the smith's visit has begun";
    // Unlike the chest steps, the press leaves the avatar held, because the smith's forced visit
    // takes over.
    EXPECT_FALSE(gm->playerCanMove);
    EXPECT_LT(Distance(AvatarAt(), smith->PositionTeleport()->GetTransform().GetPosition()), 0.2f);
    // The shop sets the step's flag with the first upgrade, and asks for the next step.
    gm->data.tutorialData.upgradeWeapon = true;
    // The claim events moved the chain on by themselves; here the check is called by hand, after
    // the flag is set, so that it finds the weapon step done.
    game::PlayScreen::Instance()->CheckTutSafeHouse();
    Seconds(1.1);
    ASSERT_TRUE(HoleAt("BtnGoGate")) << "step 4: the gate";

    Press("BtnGoGate");
    EXPECT_EQ(Hole(), nullptr);
    EXPECT_LT(Distance(AvatarAt(), Hub().GetGatePoint()->PositionTeleport()->GetTransform().GetPosition()),
              0.2f);
}

}  // namespace
}  // namespace shortcuttest

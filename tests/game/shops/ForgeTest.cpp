#include "ShopFixture.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/ui/GUIManager.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/PopupArmorShop.h"
#include "game/hub/PopupWeaponShop.h"

using namespace game;

namespace {

class NotEnoughGem : public TypedPanel<NotEnoughGem, UiPanelType::PopupNotEnoughGem> {};

class Forge : public shoptest::ShopFixture {
protected:
    Blacksmith* Smith(const std::string& name) {
        auto* go = engine.FindObjectByName(name);
        return go ? go->GetComponent<Blacksmith>() : nullptr;
    }
    // Walks into the smith and waits for its shop.
    template <class Shop>
    Shop* OpenShop(const std::string& smith) {
        Visit(smith);
        for (int i = 0; i < 900 && !Shop::Instance(); ++i) engine.Step(1 / 60.f);
        return Shop::Instance();
    }
    engine::VirtualCamera* Current() { return CameraManager::GetCurrentCamera(); }
    // Steps until the sword camera takes over (the third blow); false after 10 s without it.
    bool UntilThirdBlow() {
        for (int i = 0; i < 600; ++i) {
            if (Current() == CameraManager::Existing()->swordCam.Get()) return true;
            engine.Step(1 / 60.f);
        }
        return false;
    }
    double Now() { return engine.GetTime().unscaledTime; }
};

}  // namespace

TEST_F(Forge, AWeaponPurchaseForgesOnlyTheWeaponSmithAndShowsTheCardAfterTheTimeline) {
    Start(Save(R"({"gem":50,"totalLv":4})"));
    auto* shop = OpenShop<PopupWeaponShop>("WeaponSmith");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(gm->playerCanMove);
    Blacksmith* smith = Smith("WeaponSmith");
    Blacksmith* other = Smith("ArmorSmith");
    EXPECT_EQ(smith->ShownTier(), 0);
    EXPECT_EQ(Current(), CameraManager::Existing()->blacksmithCam.Get());
    EXPECT_EQ(Text("OldLvText"), "LV.1");
    EXPECT_EQ(Text("NewLvText"), "LV.2");
    EXPECT_EQ(Text("NewMultiplierA"), "x1.15");
    EXPECT_EQ(Text("GemRequireText"), "15");

    ASSERT_EQ(ui.Tap("BtnUpgrade"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(smith->Forging());
    EXPECT_FALSE(other->Forging());
    EXPECT_FALSE(other->animator->GetBool("Force"));
    EXPECT_FALSE(Shown("BtnBack"));  // the smith still needs its model
    ASSERT_TRUE(UntilThirdBlow());
    double t0 = Now();
    EXPECT_EQ(smith->count, 0);
    // The model changes to the new tier 2.95 s after the blow, the card shows at 6.2 s.
    while (smith->ShownTier() == 0 && Now() - t0 < 5) engine.Step(1 / 60.f);
    EXPECT_EQ(smith->ShownTier(), 1);
    EXPECT_NEAR(Now() - t0, 2.95, 1.5 / 60);
    EXPECT_FALSE(Shown("PopupReward"));
    while (!Shown("PopupReward") && Now() - t0 < 9) engine.Step(1 / 60.f);
    EXPECT_NEAR(Now() - t0, 6.2, 1.5 / 60);
    EXPECT_FALSE(smith->bloomEnabled);
    EXPECT_TRUE(Shown("BtnBack"));
    EXPECT_EQ(Text("OldLvText"), "LV.2");
    EXPECT_EQ(other->ShownTier(), -1);
}

TEST_F(Forge, ThePurchaseIsSavedWithItsTierBeforeTheForgingAndAKillLosesNothing) {
    Start(Save(R"({"gem":50,"totalLv":4})"));
    ASSERT_NE(OpenShop<PopupWeaponShop>("WeaponSmith"), nullptr);
    // What a run killed at the spend would find on disk: the untouched save.
    struct Spy : engine::Component {
        std::optional<GameData> atSpend;
        void OnGem(bool ok) {
            if (ok) atSpend = Database::Deserialize(GetEngine().Prefs().GetString(Database::Key), 0);
        }
    };
    auto* spy = engine.CreateGameObject("Spy")->AddComponent<Spy>();
    evm->OnGemChange.Add(spy, &Spy::OnGem);
    ASSERT_EQ(ui.Tap("BtnUpgrade"), engine::UiQueryStatus::Ok);
    ASSERT_TRUE(spy->atSpend.has_value());
    EXPECT_EQ(spy->atSpend->user.gem, 50);
    EXPECT_EQ(spy->atSpend->weapon.currentSelectedIndex, 0);
    // Stopped right after the purchase, before a single frame of the forging: both are stored.
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, 35);
    EXPECT_EQ(stored->weapon.currentSelectedIndex, 1);
    EXPECT_FLOAT_EQ(stored->user.multiplierWeapon, 1.15f);
    EXPECT_FLOAT_EQ(stored->user.multiplierCritDmg, 2.1f);
}

TEST_F(Forge, TooFewGemsOpensTheNotEnoughPopupAndChangesNothing) {
    Start(Save(R"({"gem":5,"totalLv":4})"));
    auto templates = GUIManager::Instance()->PanelTemplates();
    templates.push_back(
        {"PopupNotEnoughGem", [](engine::GameObject& go) { content::BuildPanelRoot<NotEnoughGem>(go); }});
    GUIManager::Instance()->SetPanelTemplates(templates);
    ASSERT_NE(OpenShop<PopupWeaponShop>("WeaponSmith"), nullptr);
    EXPECT_TRUE(Shown("CannotUpgrade"));
    std::string counter = Text("GemText");
    ASSERT_EQ(ui.Tap("BtnUpgrade"), engine::UiQueryStatus::Ok);
    EXPECT_NE(NotEnoughGem::Instance(), nullptr);
    EXPECT_EQ(gm->data.user.gem, 5);
    EXPECT_EQ(gm->data.weapon.currentSelectedIndex, 0);
    EXPECT_FALSE(Smith("WeaponSmith")->Forging());
    EXPECT_TRUE(Shown("Info"));
    Seconds(1);
    EXPECT_EQ(Text("GemText"), counter);
}

TEST_F(Forge, ThePowerLevelGatesTheNextTierWhateverTheGems) {
    Start(Save(R"({"gem":500,"totalLv":4})", R"({"currentLevel":9})"));
    ASSERT_NE(OpenShop<PopupArmorShop>("ArmorSmith"), nullptr);
    EXPECT_FALSE(Shown("BtnUpgrade"));
    EXPECT_TRUE(Shown("PowerRequire"));
    EXPECT_EQ(Text("PowerLvRequire"), "LV.10");
    EXPECT_TRUE(Shown("NotEnoughPower"));
}

TEST_F(Forge, TheLastTierHidesTheBuyButton) {
    Start(Save(R"({"gem":500,"totalLv":4})", R"({"currentLevel":999,"currentSelectedIndex":99})"));
    auto* shop = OpenShop<PopupWeaponShop>("WeaponSmith");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Shown("BtnUpgrade"));
    EXPECT_TRUE(Shown("MaxInfor"));
    EXPECT_FALSE(Shown("NewInfor"));
}

TEST_F(Forge, BackSendsTheSmithHomeFreesTheAvatarAndTheFirstCloseSaves) {
    Start(Save(R"({"gem":50,"totalLv":4})"));
    ASSERT_NE(OpenShop<PopupWeaponShop>("WeaponSmith"), nullptr);
    Blacksmith* smith = Smith("WeaponSmith");
    ASSERT_EQ(ui.Tap("BtnBack"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(PopupWeaponShop::Instance(), nullptr);
    EXPECT_TRUE(gm->playerCanMove);
    EXPECT_EQ(smith->ShownTier(), -1);
    EXPECT_TRUE(gm->data.tutorialData.upgradeWeapon);
    EXPECT_TRUE(Stored()->tutorialData.upgradeWeapon);
    // Busy for 5 s: walking straight back in does nothing.
    EXPECT_TRUE(smith->forced);
    Seconds(5.2);
    EXPECT_FALSE(smith->forced);
}

TEST_F(Forge, ASmithSentHomeMidForgingEndsItsSequence) {
    Start(Save(R"({"gem":50,"totalLv":4})"));
    ASSERT_NE(OpenShop<PopupWeaponShop>("WeaponSmith"), nullptr);
    Blacksmith* smith = Smith("WeaponSmith");
    ASSERT_EQ(ui.Tap("BtnUpgrade"), engine::UiQueryStatus::Ok);
    ASSERT_TRUE(UntilThirdBlow());
    Seconds(1.5);  // in the flash
    evm->OnExitBlacksmith.Dispatch(false);
    EXPECT_FALSE(smith->Forging());
    EXPECT_FALSE(smith->bloomEnabled);
    Seconds(7);  // nothing later reaches for the destroyed model
    EXPECT_EQ(smith->ShownTier(), -1);
    EXPECT_EQ(gm->data.weapon.currentSelectedIndex, 1);
}

TEST_F(Forge, AnArmorPurchaseWritesTheArmorMultipliersAndEquipRebuildsTheAvatar) {
    Start(Save(R"({"gem":50,"totalLv":4})"));
    ASSERT_NE(OpenShop<PopupArmorShop>("ArmorSmith"), nullptr);
    ASSERT_EQ(ui.Tap("BtnUpgrade"), engine::UiQueryStatus::Ok);
    EXPECT_TRUE(Smith("ArmorSmith")->Forging());
    EXPECT_FALSE(Smith("WeaponSmith")->Forging());
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->armor.currentSelectedIndex, 1);
    EXPECT_EQ(stored->weapon.currentSelectedIndex, 0);
    EXPECT_FLOAT_EQ(stored->user.multiplierArmor, 1.15f);
    EXPECT_FLOAT_EQ(stored->user.multiplierRecovery, 1.6f);
    for (int i = 0; i < 900 && !Shown("PopupReward"); ++i) engine.Step(1 / 60.f);
    ASSERT_TRUE(Shown("PopupReward"));
    engine::GameObject* before = CharacterManager::GetCurrentPlayer();
    ASSERT_EQ(ui.Tap("BtnEquip"), engine::UiQueryStatus::Ok);
    engine.StepFrames(30);
    EXPECT_NE(CharacterManager::GetCurrentPlayer(), before);
    EXPECT_FALSE(Shown("PopupReward"));
    EXPECT_EQ(Current(), CameraManager::Existing()->blacksmithCam.Get());
}

#include "ShopFixture.h"
#include "game/hub/PetUI.h"
#include "game/hub/PopupPetsShop.h"
#include "game/hub/PopupSkillSort.h"
#include "game/hub/SkillPreview.h"

using namespace game;

namespace {

class PetShop : public shoptest::ShopFixture {
protected:
    PopupPetsShop* Open() {
        auto* shop = PopupPetsShop::Show();
        engine.StepFrames(30);
        return shop;
    }
    PetUI* Row(int i) {
        auto* go = engine.FindObjectByName("Pet" + std::to_string(i));
        return go ? go->GetComponent<PetUI>() : nullptr;
    }
    bool CellShows(int i, const std::string& name) {
        auto* cell = engine.FindObjectByName("Skill" + std::to_string(i));
        auto* go = cell ? cell->GetTransform().Find(name) : nullptr;
        return go && go->ActiveInHierarchy();
    }
    std::string RowText(int i, const std::string& name) {
        return Text("Pet" + std::to_string(i) + "/" + name);
    }
    bool RowShows(int i, const std::string& name) {
        auto* row = Row(i);
        auto* go = row ? row->GetTransform().Find(name) : nullptr;
        return go && go->ActiveInHierarchy();
    }
};

}  // namespace

TEST_F(PetShop, RowsTellHowEachPetIsObtainedAndTheInfoShowsItsAttack) {
    Start(Save(R"({"totalLv":4})"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("PetName"), "Cat");  // no pet chosen: pet 0
    EXPECT_EQ(Row(8)->GetStatus(), PetUI::Status::NotBuy);
    EXPECT_EQ(RowText(8, "BuyByAds/NotClaimByGem"), "CAN CLAIM BY LOGIN 7 DAY");
    EXPECT_FALSE(RowShows(8, "BtnBuyPet"));
    EXPECT_EQ(RowText(5, "BuyByAds/NotClaimByGem"), "CAN CLAIM BY LUCKYWHEEL");
    EXPECT_TRUE(RowShows(3, "BtnBuyPet"));
    EXPECT_FALSE(RowShows(3, "BuyByAds"));
    // Damage 3 and atk 50: the ceiling of 1.5.
    ASSERT_EQ(ui.Tap("Pet3/RowWell"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(Text("PetName"), "Rabbit");
    EXPECT_EQ(Text("PetAtk"), "2");
    EXPECT_EQ(Text("PetAtkSpeed"), "1.5");
    EXPECT_EQ(gm->currentPetView, 3);
    EXPECT_EQ(gm->data.petData.currentPetsIndex, -1);  // a preview only
    EXPECT_EQ(PopupPetsShop::AttackText(3, 50), "2");
}

TEST_F(PetShop, BuyingSpendsTheGemsChoosesThePetAndSavesBoth) {
    Start(Save(R"({"totalLv":4,"gem":70})"));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(ui.Tap("Pet1/BtnBuyPet"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.gem, 10);
    EXPECT_EQ(Row(1)->GetStatus(), PetUI::Status::Selected);
    EXPECT_EQ(gm->data.petData.currentPetsIndex, 1);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, 10);
    EXPECT_EQ(stored->petData.petUnlock, std::vector<int>{1});
    EXPECT_EQ(stored->petData.currentPetsIndex, 1);
    // Too few gems for the next: nothing changes.
    ASSERT_EQ(ui.Tap("Pet2/BtnBuyPet"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gm->data.user.gem, 10);
    EXPECT_EQ(Row(2)->GetStatus(), PetUI::Status::NotBuy);
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{1});
}

TEST_F(PetShop, ClosingWithNoPetChosenLeavesNoPetOnTheStage) {
    Start(Save(R"({"totalLv":4})"));
    auto* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(ui.Tap("Pet4/RowWell"), engine::UiQueryStatus::Ok);
    EXPECT_NE(CharacterManager::Existing()->currentPets.Get(), nullptr);
    ASSERT_EQ(ui.Tap("BtnBackPetShop"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(PopupPetsShop::Instance(), nullptr);
    engine.StepFrames(2);
    EXPECT_EQ(CharacterManager::Existing()->currentPets.Get(), nullptr);
    EXPECT_TRUE(gm->playerCanMove);
}

TEST(SkillPreviewText, DamageAsPercentAndCooldownInSeconds) {
    EXPECT_EQ(PopupSkillSort::DamageText(1.7f), "170%");
    EXPECT_EQ(PopupSkillSort::DamageText(2.5f), "250%");
    EXPECT_EQ(PopupSkillSort::CooldownText(10), "10S");
    EXPECT_EQ(PopupSkillSort::CooldownText(7.5f), "7.5S");
}

TEST_F(PetShop, TheSkillGridOpensOnTheLastUnlockedCell) {
    Start(Save(R"({"totalLv":4})", R"({"currentLevel":10})", R"(,"skillData":{"skillUnlock":1})"));
    auto* popup = PopupSkillSort::Show();
    ASSERT_NE(popup, nullptr);
    engine.StepFrames(10);
    ASSERT_EQ(static_cast<int>(popup->skillPreviews.size()), popup->GetTotalSkill());
    EXPECT_EQ(popup->GetTotalSkill(), 10);
    EXPECT_TRUE(CellShows(0, "SelectBorder"));
    EXPECT_FALSE(CellShows(0, "LockIcon"));
    EXPECT_TRUE(CellShows(1, "LockIcon"));
    EXPECT_TRUE(Shown("UnlockBg"));
    EXPECT_EQ(Text("CurrentSkilllDamage"), PopupSkillSort::DamageText(popup->SkillAt(0)->dmg));
    EXPECT_EQ(Text("LvUnlock"), std::to_string(popup->SkillAt(0)->levelUnlock) + " LEVEL POWER");
    ASSERT_EQ(ui.Tap("Skill6/Face"), engine::UiQueryStatus::Ok);  // skill 1's second level, locked
    EXPECT_TRUE(Shown("LockBg"));
    EXPECT_TRUE(CellShows(6, "SelectBorder"));
    EXPECT_FALSE(CellShows(0, "SelectBorder"));
    ASSERT_EQ(ui.Tap("BtnCloseSkills"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(PopupSkillSort::Instance(), nullptr);
    engine.StepFrames(2);
    // The stage's skill bar keeps slots named Skill0 to Skill4; the grid's last cell is its own.
    EXPECT_EQ(engine.FindObjectByName("Skill9", true), nullptr);
}

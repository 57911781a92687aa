/*
 * Checks how a pet's bite, the dragon's breath and the unicorn's heal are worked out from the
 * avatar's stored figures, one pet at a time on the fixture's bare floor. The tests write damage,
 * health or armour into the game manager's data first, because a pet computes its bite on creation
 * and then again on UpdateInformation or the player-information event. Skills are brought forward
 * by setting timeToUseSkill to the cooldown, so that a single step fires them. The unicorn tests
 * share a fixture that adds a linked avatar for the heal to land on.
 */
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "engine/physics/Collider.h"
#include "game/combat/Dragon.h"
#include "game/combat/FireDragon.h"
#include "game/combat/Health.h"
#include "game/combat/Unicorn.h"

namespace pettest {

using Pets = PetFixture;

// dmgPercent is in whole percents and expected is the bite after rounding up: 101 x 30 / 100 is
// 30.3 and gives 31.
struct DamageCase {
    double damage;
    double dmgPercent;
    double expected;
};

TEST_F(Pets, AHitIsTheAvatarsDamageTimesThePercentOverAHundredRoundedUpAndFollowsAPurchase) {
    // Left to right: 50 x 14 / 100 is 7; 50 x 0.14 would be a hair above 7 and round up to 8.
    const DamageCase cases[] = {{101, 30, 31}, {50, 14, 7}, {100, 100, 100}, {3, 1, 1}, {0, 30, 0}};
    // 3 at 1 % is 0.03 and still bites for 1, while no damage at all stays 0.
    for (const auto& c : cases) {
        gm->data.playerData.damage = c.damage;
        auto* pet = MakePet("PetCat");
        pet->dmgPercent = c.dmgPercent;
        // Creation has already computed a bite with the template's percentage, so the changed one
        // counts after this call.
        pet->UpdateInformation();
        EXPECT_EQ(pet->dmg, c.expected) << c.damage << " x " << c.dmgPercent << "%";
    }
    gm->data.playerData.damage = 101;
    auto* pet = MakePet("PetCat");
    EXPECT_EQ(pet->dmg, 31) << "the cat's template is tuned at 30 % and computes on creation";
    gm->data.playerData.damage = 200;
    evm->OnUpdatePlayerInformation.Dispatch();
    EXPECT_EQ(pet->dmg, 60) << "a power purchase recomputes at once";
}

TEST_F(Pets, ThePetsBiteLandsOnItsTargetAsAPetHitWithoutCriticalsOrThePowerBoost) {
    gm->data.playerData.damage = 101;
    auto* pet = MakePet("PetCat");
    game::Enemy* enemy = MakeEnemy(1000, {0, 0, 1});
    pet->SetTarget(enemy);
    // Called directly, so the hit lands without waiting for an attack clip. The exact loss of 31
    // is what rules out a critical or a boost, as either would take more.
    pet->OnEndAttack();
    EXPECT_EQ(enemy->health->currentHealth, 1000 - 31);
    EXPECT_EQ(pet->HitsDealt(), 1);
    pet->SetTarget(nullptr);
    pet->OnEndAttack();
    EXPECT_EQ(pet->HitsDealt(), 1) << "no target, no hit";
}

TEST_F(Pets, APetNextToItsTargetBitesItAtItsCadenceUntilItFalls) {
    gm->data.playerData.damage = 100;
    auto* pet = MakePet("PetCat");
    game::Enemy* enemy = MakeEnemy(95, {0, 0, 1});
    enemy->SetEnabled(false);  // a dummy: stands and takes it
    pet->SetTarget(enemy);
    // With bites at about 1.3, 2.3 and 3.3 s, 3.9 s falls between the third and the fourth; the
    // next 0.5 s reaches 4.4 s, past the one at 4.3. Three bites of 30 leave 5 of the 95 health.
    Seconds(3.9f);
    EXPECT_EQ(pet->HitsDealt(), 3) << "a bite a second, each 0.3 s into its clip";
    Seconds(0.5f);
    EXPECT_EQ(pet->HitsDealt(), 4) << "30 a bite: the fourth one fells it";
    EXPECT_TRUE(enemy->IsDie());
    EXPECT_EQ(pet->GetTarget(), nullptr) << "a fallen target is let go";
    Seconds(2);
    EXPECT_EQ(pet->HitsDealt(), 4);
}

TEST_F(Pets, TheDragonsBreathBurnsForHalfTheAvatarsDamageOnceItCatchesFire) {
    gm->data.playerData.damage = 101;
    auto* dragon = MakePet<game::Dragon>("PetDragon");
    game::FireDragon* breath = dragon->fireBlowEffect.Get();
    ASSERT_NE(breath, nullptr);
    // The skill clock counts up to the cooldown, so the skill is held back here by the missing
    // target and not by time.
    dragon->timeToUseSkill = static_cast<float>(dragon->skillCooldown);  // due now
    engine.Step(kFrame);
    EXPECT_FALSE(breath->GetGameObject().ActiveSelf()) << "no target, no breath";

    game::Enemy* enemy = MakeEnemy(1000, {0, 0, 1.5f});
    enemy->SetEnabled(false);
    dragon->SetTarget(enemy);
    dragon->timeToUseSkill = static_cast<float>(dragon->skillCooldown);  // due now
    engine.Step(kFrame);
    ASSERT_TRUE(breath->GetGameObject().ActiveSelf());
    // 101 x 0.5 is 50.5; rounding up would show as 51.
    EXPECT_EQ(breath->dmg, 50.5) << "a factor of 0.5, neither divided by 100 nor rounded";
    EXPECT_FALSE(breath->hitCol->IsEnabled()) << "it catches fire 0.3 s later";
    EXPECT_EQ(enemy->health->currentHealth, 1000);
    engine.SetTimeScale(0);  // real seconds: a paused game still burns out
    Seconds(0.35f);
    EXPECT_TRUE(breath->hitCol->IsEnabled());
    engine.SetTimeScale(1);
    engine.Step(kFrame);
    EXPECT_EQ(enemy->health->currentHealth, 1000 - 50.5);
    // 0.35 s, one frame and 1 s make about 1.37 s, just past the breath's end.
    Seconds(1.0f);
    EXPECT_FALSE(breath->GetGameObject().ActiveSelf()) << "1.3 s after it started";
    EXPECT_FALSE(breath->hitCol->IsEnabled());
}

class UnicornHeal : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        avatar = Point({0, 0, 0.5f}, "Avatar");
        health = avatar->AddComponent<game::Health>();
        gm->data.playerData.health = 46;
        gm->data.user.multiplierArmor = 1;
        health->SetHealth(46);
        unicorn = MakePet<game::Unicorn>("PetUnicorn");
        unicorn->player = engine::Ref<engine::GameObject>(avatar);
        // Drops what creation logged, so that LoggedSkill answers for what the test itself causes.
        engine.GetLog().TakeNew();
    }
    // Takes the new lines out of the log as it reads them, so each call covers the time since the
    // one before.
    bool LoggedSkill() {
        for (auto& l : engine.GetLog().TakeNew())
            if (l.find("Skill Unicorn") != std::string::npos) return true;
        return false;
    }
    engine::GameObject* avatar = nullptr;
    game::Health* health = nullptr;
    game::Unicorn* unicorn = nullptr;
};

TEST_F(UnicornHeal, HealsATwentiethOfTheArmourScaledHealthRoundedUp) {
    EXPECT_EQ(unicorn->HealAmount(), 3) << "46 / 20 = 2.3";
    // The heal goes by the stored 46 and not by this current value: a twentieth of 20 would be 1
    // and end at 21, not 23.
    health->currentHealth = 20;
    unicorn->timeToUseSkill = static_cast<float>(unicorn->skillCooldown);
    engine.Step(kFrame);
    EXPECT_EQ(health->currentHealth, 23);
    EXPECT_TRUE(LoggedSkill());
    EXPECT_TRUE(unicorn->effectHeal->IsPlaying());
    gm->data.user.multiplierArmor = 2.5;
    EXPECT_EQ(unicorn->HealAmount(), 6) << "46 x 2.5 / 20 = 5.75";
}

TEST_F(UnicornHeal, NeverHealsAFallenAvatarNorOneItIsNotLinkedTo) {
    // The skill is due, yet 0 must stay 0: a heal of 3 would bring a fallen avatar back.
    health->currentHealth = 0;
    unicorn->timeToUseSkill = static_cast<float>(unicorn->skillCooldown);
    engine.Step(kFrame);
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_FALSE(LoggedSkill());
    unicorn->player = nullptr;
    // Alive again and hurt, so the cleared link alone holds back a heal that would end at 13.
    health->currentHealth = 10;
    unicorn->timeToUseSkill = static_cast<float>(unicorn->skillCooldown);
    engine.Step(kFrame);
    EXPECT_EQ(health->currentHealth, 10);
    EXPECT_FALSE(LoggedSkill());
}

}  // namespace pettest

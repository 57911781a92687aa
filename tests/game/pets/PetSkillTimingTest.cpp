/*
 * Checks when pet skills start, how long they run and what they change meanwhile. A counting pet
 * with no effect of its own records the moments of use, which shows the plain cooldown and the
 * places where the clock stands still. The wolf and the raptor then show skills that last: the
 * cooldown starts over when the skill ends, and a purchase or a change of game speed in the middle
 * must leave the right figures both during the skill and after it. Time is stepped frame by frame,
 * so the waits are chosen a little to either side of each due moment.
 */
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "game/combat/Raptor.h"
#include "game/combat/Wolft.h"

namespace pettest {

// A pet that counts its skill uses, with the time of each.
class CountingPet : public game::PetBase {
public:
    std::vector<double> uses;

protected:
    void UseSkill() override { uses.push_back(GetEngine().GetTime().time); }
};

// A bare pet without a species' template. The cooldown is captured by value because the function
// outlives this call and runs at Instantiate.
engine::Template Counting(int cooldown) {
    return {"CountingPet", [cooldown](engine::GameObject& go) {
                go.AddComponent<engine::NavMeshAgent>();
                go.AddComponent<CountingPet>()->skillCooldown = cooldown;
            }};
}

using PetSkillTiming = PetFixture;

TEST_F(PetSkillTiming, ASkillWithACooldownOfTenFiresEveryTenSecondsInAStage) {
    auto* pet = engine.Instantiate(Counting(10))->GetComponent<CountingPet>();
    ASSERT_TRUE(pet->inFarm);
    const float start = engine.GetTime().time;
    // Long enough for the uses at 10 and 20 s and short of the one at 30.
    Seconds(25);
    ASSERT_EQ(pet->uses.size(), 2u);
    // One and a half frames, 0.025 s, allow for a use landing on the frame after the exact moment.
    EXPECT_NEAR(pet->uses[0] - start, 10, 1.5f * kFrame);
    EXPECT_NEAR(pet->uses[1] - start, 20, 1.5f * kFrame);
}

TEST_F(PetSkillTiming, NoSkillInTheHubNorWhileOnShowInThePetShop) {
    engine.RegisterScene(2, "Gameplay", [](engine::Engine&) {});
    engine.LoadScene(2);
    // The scene is not active straight after LoadScene. The limit of 60 frames turns a load that
    // never ends into a failed assertion and not a hang.
    for (int i = 0; i < 60 && engine.GetActiveScene()->GetName() != "Gameplay"; ++i) engine.Step(kFrame);
    ASSERT_EQ(engine.GetActiveScene()->GetName(), "Gameplay");
    // Made once the hub is active, so that inFarm comes out false.
    auto* hubPet = engine.Instantiate(Counting(10))->GetComponent<CountingPet>();
    EXPECT_FALSE(hubPet->inFarm);
    engine.RegisterScene(6, "Wave2", [](engine::Engine&) {});
    Seconds(30);
    EXPECT_TRUE(hubPet->uses.empty());

    engine.LoadScene(6);
    for (int i = 0; i < 60 && engine.GetActiveScene()->GetName() != "Wave2"; ++i) engine.Step(kFrame);
    // A new pet in a stage scene, so doShow is what holds the skill back this time. It is set
    // before the first step, which is why the clock can be expected at exactly 0.
    auto* shown = engine.Instantiate(Counting(10))->GetComponent<CountingPet>();
    shown->doShow = true;
    Seconds(30);
    EXPECT_TRUE(shown->uses.empty());
    EXPECT_EQ(shown->timeToUseSkill, 0) << "its clocks stand still meanwhile";
}

class BoostPets : public PetFixture {
protected:
    // The damage is set before the wolf is made, since its bite is computed on creation. The short
    // cooldown and running time are set on this one pet.
    game::Wolft* Wolf() {
        gm->data.playerData.damage = 100;
        auto* wolf = MakePet<game::Wolft>("PetWolft");
        wolf->skillCooldown = 10;
        wolf->timeSkillMaintain = 5;
        return wolf;
    }
    game::Raptor* Raptor() {
        auto* raptor = MakePet<game::Raptor>("PetRaptor");
        raptor->timeBetweenAttacks = 0.6f;
        raptor->skillCooldown = 10;
        raptor->timeSkillMaintain = 5;
        // Works the new 0.6 s interval into newTimeBetweenAttack, the value the tests read.
        raptor->ApplyGameSpeed(1);
        return raptor;
    }
};

TEST_F(BoostPets, TheWolfBitesDoubleForItsSkillsTimeAndCoolsDownFromItsEnd) {
    game::Wolft* wolf = Wolf();
    ASSERT_EQ(wolf->dmg, 100);
    // The skill starts at about 10 s and ends at about 15. Counted from its start, the next would
    // be due at 20; counted from its end, at 25. The waits below stop at 24.85 and 25.15 s, on
    // either side of that.
    Seconds(10.05f);
    EXPECT_TRUE(wolf->SkillActive());
    EXPECT_EQ(wolf->dmg, 200);
    EXPECT_TRUE(wolf->effect->ActiveSelf());
    Seconds(5);
    EXPECT_FALSE(wolf->SkillActive());
    EXPECT_EQ(wolf->dmg, 100);
    EXPECT_FALSE(wolf->effect->ActiveSelf());
    Seconds(9.8f);
    EXPECT_FALSE(wolf->SkillActive()) << "ten seconds from the end of the skill, not from its start";
    Seconds(0.3f);
    EXPECT_TRUE(wolf->SkillActive());
}

TEST_F(BoostPets, APurchaseDuringTheWolfsSkillNeverLeavesItsBiteHalvedOrDoubled) {
    game::Wolft* wolf = Wolf();
    Seconds(11);
    ASSERT_TRUE(wolf->SkillActive());
    gm->data.playerData.damage = 300;
    evm->OnUpdatePlayerInformation.Dispatch();
    EXPECT_EQ(wolf->dmg, 600) << "the new damage, doubled while the skill runs";
    Seconds(5);
    // Putting back a bite remembered from the start would give 100, and halving one that the
    // purchase had reset would give 150.
    EXPECT_EQ(wolf->dmg, 300) << "and the plain new damage after it";
    EXPECT_EQ(wolf->PlainDamage(), 300);
}

TEST_F(BoostPets, ACountdownLandingExactlyOnZeroEndsTheSkill) {
    game::Wolft* wolf = Wolf();
    wolf->timeSkillMaintain = 0.5f;
    wolf->timeToUseSkill = 10;
    constexpr float kStep = 0.25f;  // exact in binary: 0.5 - 0.25 - 0.25 is 0
    // This one step both starts the skill and takes the first 0.25 s off its time.
    engine.Step(kStep);
    ASSERT_TRUE(wolf->SkillActive());
    EXPECT_EQ(wolf->timeCountMaintain, 0.25f);
    // The remainder is now exactly 0, and a check for less than 0 would let the skill run one step
    // more.
    engine.Step(kStep);
    EXPECT_FALSE(wolf->SkillActive());
    EXPECT_EQ(wolf->dmg, 100);
    EXPECT_FALSE(wolf->effect->ActiveSelf());
    EXPECT_EQ(wolf->timeToUseSkill, 0) << "the cooldown restarts at the end";
}

TEST_F(BoostPets, TheRaptorAttacksTwiceAsFastWhileItsSkillRunsWhateverTheGameSpeedDoes) {
    game::Raptor* raptor = Raptor();
    ASSERT_FLOAT_EQ(raptor->newTimeBetweenAttack, 0.6f);
    Seconds(10.05f);
    ASSERT_TRUE(raptor->SkillActive());
    EXPECT_FLOAT_EQ(raptor->animator->speed, 2);
    EXPECT_FLOAT_EQ(raptor->newTimeBetweenAttack, 0.3f);
    EXPECT_TRUE(raptor->effect->ActiveSelf());
    evm->OnChangeGameSpeed.Dispatch(1.5f);  // the speed boost starts mid-skill
    // Skill and game speed multiply: 2 x 1.5 is 3, and the interval is 0.6 / 3 = 0.2 s. Once the
    // skill ends, 1.5 alone remains and gives 0.6 / 1.5 = 0.4 s.
    EXPECT_FLOAT_EQ(raptor->animator->speed, 3);
    EXPECT_FLOAT_EQ(raptor->newTimeBetweenAttack, 0.2f);
    Seconds(5);
    EXPECT_FALSE(raptor->SkillActive());
    EXPECT_FLOAT_EQ(raptor->animator->speed, 1.5f);
    EXPECT_FLOAT_EQ(raptor->newTimeBetweenAttack, 0.4f);
    // Each new interval is derived from this unchanged value, so repeated changes of speed cannot
    // add up.
    EXPECT_FLOAT_EQ(raptor->timeBetweenAttacks, 0.6f) << "the template's interval stays as it was";
    evm->OnChangeGameSpeed.Dispatch(1.0f);
    EXPECT_FLOAT_EQ(raptor->animator->speed, 1);
    EXPECT_FLOAT_EQ(raptor->newTimeBetweenAttack, 0.6f);
}

}  // namespace pettest

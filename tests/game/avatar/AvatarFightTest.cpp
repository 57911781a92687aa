/*
 * Checks the avatar's damage, healing and combo, and lets it fight through the first stage
 * unattended. An empty save boots straight into the stage Wave1, while the strong save boots into
 * the hub and needs ToStage before there is a fight. Damage is measured on a dummy enemy by
 * calling the end of a swing directly, so no animation or walking has to run between two hits.
 */
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "content/config/StageConfig.h"
#include "content/scenes/FighterTemplates.h"
#include "engine/ui/Label.h"
#include "game/combat/Enemy.h"
#include "game/combat/Wave.h"

namespace avatartest {

namespace {
// Gives round numbers to multiply: 100 damage times the weapon's 1.5 is 150 a hit, and a critical
// doubles that to 300.
const char* kStrong =
    R"({"user":{"firstRename":true,"totalLv":2,"multiplierWeapon":1.5,"multiplierCritDmg":2},
                         "playerData":{"damage":100.0,"health":5000.0}})";
}

class AvatarFight : public AvatarFixture {
protected:
    // A standing enemy with plenty of health for the avatar to hit.
    game::Enemy* Dummy() {
        // The dummy is built from the first enemy the stage lists. Its huge health outlasts all
        // the hits in a test, so no hit is cut short by a death.
        const auto& stage = content::StageConfig::Shipped(engine);
        auto* go = engine.Instantiate(content::FighterTemplates::Enemy(stage.enemies.front()));
        auto* e = go->GetComponent<game::Enemy>();
        e->health->SetHealth(1e9);
        return e;
    }
    // The damage of one swing's hit on the dummy.
    double Hit(game::Player& p, game::Enemy& dummy) {
        // The target is set anew for each hit, as OnEndAttack strikes whatever the avatar targets
        // at that moment. The loss of health is read straight after the call, with no frame
        // between.
        p.target = engine::Ref<game::CharacterBase>(&dummy);
        const double before = dummy.health->currentHealth;
        p.OnEndAttack();
        return before - dummy.health->currentHealth;
    }
};

TEST_F(AvatarFight, AFreshSaveHitsForThreeHasFortySixHealthAndHealsOneEachSecondWhenHurt) {
    Boot("", "Wave1");
    game::Player* p = Avatar();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->dmg, 3);
    EXPECT_EQ(p->health->maxHealth, 46);
    engine::GameObject* anchor = p->GetTransform().Find("DmgAnchor");
    ASSERT_NE(anchor, nullptr);
    auto healShown = [&] {
        for (auto* label : anchor->GetComponentsInChildren<engine::Label>())
            if (label->GetText() == "1") return true;
        return false;
    };
    // Still walking to the first wave: only the heal clock changes its health.
    p->health->currentHealth = 30;
    // The heal clock may be anywhere in its second when the health is lowered, so the first heal
    // is awaited for a little over one second.
    ASSERT_TRUE(RunUntil([&] { return p->health->currentHealth > 30; }, 1.1f));
    EXPECT_EQ(p->health->currentHealth, 31);
    EXPECT_TRUE(healShown());
    // The two waits lie on either side of the next heal: 0.95 seconds after the last one the
    // health is still 31, and at 1.05 it is 32.
    Seconds(0.95f);
    EXPECT_EQ(p->health->currentHealth, 31);
    Seconds(0.1f);
    EXPECT_EQ(p->health->currentHealth, 32);
}

TEST_F(AvatarFight, DamageCarriesTheWeaponTheBoostAndTheCriticalOnce) {
    Boot(kStrong, "Gameplay");
    ToStage();
    game::Player* p = Avatar();
    ASSERT_NE(p, nullptr);
    // The boost multiplies on top of the weapon: 150 * 2 = 300, and a critical makes it 600.
    gm->SetPowerMul(2);
    game::Enemy* dummy = Dummy();
    p->criticalChance = 0;
    EXPECT_EQ(Hit(*p, *dummy), 300);
    p->criticalChance = 100;
    EXPECT_EQ(Hit(*p, *dummy), 600);
    gm->SetPowerMul(1);
    p->criticalChance = 0;
    EXPECT_EQ(Hit(*p, *dummy), 150) << "the boost ends: halved";
    gm->SetPowerMul(2);
    // The avatar must be down for the revive to mean anything. The critical chance is 0 by now,
    // and dmg holds weapon and boost: 100 * 1.5 * 2.
    p->health->TakeDamage(1e9, false, true);
    p->Revive();
    EXPECT_EQ(p->dmg, 300) << "a revive during the boost recomputes, it does not double again";
}

TEST_F(AvatarFight, CriticalChanceZeroNeverCritsAndHundredAlwaysDoes) {
    Boot(kStrong, "Gameplay");
    ToStage();
    game::Player* p = Avatar();
    game::Enemy* dummy = Dummy();
    for (float chance : {0.0f, 100.0f}) {
        p->criticalChance = chance;
        // Forty hits at each end of the range, so a rare wrong roll has many chances to show. No
        // boost is set, so a plain hit is 150.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(Hit(*p, *dummy), chance > 0 ? 300 : 150) << chance;
    }
}

TEST_F(AvatarFight, TheComboIndexRunsZeroOneTwoAcrossTargetsAndWaves) {
    Boot(kStrong, "Gameplay");
    ToStage();
    game::Player* p = Avatar();
    game::Enemy* a = Dummy();
    game::Enemy* b = Dummy();
    std::vector<int> seen;
    auto swing = [&](game::Enemy* target) {
        p->target = engine::Ref<game::CharacterBase>(target);
        p->Attack();
        // Attack has set the index by the time it returns, so it is read without stepping a frame.
        seen.push_back(p->animator->GetInteger("AttackIndex"));
    };
    swing(a);
    swing(b);
    game::WaveManager* wm = game::WaveManager::Existing();
    // Puts the avatar in the last wave between the second and third swing. The index goes on to 2
    // and then wraps to 0, so neither the new wave nor the new target restarts it.
    p->currentWave = engine::Ref<game::Wave>(wm->wave.back().Get());
    swing(a);
    swing(b);
    swing(a);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(AvatarFight, TheUnattendedAvatarClearsTheFirstStageAndCountsItsKills) {
    Boot("", "Wave1");
    const int killed = gm->data.user.enemyKilled;
    std::vector<std::string> events;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto more = Events();
            // Lines from each poll are gathered, so the clear is found whichever poll brings it.
            events.insert(events.end(), more.begin(), more.end());
            return Has(events, "Boss_Clear level=1");
        },
        600));
    EXPECT_GT(gm->data.user.enemyKilled, killed);
    EXPECT_EQ(gm->data.user.totalLv, 2) << "the play screen's win advanced the level";
    // Leaves time for a scene change to happen, so that staying is really seen.
    Seconds(6);
    EXPECT_TRUE(SceneIs("Wave1")) << "after the first stage the avatar stays";
    EXPECT_EQ(Avatar()->Hold(), game::PlayerHold::Won);
}

}  // namespace avatartest

/*
 * Checks what damage, healing, death and speed changes do to a fighter, along with the arithmetic
 * of the enemy stat curve. The fixture tests create fighters through CombatFixture, act on them
 * directly, step the engine where time matters, and then read the fighter's state, the user data
 * or the signals in the log. For a boss death the order of events counts, so one test compares the
 * whole log and another samples the number of analytics events at each signal.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/config/Param.h"
#include "sdk/analytics/AnalyticsSandbox.h"

namespace combattest {

TEST(EnemyCurve, WorkedNumbersInDoublePrecision) {
    struct Case {
        game::Param p;
        int t;
        double value;
    };
    // The first field is the base, followed by A and B. The first two rows follow A^(t-1) * base *
    // (t * B), rounded up: in the second row t * B is 4 * 0.5 = 2, and 31.25 becomes 32.
    const Case cases[] = {
        {{10, 1.5f, 1}, 3, 68},     // 1.5^2 * 10 * 3 = 67.5
        {{8, 1.25f, 0.5f}, 4, 32},  // 1.25^3 * 8 * 2 = 31.25
        {{5.2f, 9, 9}, 1, 6},       // t 1: ceil of the base whatever A and B are
    };
    for (const Case& c : cases) EXPECT_EQ(c.p.EnemyCurve(c.t), c.value) << c.t;
}

TEST_F(CombatFixture, TwoHitsWithinTheFlashFlashOnceAndTheColoursComeBackOnce) {
    game::Enemy* enemy = MakeEnemy(100);
    game::Health& h = *enemy->health;
    // Both values are taken before the first hit. During the flash the renderer shows hitMat, so a
    // second hit that stored colours again would remember the flash colour or make originMat grow.
    const glm::vec4 own = h.render.front()->color;
    const size_t remembered = h.originMat.size();
    h.TakeDamage(1, false, true);
    EXPECT_EQ(h.render.front()->color, h.hitMat);
    engine.Step(0.03f);
    h.TakeDamage(1, false, true);  // inside the flash: not extended
    // This is 0.06 s after the first hit but only 0.03 s after the second, so a flash extended by
    // the second hit would still be showing.
    engine.Step(0.03f);
    EXPECT_EQ(h.render.front()->color, own) << "the flash ends 0.05 s after the first hit";
    EXPECT_EQ(h.originMat.size(), remembered);
    // Now 0.08 s have passed since the second hit, so a separate timer started by it would have
    // run out and left its mark on the colour.
    engine.Step(0.05f);
    EXPECT_EQ(h.render.front()->color, own);
}

TEST_F(CombatFixture, AFlashOnlyHitChangesNothingElse) {
    game::Enemy* enemy = MakeEnemy(10);
    // The damage is five times the health, so this hit would kill if it counted. With false as the
    // last argument neither the health nor the log may change.
    enemy->health->TakeDamage(50, false, false);
    EXPECT_EQ(enemy->health->currentHealth, 10);
    EXPECT_TRUE(log->seen.empty());
}

TEST_F(CombatFixture, AHitOfExactlyTheRemainingHealthKillsOnce) {
    game::Enemy* enemy = MakeEnemy(7);
    // The kill counter is compared as a difference, so the test does not depend on the count the
    // user data starts with.
    const int killedBefore = gm->data.user.enemyKilled;
    enemy->health->TakeDamage(7, false, true);
    EXPECT_TRUE(enemy->IsDie());
    EXPECT_EQ(log->Count("kill"), 1);
    EXPECT_EQ(gm->data.user.enemyKilled, killedBefore + 1);
    // Late hits are tried twice, at once and again three frames later, because the death plays out
    // over many frames and must stay closed to damage throughout.
    enemy->health->TakeDamage(7, false, true);  // during the fall
    engine.StepFrames(3);
    enemy->health->TakeDamage(1, false, true);
    EXPECT_EQ(log->Count("kill"), 1) << "no second kill signal";
    EXPECT_EQ(gm->data.user.enemyKilled, killedBefore + 1);
    EXPECT_EQ(enemy->health->currentHealth, 0);
}

TEST_F(CombatFixture, GemDropNeverAtZeroPercentAlwaysAtHundred) {
    // Each roll needs a fresh enemy, since an enemy signals its death once. The first loop must
    // leave no gem entries, so the count of 20 after the second loop comes from that loop alone.
    for (int i = 0; i < 20; ++i) MakeEnemy(1, 0)->health->TakeDamage(1, false, true);
    EXPECT_EQ(log->Count("gem:1"), 0);
    for (int i = 0; i < 20; ++i) MakeEnemy(1, 100)->health->TakeDamage(1, false, true);
    EXPECT_EQ(log->Count("gem:1"), 20);
}

TEST_F(CombatFixture, HealDoesNotReviveTheDeadAndCapsAtMaxHealth) {
    game::Enemy* enemy = MakeEnemy(10);
    game::Health& h = *enemy->health;
    h.TakeDamage(4, false, true);
    // The hit leaves 10 - 4 = 6, and 6 + 100 is cut back to the maximum of 10.
    h.Heal(100);
    EXPECT_EQ(h.currentHealth, 10);
    h.TakeDamage(10, false, true);
    h.Heal(5);
    EXPECT_EQ(h.currentHealth, 0) << "a heal must not bring back a fighter whose death already ran";
    EXPECT_TRUE(enemy->IsDie());
}

// The fall begun by the first death is still under way when the enemy is reused. Its remaining
// steps must not hide the object, play Dead or keep the model away from its place as child 0 in
// the new life.
TEST_F(CombatFixture, ADeathArcEndingAfterARespawnLeavesTheNewLifeAlone) {
    game::Enemy* enemy = MakeEnemy(5);
    enemy->health->TakeDamage(5, false, true);
    ASSERT_TRUE(enemy->InDeathArc());
    engine.Step(0.1f);
    // The wave hands the enemy out again before its arc lands.
    enemy->SetEnabled(false);
    enemy->Respawn();
    enemy->GetGameObject().SetActive(true);
    enemy->health->ReSpawn();
    engine.StepFrames(240);  // well past the arc, the death animation and the removal
    EXPECT_FALSE(enemy->IsDie());
    EXPECT_TRUE(enemy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(enemy->GetSkin()->GetGameObject().ActiveSelf()) << "the mesh stays shown";
    EXPECT_FALSE(enemy->animator->IsInState("Dead"));
    EXPECT_EQ(&enemy->GetSkin()->GetGameObject(), enemy->GetTransform().GetChild(0))
        << "the model is back in place";
}

TEST_F(CombatFixture, ADeathPlaysOutAndLeavesTheEnemyHiddenWithItsMeshShown) {
    game::Enemy* enemy = MakeEnemy(5);
    enemy->health->TakeDamage(5, false, true);
    // 360 frames cover the whole death. Only the enemy's own object ends up inactive; the mesh
    // keeps its active flag, so it shows again as soon as the enemy is activated.
    engine.StepFrames(360);
    EXPECT_FALSE(enemy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(enemy->GetSkin()->GetGameObject().ActiveSelf());
}

TEST_F(CombatFixture, ADyingEnemyNeitherSwingsNorTurnsAndItsDisabledAnimatorTakesNoTrigger) {
    game::Enemy* target = MakeEnemy(1000);
    game::Enemy* enemy = MakeEnemy(5);
    enemy->GetTransform().localPosition = {0, 0, 0};
    target->GetTransform().localPosition = {1, 0, 0};
    enemy->SetTarget(target);
    // The long wait since the last attack and a target one unit away set up a swing, so the
    // target's untouched 1000 health at the end comes down to the death.
    enemy->timeSinceLastAttack = 100;
    enemy->health->TakeDamage(5, false, true);
    // Taken after the killing hit, so only a turn made in the two frames that follow would count.
    const glm::quat facing = enemy->GetTransform().GetRotation();
    engine.StepFrames(2);
    EXPECT_EQ(enemy->GetTransform().GetRotation(), facing);
    EXPECT_FALSE(enemy->animator->IsEnabled()) << "off during the arc";
    // A trigger set while the animator is off must be dropped. If it were stored, the attack could
    // fire once the animator came back on.
    enemy->animator->SetTrigger("Attack");
    EXPECT_FALSE(enemy->animator->GetTrigger("Attack"));
    EXPECT_EQ(target->health->currentHealth, 1000);
}

TEST_F(CombatFixture, BossSpeedUpStopsAtItsCaps) {
    game::Boss* boss = MakeBoss(100);
    game::Enemy* target = MakeEnemy(1e9);
    boss->SetTarget(target);
    for (int i = 0; i < 400; ++i) boss->Attack();
    EXPECT_FLOAT_EQ(boss->animator->speed, game::Boss::kMaxAnimatorSpeed);
    EXPECT_FLOAT_EQ(boss->timeBetweenAttacks, game::Boss::kMinTimeBetweenAttacks);
    EXPECT_FLOAT_EQ(boss->newTimeBetweenAttack, 0.4f);
    gm->SetGameSpeed(1.5f);
    // The interval is read after one more attack at the new speed: 0.4 s divided by 1.5 is about
    // 0.267 s.
    boss->Attack();
    EXPECT_FLOAT_EQ(boss->newTimeBetweenAttack, 0.4f / 1.5f);
}

TEST_F(CombatFixture, BossDeathPaysGemsThenReportsThenCompletesTheStage) {
    gm->data.user.totalLv = 7;
    game::Boss* boss = MakeBoss(50);
    boss->health->TakeDamage(50, false, true);
    // The whole log is compared, so the order counts and a "kill" entry would fail the test: a
    // boss death pays gems and completes the stage without the enemy kill signal.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"gem:17", "complete"}));
    EXPECT_FALSE(gm->OnBossStage);
    boss->health->TakeDamage(50, false, true);
    EXPECT_EQ(log->Count("complete"), 1);
}

// Notes how many analytics events were out when each of the boss's two signals arrived.
struct ReportOrder : engine::Component {
    // Must be set before either signal fires, since both handlers read through it.
    sdk::AnalyticsSandbox* analytics = nullptr;
    std::vector<size_t> atGem, atComplete;
    void Gem(int, glm::vec3) { atGem.push_back(analytics->Events().size()); }
    void Complete() { atComplete.push_back(analytics->Events().size()); }
};

TEST_F(CombatFixture, BossClearIsReportedAfterTheGemsAndBeforeTheStageCompletes) {
    game::AnalyticManager::SetReadyAnalytics(&sdk::AnalyticsSdk::Of(engine));
    auto* order = engine.CreateGameObject("order")->AddComponent<ReportOrder>();
    order->analytics = &sdk::AnalyticsSandbox::Of(engine);
    auto* evm = game::EventGlobalManager::Instance();
    evm->OnClaimGem3D.Add(order, &ReportOrder::Gem);
    evm->OnCompleteLevel.Add(order, &ReportOrder::Complete);
    gm->data.user.totalLv = 7;
    // Events may already be out at this point, so the later counts are compared with this one.
    const size_t before = order->analytics->Events().size();
    MakeBoss(50)->health->TakeDamage(50, false, true);
    // One entry in each list shows that each signal came once. The count is unchanged at the gems
    // and one higher at completion, which places the report between the two.
    EXPECT_EQ(order->atGem, std::vector<size_t>{before});
    EXPECT_EQ(order->atComplete, std::vector<size_t>{before + 1});
    ASSERT_EQ(order->analytics->Events().size(), before + 1);
    const std::string line = order->analytics->Events().back().Line();
    EXPECT_NE(line.find("Boss_Clear level=7"), std::string::npos) << line;
}

}  // namespace combattest

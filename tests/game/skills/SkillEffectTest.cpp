// The skill effects on their own: damage per hit, lifetimes and schedules at the boosted game
// speed, pooled reuse, the sword ring, the beam and the meteor shower.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "content/scenes/SkillTemplates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/PoolSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/FireBuff.h"
#include "game/combat/FireDamage.h"
#include "game/combat/IceSkill.h"
#include "game/combat/Laser.h"
#include "game/combat/Meteor.h"
#include "game/combat/MeteorSpawn.h"
#include "game/combat/RushStab.h"
#include "game/combat/Shield.h"
#include "game/combat/SkillCollisionHandle.h"
#include "game/combat/SpikeShield.h"
#include "game/combat/SwordSlashSkill.h"
#include "game/combat/SwordTonardoSkill.h"
#include "game/combat/Tonardo.h"
#include "game/core/utils/PoolHelper.h"

using namespace game;

namespace {

// One step at 60 frames a second. The expected times in these tests are met to within a few such
// frames.
constexpr float kFrame = 1.0f / 60.0f;

class SkillEffects : public combattest::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // These numbers make a skill hit of the test effects worth 100 * 1.5 * 2 = 300, the last
        // factor being the damage set in Fx. A critical chance of 0 keeps that exact, so the tests
        // can compare for equality.
        gm->data.playerData.damage = 100;
        gm->data.user.multiplierWeapon = 1.5f;
        gm->data.user.multiplierCritDmg = 2;
        gm->data.playerData.criticalChance = 0;
        gm->SetGameSpeed(1);
        gm->SetPowerMul(1);
        content::SkillTemplates::SetLayers(engine);
    }
    void TearDown() override {
        gm->SetGameSpeed(1);
        gm->SetPowerMul(1);
    }
    // An effect of class T with a sphere volume of radius 3 round its origin.
    template <class T, class Tune>
    engine::Template Fx(const std::string& name, Tune tune) {
        // The build function adds the trigger volume first, then the effect, and runs `tune` last.
        // A test can therefore override the damage of 2 and also reach the collider, as the plain
        // hit below does.
        return {name, [tune](engine::GameObject& go) {
                    auto* c = go.AddComponent<engine::SphereCollider>();
                    c->isTrigger = true;
                    c->radius = 3;
                    auto* fx = go.AddComponent<T>();
                    fx->damage = 2;
                    tune(*fx);
                }};
    }
    template <class T>
    engine::Template Fx(const std::string& name) {
        return Fx<T>(name, [](T&) {});
    }
    template <class T>
    T* Spawn(const engine::Template& t, const glm::vec3& at = {}) {
        // Spawns through the pool, not by instantiating, so an instance returned earlier may come
        // back. Tests of reuse depend on this.
        engine::Transform* fx = PoolHelper::Spawn(t, at, glm::quat(1, 0, 0, 0));
        return fx ? fx->GetGameObject().GetComponent<T>() : nullptr;
    }
    // Damage the enemy took over `seconds`.
    double Taken(Enemy* e, float seconds) {
        // Steps the engine as it measures, so calls in a row cover adjoining windows: Taken(e,
        // 0.3f) followed by Taken(e, 0.4f) looks at 0 to 0.3 s and then 0.3 to 0.7 s.
        const double before = e->health->currentHealth;
        Seconds(seconds);
        return before - e->health->currentHealth;
    }
    // Rounds to whole frames, since a product such as 0.05 * 60 may fall just below 3 in floating
    // point and a plain cast would lose a frame. 0.28 s becomes 17 frames.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(std::round(s / kFrame)), kFrame); }
    bool Spawned(engine::GameObject& go) { return go.ActiveSelf(); }
};

TEST_F(SkillEffects, HitsScaleWithTheAvatarThePowerBoostAndACritical) {
    struct Row {
        const char* what;
        int powerMul;
        float crit;
        bool plain;
        double expected;
    };
    // The plain hit stays at 300 though both the boost and a certain critical are on. The skill
    // hit doubles with the boost to 600, and again with the critical multiplier of 2 to 1200.
    const Row rows[] = {
        {"plain hit", 2, 100, true, 300},
        {"skill hit under the boost", 2, 0, false, 600},
        {"critical skill hit under the boost", 2, 100, false, 1200},
    };
    float x = 0;
    for (const Row& r : rows) {
        x += 20;  // away from the earlier rows' effects
        Enemy* e = MakeEnemy(1e6);
        e->GetTransform().SetPosition({x, 0, 0});
        gm->SetPowerMul(r.powerMul);
        gm->data.playerData.criticalChance = r.crit;
        if (r.plain)
            Spawn<Meteor>(
                Fx<Meteor>("PlainFx",
                           [](Meteor& m) {
                               // The explosion comes at 0.1 s, well inside the 0.3 s measured
                               // below. With the collider off, contact cannot add a second hit to
                               // it.
                               m.timeToExplo = 0.1f;
                               m.GetGameObject().GetComponent<engine::Collider>()->SetEnabled(false);
                           }),
                {x, 0, 0});
        else
            Spawn<RushStab>(Fx<RushStab>("SkillFx"), {x, 0, 0});
        EXPECT_DOUBLE_EQ(Taken(e, 0.3f), r.expected) << r.what;
    }
}

TEST_F(SkillEffects, IceHitsTwiceAtHalfAndSlashEntriesShareTheDamage) {
    Enemy* e = MakeEnemy(1e6);
    Spawn<IceSkill>(Fx<IceSkill>("IceFx", [](IceSkill& s) {
        s.timeToDmg = 0.2f;
        s.timeToBreak = 0.3f;
    }));
    // Half of 300 falls in each of the two windows, 0 to 0.3 s and 0.3 to 0.7 s. A single window
    // over both would not show that the hits are apart.
    EXPECT_DOUBLE_EQ(Taken(e, 0.3f), 150);
    EXPECT_DOUBLE_EQ(Taken(e, 0.4f), 150);
    // Lets the ice run out before the next baseline is read, so that the slash is measured alone
    // on the same enemy.
    Seconds(4);

    const double before = e->health->currentHealth;
    Spawn<SwordSlashSkill>(Fx<SwordSlashSkill>("SlashFx", [](SwordSlashSkill& s) {
        // Each hit is worth 75, a quarter of 300, although there are three entries. Three hits
        // land, so the total is 225 and not the full 300.
        s.dmgSkill = {{0.3f, false, 0, 0}, {0.3f, false, 0, 0}, {0.3f, false, 0, 0}};
    }));
    // The hit at the spawn lasts through the first scheduled one, then two more pulses.
    EXPECT_DOUBLE_EQ(Taken(e, 0.2f), 75);
    Seconds(1);
    // Measured from `before`, so the first 75 is counted again here: the total covers the whole
    // 1.2 s since the spawn.
    EXPECT_DOUBLE_EQ(before - e->health->currentHealth, 75 * 3);
}

// The life of 2 s shrinks to 2 / 1.5 = 1.333 s, hence the checks at 1.30 and 1.35 s. The 3 s
// between the stop and the return to the pool are not shortened: 1.333 + 3 = 4.333 s lies between
// 4.30 and 4.35 s.
TEST_F(SkillEffects, LifetimesShrinkAtTheBoostedSpeedAndAReusedInstanceStartsAfresh) {
    gm->SetGameSpeed(1.5f);
    const engine::Template t = Fx<RushStab>("LifeFx");
    RushStab* fx = Spawn<RushStab>(t, {50, 0, 0});
    // Kept so the object can be checked after its return: the pool switches it off and holds on to
    // it.
    engine::GameObject& go = fx->GetGameObject();
    Seconds(1.30f);
    EXPECT_FALSE(fx->IsStopped());
    Seconds(0.05f);
    EXPECT_TRUE(fx->IsStopped());
    Seconds(2.95f);  // 4.30 s
    EXPECT_TRUE(Spawned(go));
    Seconds(0.05f);
    EXPECT_FALSE(Spawned(go)) << "back in the pool StopTime after the stop";

    // The same two times as for the first spawn. A timer or stopped state carried over from the
    // first life would fail one of them.
    RushStab* again = Spawn<RushStab>(t, {50, 0, 0});
    ASSERT_EQ(&again->GetGameObject(), &go) << "the pool hands out the same instance";
    Seconds(1.30f);
    EXPECT_FALSE(again->IsStopped());
    Seconds(0.05f);
    EXPECT_TRUE(again->IsStopped());
}

// The stop is due at 0.5 + 1.5 / 1.5 = 1.5 s, and the checks stand at 1.45 and 1.55 s. If the end
// of the boost stretched the remaining half second again, the stop would move to 1.75 s and the
// last check would fail.
TEST_F(SkillEffects, TheBoostStartingMidwayShortensWhatIsLeftAndItsEndChangesNothing) {
    RushStab* fx = Spawn<RushStab>(Fx<RushStab>("BoostFx"), {50, 0, 0});
    Seconds(0.5f);
    gm->SetGameSpeed(1.5f);  // 1.5 s left become 1 s
    Seconds(0.5f);
    gm->SetGameSpeed(1);
    Seconds(0.45f);
    EXPECT_FALSE(fx->IsStopped());
    Seconds(0.1f);
    EXPECT_TRUE(fx->IsStopped());
}

// Once armed, the remaining 3 s pass in 1.5 s, so the stop comes at 2 s instead of 3.5 s. The
// checks are at 1.95 and 2.05 s.
TEST_F(SkillEffects, AnArmedSpikeShieldBurnsOutTwiceAsFast) {
    SpikeShield* fx = Spawn<SpikeShield>(Fx<SpikeShield>("SpikeFx",
                                                         [](SpikeShield& s) {
                                                             s.Duration = 3.5f;
                                                             s.timeToActive = 0.5f;
                                                         }),
                                         {50, 0, 0});
    Seconds(0.5f);  // armed with 3 s left
    Seconds(1.45f);
    EXPECT_FALSE(fx->IsStopped());
    Seconds(0.1f);
    EXPECT_TRUE(fx->IsStopped());
}

// The first spawn would stop at 2 s and despawn at 5 s, but is returned by hand at 2.1 s. The
// second starts at 2.2 s, so its own stop is at 4.2 s and its despawn at 7.2 s. The final check at
// 5.2 s lies after the stale despawn and before the proper one.
TEST_F(SkillEffects, AnEarlierSpawnsDelayedStopNeverReachesTheReusedInstance) {
    const engine::Template t = Fx<RushStab>("StaleFx");
    RushStab* fx = Spawn<RushStab>(t, {50, 0, 0});
    engine::GameObject& go = fx->GetGameObject();
    Seconds(2.1f);  // stopped; its despawn is due at 5 s
    ASSERT_TRUE(fx->IsStopped());
    PoolHelper::Despawn(&go);
    Seconds(0.1f);
    RushStab* again = Spawn<RushStab>(t, {50, 0, 0});
    ASSERT_EQ(&again->GetGameObject(), &go);
    Seconds(3.0f);  // past the first spawn's despawn time
    EXPECT_TRUE(Spawned(go)) << "the new spawn leaves StopTime after its own stop";
}

// With a charge-up of 1 s and a tick each 0.5 s, the ticks fall at 1.5, 2.0, 2.5 and 3.0 s. The
// next would be at 3.5 s, within the Duration of 4 s, so it is timeEndDmg that cuts it off.
TEST_F(SkillEffects, FireBuffTicksAfterItsChargeUpEachTickASixth) {
    Enemy* e = MakeEnemy(1e6);
    Spawn<FireBuff>(Fx<FireBuff>("FireFx", [](FireBuff& f) {
        f.Duration = 4;
        f.timeToActive = 1;
        f.timeToDamage = 0.5f;
        f.timeEndDmg = 3.1f;
    }));
    const double tick = 300.0 / 6;
    EXPECT_DOUBLE_EQ(Taken(e, 1.45f), 0);
    EXPECT_DOUBLE_EQ(Taken(e, 0.1f), tick) << "first tick at 1.5 s";
    EXPECT_DOUBLE_EQ(Taken(e, 0.5f), tick);
    EXPECT_DOUBLE_EQ(Taken(e, 0.5f), tick);
    // This window runs from 2.55 to 4.55 s and still holds a single tick, the one at 3.0 s.
    EXPECT_DOUBLE_EQ(Taken(e, 2.0f), tick) << "the window closes at 3.1 s";
}

// The enemy is there from the start, yet the full 300 arrives only between 0.15 and 0.30 s.
TEST_F(SkillEffects, FireHitsWhoWalksInAMomentLater) {
    Enemy* walker = MakeEnemy(1e6);
    Spawn<FireDamage>(Fx<FireDamage>("FireFloorFx"));
    EXPECT_DOUBLE_EQ(Taken(walker, 0.15f), 0);
    EXPECT_DOUBLE_EQ(Taken(walker, 0.15f), 300);
}

TEST_F(SkillEffects, AShieldReturnedToThePoolClearsTheImmunityOfItsBearer) {
    Enemy* bearer = MakeEnemy(100);
    // Set by the test and not by the shield, so the later change can be put down to the shield's
    // going. The StopTime of 0.1 s keeps the wait after its stop short.
    bearer->SetImmortal(true);
    engine::Transform* fx = PoolHelper::Spawn(Fx<Shield>("ShieldFx", [](Shield& s) { s.StopTime = 0.1f; }),
                                              &bearer->GetGameObject());
    // Puts the shield at the bearer's own origin, as it is spawned as a child of the bearer.
    fx->localPosition = {0, 0, 0};
    Seconds(1.9f);
    EXPECT_TRUE(bearer->IsImmortal());
    Seconds(0.3f);
    EXPECT_FALSE(bearer->IsImmortal());
}

// The beam switches on between 0.65 and 0.70 s, about 1 / 1.5, and starts turning near 0.967 s. It
// switches off between 1.61 and 1.66 s, so turning begins later than the beam does.
TEST_F(SkillEffects, TheBeamFollowsItsScheduleAtTheBoostedSpeed) {
    gm->SetGameSpeed(1.5f);
    Laser* laser = Spawn<Laser>(Fx<Laser>("BeamFx", [](Laser& l) { l.Duration = 3; }), {50, 0, 0});
    auto* beam = laser->GetGameObject().GetComponent<engine::Collider>();
    Seconds(0.65f);
    EXPECT_FALSE(beam->IsEnabled() && laser->IsRotating());
    Seconds(0.05f);  // 0.7 s
    EXPECT_TRUE(beam->IsEnabled());
    EXPECT_FALSE(laser->IsRotating());
    Seconds(0.28f);  // 0.98 s
    EXPECT_TRUE(laser->IsRotating());
    Seconds(0.63f);  // 1.61 s
    EXPECT_TRUE(beam->IsEnabled());
    Seconds(0.05f);  // 1.66 s
    EXPECT_FALSE(beam->IsEnabled());
    // This Euler angle stays within 90 degrees either way, which is enough for the turn of about
    // 47 degrees expected here.
    const float yaw = glm::degrees(glm::eulerAngles(laser->GetTransform().GetRotation()).y);
    // 67.5 degrees a second over 0.693 s is about 46.8. The tolerance of 3 degrees is less than
    // three frames of turning, and the absolute value leaves the direction open.
    EXPECT_NEAR(std::abs(yaw), 67.5f * (1.66f - 0.967f), 3.0f);
}

TEST_F(SkillEffects, TheSwordRingSitsEvenlyAroundItsPivotAndGoesWithTheAvatar) {
    engine::Template ring = content::SkillTemplates::Effect("SkillSwordTonardoSkill");
    // The capture copies the old build function before the assignment replaces it, so `base` is
    // the shipped one and does not call itself. The overrides follow it because the component
    // exists only once it has run.
    ring.build = [base = ring.build](engine::GameObject& go) {
        base(go);
        auto* fx = go.GetComponent<SwordTonardoSkill>();
        fx->_quantitySword = 4;
        fx->_radius = 0.7f;
    };
    gm->SetGameSpeed(1.5f);
    auto* fx = Spawn<SwordTonardoSkill>(ring, {50, 0, 0});
    // The ring is read after one frame, so that the swords have been set out.
    engine.StepFrames(1, kFrame);
    ASSERT_EQ(fx->Swords().size(), 4u);
    // Sword i stands at 0.7 * (sin, 0, cos) of i * 90 degrees, starting on +Z and going on to +X.
    const glm::vec3 expected[] = {{0, 0, 0.7f}, {0.7f, 0, 0}, {0, 0, -0.7f}, {-0.7f, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const engine::Transform& t = fx->Swords()[i]->GetTransform();
        EXPECT_NEAR(glm::distance(t.localPosition, expected[i]), 0, 1e-5f) << i;
        // The last sword must read 270 degrees. The negated quaternion is the same rotation but
        // would read 90, so this check also fixes the sign.
        EXPECT_NEAR(glm::degrees(glm::angle(t.localRotation)), 90.0f * static_cast<float>(i), 1e-3f) << i;
    }
    // 0.7 s divided by the speed of 1.5.
    EXPECT_NEAR(fx->TurnSeconds(), 0.4667f, 1e-3f);
    engine::GameObject& go = fx->GetGameObject();
    // No frame is stepped after the dispatch, so the ring must switch itself off within the event.
    EventGlobalManager::Instance()->OnPlayerDead.Dispatch();
    EXPECT_FALSE(go.ActiveSelf());
}

TEST_F(SkillEffects, MeteorsComeInBatchesAndEachLandingHitsForTwenty) {
    engine::GameObject* ground = engine.CreateGameObject("Ground");
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    // The box is 1 high and centred at -0.5, which puts its top at height 0.
    floor->size = {200, 1, 200};
    floor->center = {0, -0.5f, 0};
    auto* shower = Spawn<MeteorSpawn>(content::SkillTemplates::Effect("SkillMeteorSpawn"));
    engine.StepFrames(1, kFrame);
    EXPECT_EQ(shower->BatchesStarted(), 1) << "the first batch starts on the first frame";
    Seconds(1.0f);
    EXPECT_EQ(shower->BatchesStarted(), 2);
    const int first = shower->MeteorsLaunched();
    // The number launched varies, so it is held between bounds: at least 5 in the first second,
    // and at most 9 for each of the two batches.
    EXPECT_GE(first, 5);
    EXPECT_LE(first, 2 * 9);

    Enemy* e = MakeEnemy(1e6);
    double taken = Taken(e, 6);
    // Needed beside the next check, because a remainder of 0 would also be found if nothing had
    // hit at all.
    EXPECT_GT(taken, 0);
    // How many meteors reach the enemy is not fixed, so the test asks for a whole multiple of 20.
    // That also shows the avatar's damage is not applied, as a scaled hit would be 300.
    EXPECT_EQ(std::fmod(taken, 20.0), 0) << "every meteor deals a flat 20";
}

TEST_F(SkillEffects, AMeteorThatTouchesNothingIsGoneAfterItsLifetime) {
    engine::Template t = content::SkillTemplates::Effect("SkillMeteorSpawn");
    t.build = [base = t.build](engine::GameObject& go) {
        base(go);
        go.GetComponent<MeteorSpawn>()->StopTime = 30;  // the shower outlives its meteors
    };
    auto* shower = Spawn<MeteorSpawn>(t, {0, 100, 0});  // nothing below to land on
    Seconds(3.5f);
    // Shows that there were meteors to lose; otherwise the final count of 0 would prove nothing.
    EXPECT_GT(engine.FindObjectsOfType<SkillCollisionHandle>().size(), 0u);
    Seconds(8.0f);  // the last launch plus the longest lifetime
    // The shower must still be active, so that the meteors are gone by their own lifetime and not
    // along with their parent.
    EXPECT_TRUE(shower->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine.FindObjectsOfType<SkillCollisionHandle>().size(), 0u);
}

TEST_F(SkillEffects, AnExplosionAtTheOriginLooksAlongADefaultDirection) {
    auto* shower = Spawn<MeteorSpawn>(content::SkillTemplates::Effect("SkillMeteorSpawn"), {0, 100, 0});
    engine::GameObject* meteor = engine.Instantiate(shower->MeteorTemplate, &shower->GetGameObject());
    auto* ground = engine.CreateGameObject("Origin")->AddComponent<engine::BoxCollider>();
    // The collision is passed in by hand, with the ground object at the world origin. A direction
    // taken from a zero vector turns into NaN when normalised, and the checks below ask for a
    // finite rotation of unit length.
    shower->HandleCollision(*meteor, *ground);
    const glm::quat q = shower->MeteorExplosionParticleSystem->GetTransform().GetRotation();
    EXPECT_FALSE(glm::any(glm::isnan(glm::vec4(q.x, q.y, q.z, q.w))));
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1, 1e-4f);
    // The removal of the renderer is looked for after a frame has passed, not straight after the
    // call.
    engine.StepFrames(1, kFrame);
    EXPECT_EQ(meteor->GetComponent<engine::MeshRenderer>(), nullptr) << "the meteor vanishes";
}

TEST_F(SkillEffects, ParticlesRunAtTheGameSpeedAndAReusedInstanceIsScaledOnlyOnce) {
    const engine::Template t = Fx<RushStab>("SparkFx", [](RushStab& fx) {
        auto* p = fx.GetEngine()
                      .CreateGameObject("Sparks", &fx.GetGameObject())
                      ->AddComponent<engine::ParticleEmitter>();
        // At speed 1.5 the first burst moves from 0.6 to 0.6 / 1.5 = 0.4 s, while the one at 0.9 s
        // must stay.
        p->bursts = {{0.6f, 10}, {0.9f, 5}};
    });
    gm->SetGameSpeed(1.5f);
    RushStab* fx = Spawn<RushStab>(t, {50, 0, 0});
    engine::GameObject& go = fx->GetGameObject();
    auto* p = go.GetComponentInChildren<engine::ParticleEmitter>(true);
    EXPECT_FLOAT_EQ(p->simulationSpeed, 1.5f);
    EXPECT_FLOAT_EQ(p->bursts[0].time, 0.4f) << "the first burst comes sooner";
    EXPECT_FLOAT_EQ(p->bursts[1].time, 0.9f) << "later bursts keep their time";
    gm->SetGameSpeed(1);  // the boost ending leaves the rates as they are
    EXPECT_FLOAT_EQ(p->simulationSpeed, 1.5f);
    // The boost has to be back on before the second spawn, which is expected to be scaled by 1.5
    // again. The 5 s are enough for the instance to return to the pool at about 4.33 s.
    gm->SetGameSpeed(1.5f);
    Seconds(5);
    ASSERT_FALSE(Spawned(go));

    RushStab* again = Spawn<RushStab>(t, {50, 0, 0});
    ASSERT_EQ(&again->GetGameObject(), &go);
    p = go.GetComponentInChildren<engine::ParticleEmitter>(true);
    // Scaling the already scaled values would give 1.5 * 1.5 = 2.25 here and 0.4 / 1.5 = 0.267 s
    // for the burst.
    EXPECT_FLOAT_EQ(p->simulationSpeed, 1.5f) << "from the template's rate, not the last spawn's";
    EXPECT_FLOAT_EQ(p->bursts[0].time, 0.4f);
}

TEST_F(SkillEffects, FireBuffCallsAtItsSpawnAndBlastsWhenItsChargeUpEnds) {
    // Made in memory under names of their own, so the mixer can count the starts of each clip
    // separately.
    auto call = std::make_shared<engine::AudioClip>("test_call", std::vector<float>(4800, 0.1f));
    auto blast = std::make_shared<engine::AudioClip>("test_blast", std::vector<float>(4800, 0.1f));
    Spawn<FireBuff>(Fx<FireBuff>("LoudFireFx", [call, blast](FireBuff& f) {
        f.timeToActive = 1;
        f.audioSource =
            engine::Ref<engine::AudioSource>(f.GetGameObject().AddComponent<engine::AudioSource>());
        f.hollyCalling = call;
        f.hollyExplo = blast;
    }));
    auto& mixer = engine.GetSystem<engine::AudioMixer>();
    engine.StepFrames(1, kFrame);
    EXPECT_EQ(mixer.CountStarts("test_call"), 1u);
    EXPECT_EQ(mixer.CountStarts("test_blast"), 0u);
    // Brings the time to just over 0.9 s, short of the charge-up of 1 s; the next 0.2 s go past
    // it.
    Seconds(0.9f);
    EXPECT_EQ(mixer.CountStarts("test_blast"), 0u);
    Seconds(0.2f);
    EXPECT_EQ(mixer.CountStarts("test_blast"), 1u);
    Seconds(3);
    EXPECT_EQ(mixer.CountStarts("test_call"), 1u) << "each once a spawn";
    EXPECT_EQ(mixer.CountStarts("test_blast"), 1u);
}

TEST_F(SkillEffects, MeteorsSpinAsTheyFallAndSoundTheirLaunchAtTheirSize) {
    auto whoosh = std::make_shared<engine::AudioClip>("test_whoosh", std::vector<float>(4800, 0.1f));
    engine::Template t = content::SkillTemplates::Effect("SkillMeteorSpawn");
    t.build = [base = t.build, whoosh](engine::GameObject& go) {
        base(go);
        go.GetComponent<MeteorSpawn>()->EmissionSounds = {whoosh};
    };
    auto* shower = Spawn<MeteorSpawn>(t, {0, 100, 0});
    Seconds(1.2f);
    auto meteors = engine.FindObjectsOfType<SkillCollisionHandle>();
    ASSERT_FALSE(meteors.empty());
    // One start for each launch, so neither a missing nor a doubled sound would pass.
    EXPECT_EQ(engine.GetSystem<engine::AudioMixer>().CountStarts("test_whoosh"),
              static_cast<size_t>(shower->MeteorsLaunched()));
    // Each pass steps the game by 0.1 s, so meteors later in the list are checked later. They must
    // still exist by then, which is why the shower hangs at height 100 with nothing to land on.
    for (auto* m : meteors) {
        auto* body = m->GetGameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(glm::length(body->angularVelocity), 0);
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(body->angularVelocity[axis]), 90.0f);
        const glm::quat before = m->GetTransform().GetRotation();
        Seconds(0.1f);
        // The absolute value is used because a quaternion and its negative are the same rotation.
        // A product of 1 would mean no turn at all.
        EXPECT_LT(std::abs(glm::dot(before, m->GetTransform().GetRotation())), 1 - 1e-7f) << "it turns";
    }
}

TEST_F(SkillEffects, TheWhirlwindHoldsWhomItCatchesTicksThemAndDrawsThemIn) {
    Enemy* e = MakeEnemy(1e6);
    e->GetTransform().SetPosition({2, 0, 0});
    auto* fx = Spawn<Tonardo>(Fx<Tonardo>("WindFx", [](Tonardo& w) {
        // Without movement of its own the whirlwind stays at the origin, so the change in the
        // enemy's x comes from the pull.
        w.speedMove = 0;
        w.pullForce = 1;
        w.timeToDamage = 0.5f;
    }));
    EXPECT_DOUBLE_EQ(Taken(e, 0.25f), 300) << "the contact hit";
    ASSERT_EQ(fx->Tracked().size(), 1u);
    EXPECT_DOUBLE_EQ(Taken(e, 0.35f), 300) << "the first tick, half a second in";
    // The second tick, due at 1.0 s, inside the window from 0.6 to 1.1 s.
    EXPECT_DOUBLE_EQ(Taken(e, 0.5f), 300);
    // A pull of 1 unit a second over the 1.1 s stepped so far takes the enemy from 2 to 0.9.
    EXPECT_NEAR(e->GetTransform().GetPosition().x, 2 - 1.1f, 0.05f) << "drawn towards the eye";
    EXPECT_TRUE(fx->ShouldPull());
    Seconds(1.0f);  // past the end of its life
    EXPECT_FALSE(fx->ShouldPull());
    EXPECT_DOUBLE_EQ(Taken(e, 1.0f), 0) << "no ticks after the stop";
}

}  // namespace

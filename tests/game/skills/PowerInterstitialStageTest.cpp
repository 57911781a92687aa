// The power-up interstitial in a real stage: never while the avatar is fighting the boss.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/avatar/AvatarFixture.h"
#include "game/combat/Boss.h"
#include "game/hub/GymLevel.h"

namespace avatartest {

namespace {
// Meets the ad's stage and level conditions and leaves ample money, so the target is what decides.
const char* kRich = R"({"user":{"firstRename":true,"totalLv":2,"money":1e15},"weapon":{"currentLevel":85},
                       "playerData":{"damage":100.0,"health":1e9}})";
}  // namespace

class PowerInterstitialInStage : public AvatarFixture {
protected:
    // The GymLevel is built by hand in the stage, so its bonus label slots are filled here too.
    void SetUp() override {
        Boot(kRich, "Gameplay");
        ToStage();
        engine::GameObject* go = engine.CreateGameObject("GymLevel");
        gym = go->AddComponent<game::GymLevel>();
        for (auto& label : gym->textBonus)
            label = engine::Ref<engine::Label>(
                engine.CreateGameObject("Bonus", go)->AddComponent<engine::Label>());
    }
    // Whether one purchase asks for the interstitial (it stamps the time of the ask).
    bool PurchaseAsks() {
        // 1000 s is far past the ad's cooldown. Since a granted ask overwrites this stamp, a
        // changed stamp means the ad was asked for.
        const engine::DateTime last = engine.Clock().Now().AddSeconds(-1000);
        gm->data.user.lastClickPowerUpButton = last;
        // An ad already showing would block the ask, so one left from an earlier purchase is
        // cleared.
        gm->interShowing = false;
        gym->Upgrade();
        return !(gm->data.user.lastClickPowerUpButton == last);
    }
    game::GymLevel* gym = nullptr;
};

TEST_F(PowerInterstitialInStage, TheBossAsTargetHoldsTheAdBackAndAnyOtherTargetLetsItThrough) {
    game::Player* p = Avatar();
    ASSERT_NE(p, nullptr);
    game::WaveManager* waves = game::WaveManager::Existing();
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(waves->boss.Get(), nullptr) << "the stage has its boss";

    // The target is set by hand and the purchase follows with no frame between, so the avatar
    // can't pick another one first.
    p->target = engine::Ref<game::CharacterBase>(waves->boss.Get());
    EXPECT_FALSE(PurchaseAsks()) << "fighting the boss";

    p->target = {};
    EXPECT_TRUE(PurchaseAsks()) << "no target";
    // The granted ask may have left the ad marked as showing.
    gm->interShowing = false;
}

}  // namespace avatartest

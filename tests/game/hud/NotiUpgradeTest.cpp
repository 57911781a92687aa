#include "TutorialFixture.h"
#include "game/hud/NotiUpgrade.h"

namespace hudtest {
namespace {

class UpgradeNotice : public TutorialFixture {
protected:
    game::NotiUpgrade* Notice() { return Widget<game::NotiUpgrade>("NotiUpgrade"); }
    bool Badge() { return Notice()->notiIcon->ActiveSelf(); }
    float BannerX() { return engine.FindObjectByName("NotiBanner")->GetTransform().localPosition.x; }
};

// The second weapon tier asks for power level 10 and 15 gems.
TEST_F(UpgradeNotice, AWeaponTierReachedAsTheStageStartsSlidesTheBannerInAndOutOnRealTime) {
    Start(R"({"user":{"gem":15},"weapon":{"currentLevel":10},"tutorialData":{"upgradePower":true}})");
    StopTheFight();
    const float hidden = BannerX();
    engine.Step(kFrame);  // its first frame in the stage checks at once
    EXPECT_EQ(Text("NotiText"), "YOU CAN UPGRADE WEAPON");
    EXPECT_TRUE(Badge());
    engine.SetTimeScale(0);  // a tutorial may stop the game meanwhile
    Seconds(0.7);
    EXPECT_FLOAT_EQ(BannerX(), engine.FindObjectByName("NotiShown")->GetTransform().localPosition.x);
    Seconds(3.6 + 0.7);
    EXPECT_FLOAT_EQ(BannerX(), hidden);
    engine.SetTimeScale(1);
}

TEST_F(UpgradeNotice, TheExactCheckWantsTheLevelAndThePeriodicOneAnyLevelAbove) {
    struct Case {
        int gem, weaponTier, level, armorTier;
        bool onRefresh, onPeriodic;
    } cases[] = {
        {15, 0, 10, 0, true, true},      {15, 0, 11, 0, false, true}, {14, 0, 10, 0, false, false},
        {15, 9, 10, 0, true, true},       // the armor track, read at the same power level
        {5000, 9, 200, 9, false, false},  // at the last tiers there is nothing to show
    };
    Start(R"({"tutorialData":{"upgradePower":true}})");
    StopTheFight();
    game::NotiUpgrade* notice = Notice();
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gem << " gems, tiers " << c.weaponTier << "/" << c.armorTier
                                        << ", level " << c.level);
        gm->data.user.gem = c.gem;
        gm->data.weapon.currentSelectedIndex = c.weaponTier;
        gm->data.weapon.currentLevel = c.level;
        gm->data.armor.currentSelectedIndex = c.armorTier;
        notice->notiIcon->SetActive(false);
        notice->CheckNotiUpgrade();
        EXPECT_EQ(Badge(), c.onRefresh);
        notice->notiIcon->SetActive(false);
        notice->CheckNoti();
        EXPECT_EQ(Badge(), c.onPeriodic);
    }
}

}  // namespace
}  // namespace hudtest

/*
 * Checks the prize wheel on two levels. The pure functions of LuckyWheelDraw run over fixed
 * tables: a random number picks a gem value, the values are dealt over eight slices, and a slice
 * with a number of turns becomes an angle. The popup tests then open PopupLuckyWheel in a booted
 * run, press its buttons and step the engine through the turn. A spin's result is drawn when it
 * starts and paid when the wheel stops, so these tests look at gems, pets and the free-spin stamp
 * before, during and after the turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "game/core/config/ConfigManager.h"
#include "game/hub/LuckyWheelDraw.h"
#include "game/hub/PopupLuckyWheel.h"
#include "tests/game/meta/MetaFixture.h"

using namespace game;

// The random number stays a double while the thresholds are floats, which moves the borders
// slightly. 0.7f is about 0.699999988, so 0.69999999 is already past it and gives 10. 0.85f is
// about 0.850000024, so 0.85 is still below it and also gives 10.
TEST(LuckyWheelDraw, ValuesByThresholdsInSinglePrecision) {
    struct Case {
        double r;
        int value;
    } cases[] = {{0.0, 5},        {0.69999998, 5},  {0.69999999, 10}, {0.85, 10},
                 {0.8500001, 15}, {0.94999998, 15}, {0.95, 20},       {0.99, 25},
                 {0.996, 50},     {0.998, 50},      {0.99801, 100},   {0.9999999, 100}};
    for (auto& c : cases) EXPECT_EQ(LuckyWheelDraw::ValueFor(c.r), c.value) << c.r;
}

// The angle is -45 * (8 * turns + prize), one slice being 45 degrees: prize 3 with 5 turns gives
// 43 slices. Prize -1, meaning the value is on no slice, gives 39, one slice short of five turns,
// and so lands on slice 7.
TEST(LuckyWheelDraw, LandedSliceAndTurn) {
    struct Case {
        int prize, turns, landed;
        float degrees;
    } cases[] = {
        {3, 5, 3, -45.0f * 43}, {0, 6, 0, -45.0f * 48}, {7, 7, 7, -45.0f * 63}, {-1, 5, 7, -45.0f * 39}};
    for (auto& c : cases) {
        EXPECT_EQ(LuckyWheelDraw::LandedSlice(c.prize, c.turns), c.landed) << c.prize;
        EXPECT_FLOAT_EQ(LuckyWheelDraw::SpinDegrees(c.prize, c.turns), c.degrees) << c.prize;
    }
}

// A gift takes the place of the last value, here 100, and the other seven are dealt around it. The
// order is random, so results are sorted before they are compared, which also keeps the two fives
// apart from a lost value.
TEST(LuckyWheelDraw, DealingLeavesOutTheLastValueOnlyForAGift) {
    const std::vector<int> values{5, 5, 10, 15, 20, 25, 50, 100};
    for (uint64_t seed = 1; seed < 40; ++seed) {
        engine::Random rng(seed);
        auto gift = LuckyWheelDraw::DealSlices(values, true, rng);
        ASSERT_GE(gift.giftIndex, 0);
        ASSERT_LT(gift.giftIndex, 8);
        std::vector<int> gems;
        for (int i = 0; i < 8; ++i)
            if (i != gift.giftIndex) gems.push_back(gift.values[i]);
        std::sort(gems.begin(), gems.end());
        EXPECT_EQ(gems, std::vector<int>(values.begin(), values.end() - 1));
        // The value left out is on no slice, which is where the prize of -1 in the table above
        // comes from.
        EXPECT_EQ(LuckyWheelDraw::SliceOf(gift, 100), -1);

        auto plain = LuckyWheelDraw::DealSlices(values, false, rng);
        EXPECT_EQ(plain.giftIndex, -1);
        std::vector<int> all = plain.values;
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, values);
    }
}

namespace {

class WheelPopup : public metatest::MetaFixture {
protected:
    void SetUp() override { Start(); }
    // The stamp that leaves `remaining` whole seconds of the configured interval, half a second
    // away from the next change.
    engine::DateTime StampLeaving(int remaining) {
        int interval = ConfigManager::Instance()->gameCfg.extraFeatureConfig.freeSpinInterval;
        // The time since the stamp is interval - remaining + 0.5 seconds, and dropping the half
        // gives exactly `remaining`. Frames adding less than half a second leave the result alone.
        return engine.Clock().Now().AddSeconds(remaining - interval - 0.5);
    }
    PopupLuckyWheel* Open() {
        auto* p = PopupLuckyWheel::Show();
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Reads the value from the slice the wheel landed on, so a test can check the payment without
    // knowing the draw beforehand.
    int LandedValue(PopupLuckyWheel* p) { return p->wheelItems[p->LandedSlice()]->GetValue(); }
};

}  // namespace

TEST_F(WheelPopup, AFreeSpinTurnsFiveSecondsPaysAndSavesThenCountsDown) {
    // Never spun: the stamp is the earliest date, some 6.4e10 s ago, clamped rather than wrapped.
    int interval = ConfigManager::Instance()->gameCfg.extraFeatureConfig.freeSpinInterval;
    // The elapsed seconds do not fit an int and are held at INT32_MAX. The result is far below
    // zero, which counts as ready to spin.
    EXPECT_EQ(PopupLuckyWheel::GetRemainTime(), interval - INT32_MAX);
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text("BtnSpin/Text"), "Spin");
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::Ok);
    int starts = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void Hit() { ++*n; }
    };
    auto* counter = engine.CreateGameObject("counter")->AddComponent<Counter>();
    // The engine creates the component without arguments, so the counter gets the address of the
    // local variable afterwards.
    counter->n = &starts;
    evm->OnStartSpin.Add(counter, &Counter::Hit);
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("BtnSpin"), engine::UiQueryStatus::Ok);
    p->FreeSpin();  // a second press while turning is ignored
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(p->IsSpinning());
    EXPECT_FALSE(Shown("BtnBack"));
    // The two waits, 2.5 and 2.6 seconds, lie on either side of the five-second end: halfway
    // nothing has been paid, and at 5.1 seconds the turn is over.
    Seconds(2.5);
    EXPECT_TRUE(p->IsSpinning());
    EXPECT_EQ(gm->data.user.gem, gems);
    Seconds(2.6);
    EXPECT_FALSE(p->IsSpinning());
    EXPECT_TRUE(Shown("BtnBack"));
    int paid = LandedValue(p);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(gm->data.user.gem, gems + paid);
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.gem, gems + paid);
    // The stamp has to be saved along with the gems, otherwise a restart would offer the free spin
    // again.
    EXPECT_EQ(stored->user.lastFreeSpinTime, gm->data.user.lastFreeSpinTime);
    EXPECT_FALSE(gm->data.user.lastFreeSpinTime.IsMinValue());
    EXPECT_EQ(stored->user.luckyWheelProgress, 1);

    // A full hour left reads in hours, a second less in minutes.
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::NotInteractable);
    gm->data.user.lastFreeSpinTime = StampLeaving(3600);
    EXPECT_EQ(PopupLuckyWheel::GetRemainTime(), 3600);
    // The label is refreshed by the second tick, which is dispatched by hand because no frames are
    // stepped here.
    evm->OnEverySecondTick.Dispatch();
    EXPECT_EQ(Text("BtnSpin/Text"), "1h 00m");
    engine.Clock().Advance(1.0);
    evm->OnEverySecondTick.Dispatch();
    EXPECT_EQ(Text("BtnSpin/Text"), "59m 59s");
}

TEST_F(WheelPopup, TheWheelTurnsByTheDrawnAngleWithAnEaseOut) {
    auto* p = Open();
    p->FreeSpin();
    float target = p->SpinDegrees();
    // Five to seven full turns and a prize from -1 to 7 give at least 5 * 8 - 1 = 39 and at most 7
    // * 8 + 7 = 63 slices.
    EXPECT_LE(target, -45.0f * 39);
    EXPECT_GE(target, -45.0f * 63);
    auto angle = [&] {
        // For a turn about z the quaternion holds the sine and cosine of half the angle. Full
        // turns are lost in it, so the comparisons below take differences modulo 360.
        glm::quat q = p->spin->GetTransform().localRotation;
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    };
    // Half way through the time an ease-out has covered three quarters of the turn.
    Seconds(2.5);
    float expected = std::remainder(0.75f * target, 360.0f);
    EXPECT_NEAR(std::remainder(angle() - expected, 360.0f), 0.0f, 3.0f);
    Seconds(2.6);
    EXPECT_NEAR(std::remainder(angle() - target, 360.0f), 0.0f, 0.5f);
    // The landed slice now sits under the pointer.
    EXPECT_EQ(p->LandedSlice(), (static_cast<int>(std::lround(-target / 45.0f))) % 8);
}

TEST_F(WheelPopup, AnAdSpinKeepsTheFreeSpinAndItsStamp) {
    auto* p = Open();
    int gems = gm->data.user.gem;
    EXPECT_EQ(ui.Tap("BtnSpinAds"), engine::UiQueryStatus::Ok);
    Seconds(4.0);  // the sandbox's ad, then the turn
    EXPECT_TRUE(p->IsSpinning());
    p->SpinAds();  // ignored while turning
    Seconds(3.0);
    EXPECT_FALSE(p->IsSpinning());
    EXPECT_EQ(gm->data.user.gem, gems + LandedValue(p));
    // A spin paid for by an ad leaves the stamp at its minimum, so the free spin is still on
    // offer.
    EXPECT_TRUE(gm->data.user.lastFreeSpinTime.IsMinValue());
    EXPECT_EQ(Text("BtnSpin/Text"), "Spin");
    EXPECT_EQ(ui.Check("BtnSpin"), engine::UiQueryStatus::Ok);
}

TEST_F(WheelPopup, TheGiftAddsTheWheelsPetOnceAndHoldsTheGameForTheCard) {
    auto* p = Open();
    // At a rate of 100 each draw asks for the gift, both now and in the second spin below.
    p->giftRate = 100;
    p->FreeSpin();
    int gift = p->GiftRewardIndex();
    ASSERT_GE(gift, 0);
    EXPECT_EQ(p->LandedSlice(), gift);
    Seconds(5.1);
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{5});
    auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->petData.petUnlock, std::vector<int>{5});
    EXPECT_EQ(engine.GetTimeScale(), 0.0f);
    EXPECT_TRUE(Shown("UnlockPet"));
    // The card stays for more than 3.2 and at most 3.7 seconds. Its wait must not depend on the
    // scaled time, which stands still at scale 0.
    Seconds(3.2);
    EXPECT_EQ(engine.GetTimeScale(), 0.0f);
    Seconds(0.5);
    EXPECT_EQ(engine.GetTimeScale(), 1.0f);
    EXPECT_FALSE(Shown("UnlockPet"));

    // With the pet owned no gift is dealt: a gift draw lands on the last slice and pays its gems.
    gm->data.user.lastFreeSpinTime = engine::DateTime::MinValue();
    int gems = gm->data.user.gem;
    p->SpinAds();
    Seconds(4.0);
    EXPECT_EQ(p->GiftRewardIndex(), -1);
    Seconds(3.0);
    EXPECT_EQ(p->LandedSlice(), 7);
    EXPECT_EQ(gm->data.user.gem, gems + p->wheelItems[7]->GetValue());
    EXPECT_EQ(gm->data.petData.petUnlock, std::vector<int>{5});
}

TEST_F(WheelPopup, TheSpinBarRestartsAfterTenSpins) {
    gm->data.user.luckyWheelProgress = 10;
    auto* p = Open();
    EXPECT_EQ(Text("ProgressTxt"), "Progress: 10/10");
    p->SpinAds();
    Seconds(4.0);
    // After four seconds the ad is over but the wheel still turns, so a spin is counted at its
    // start and not at its payment. From a full 10 the count goes to 1, because the new spin is
    // the first of the next round.
    EXPECT_EQ(gm->data.user.luckyWheelProgress, 1);
    EXPECT_EQ(Text("ProgressTxt"), "Progress: 1/10");
}

TEST_F(WheelPopup, ClosingShowsTheExitAdAndFreesTheAvatar) {
    auto* p = Open();
    // Set by hand so that the check at the end shows the closing popup giving movement back.
    gm->playerCanMove = false;
    Seconds(1.0);
    EXPECT_EQ(ui.Tap("BtnBack"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(PopupLuckyWheel::Instance(), nullptr);
    (void)p;
    Seconds(0.2);
    EXPECT_TRUE(AdShown("ExitLuckyWheel"));
    EXPECT_TRUE(gm->playerCanMove);
}

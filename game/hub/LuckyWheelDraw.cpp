/*
 * Holds the wheel's draws, its slice arithmetic and the turning animation. A caller deals first,
 * then draws a prize index from that deal and a number of turns, and passes both to LandedSlice
 * and SpinDegrees, which count the same steps.
 */
#include "game/hub/LuckyWheelDraw.h"

#include <array>
#include <cstddef>

#include "engine/tween/Tween.h"

namespace game {

// The limits are cumulative and inclusive: r = 0.9 passes 0.7 and 0.85 and draws 15, while
// anything above 0.998 draws 100.
int LuckyWheelDraw::ValueFor(double r) {
    static constexpr std::array<float, 6> limits{0.7f, 0.85f, 0.95f, 0.98f, 0.995f, 0.998f};
    static constexpr std::array<int, 7> values{5, 10, 15, 20, 25, 50, 100};
    for (std::size_t i = 0; i < limits.size(); ++i)
        if (r <= static_cast<double>(limits[i])) return values[i];
    return values.back();
}

LuckyWheelDraw::Deal LuckyWheelDraw::DealSlices(const std::vector<int>& values, bool withGift,
                                                engine::Random& rng) {
    Deal deal;
    std::vector<int> pool = values;
    if (withGift) {
        deal.giftIndex = rng.Range(0, Slices);
        if (!pool.empty()) pool.pop_back();
    }
    deal.values.assign(Slices, 0);
    // Draws without replacement from a copy, so each listed value is used at most once. Slices
    // left when the pool runs out stay 0.
    for (int i = 0; i < Slices && !pool.empty(); ++i) {
        if (i == deal.giftIndex) continue;
        int pick = rng.Range(0, static_cast<int>(pool.size()));
        deal.values[i] = pool[pick];
        pool.erase(pool.begin() + pick);
    }
    return deal;
}

int LuckyWheelDraw::SliceOf(const Deal& deal, int value) {
    for (int i = 0; i < static_cast<int>(deal.values.size()); ++i)
        if (i != deal.giftIndex && deal.values[i] == value) return i;
    return -1;
}

int LuckyWheelDraw::LandedSlice(int prizeIndex, int turns) {
    // Whole turns keep the sum positive, so -1 lands on the last slice.
    return (prizeIndex + Slices * turns) % Slices;
}

float LuckyWheelDraw::SpinDegrees(int prizeIndex, int turns) {
    return static_cast<float>(prizeIndex + Slices * turns) * -SliceDegrees;
}

int LuckyWheelDraw::DrawPrize(const Deal& deal, float giftRate, engine::Random& rng) {
    double p = rng.NextDouble() * 100.0;
    if (p < giftRate) return deal.giftIndex;
    // A second, independent roll picks the value; if no slice carries it, the index is -1.
    return SliceOf(deal, ValueFor(rng.NextDouble()));
}

void LuckyWheelDraw::Spin(engine::Transform* wheel, float degrees, std::function<void()> done) {
    if (!wheel) return done();
    engine::Tween::KillTweensOf(*wheel);
    // The turn is added to the current rotation, so without this reset the previous spin's angle
    // would shift the stop.
    wheel->localRotation = glm::quat(1, 0, 0, 0);
    engine::Tween::RotateLocal(*wheel, {0, 0, degrees}, SpinSeconds, engine::RotateMode::Add)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(std::move(done));
}

}  // namespace game

// The wheel's chance and geometry: which values are dealt to the eight slices, which value a
// spin draws, where the wheel stops and how far it turns.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
class Transform;
}

namespace game {

class LuckyWheelDraw {
public:
    static constexpr int Slices = 8;
    static constexpr float SliceDegrees = 45.0f;
    static constexpr float SpinSeconds = 5.0f;
    static constexpr int GiftPet = 5;

    struct Deal {
        std::vector<int> values;  // per slice; the gift slice holds 0
        int giftIndex = -1;       // -1: no gift dealt
    };

    // The gem value a uniform r in [0, 1) draws. The thresholds are single-precision constants
    // compared in double, so r = 0.69999999 already draws 10.
    static int ValueFor(double r);
    // Deals `values` (at least eight) to the slices in a random order; with a gift the list's last
    // value is left out and one random slice carries the gift instead.
    static Deal DealSlices(const std::vector<int>& values, bool withGift, engine::Random& rng);
    // The first slice carrying `value`, or -1.
    static int SliceOf(const Deal& deal, int value);
    // Where a prize index (-1: none found) stops after `turns` whole turns: the last slice for -1.
    static int LandedSlice(int prizeIndex, int turns);
    // The turn, in degrees about the wheel's z axis, that brings the prize under the pointer.
    static float SpinDegrees(int prizeIndex, int turns);
    // A whole spin: the prize index by the gift rate (percent) or the value draw.
    static int DrawPrize(const Deal& deal, float giftRate, engine::Random& rng);
    static int DrawTurns(engine::Random& rng) { return rng.Range(5, 8); }
    // Turns the wheel from rest by `degrees` over SpinSeconds, easing out, then calls `done`
    // (at once when there is no wheel to turn).
    static void Spin(engine::Transform* wheel, float degrees, std::function<void()> done);
};

}  // namespace game

// The standard ease formulas: progress in, eased progress out.
#pragma once

#include <limits>

#include "engine/tween/Ease.h"

namespace engine {

class Easing {
public:
    // Marks "use the ease's own default" for the amount parameter.
    static constexpr float kDefaultAmount = std::numeric_limits<float>::quiet_NaN();
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticAmplitude = 1.0f;
    static constexpr float kElasticPeriod = 0.3f;        // In and Out elastic
    static constexpr float kInOutElasticPeriod = 0.45f;  // InOut elastic

    // Eases t (0 at the start, 1 at the end; not clamped, so loops and overshoots stay smooth).
    // amount: the overshoot of the Back eases (default 1.70158), the amplitude of the Elastic eases
    // (default 1, values below 1 count as 1), the number of flashes of the Flash eases (default 1;
    // an odd count ends on the end value, an even one back on the start value).
    // period: the period of the Elastic eases (0: 0.3, or 0.45 for InOutElastic); others ignore it.
    // Custom has no curve here and eases as OutQuad; tweens evaluate their curve instead.
    static float Evaluate(Ease ease, float t, float amount = kDefaultAmount, float period = 0.0f);

    // True for 1 to 36.
    static bool IsKnown(Ease ease);
};

}  // namespace engine

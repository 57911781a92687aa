#include "game/core/config/Param.h"

#include <cmath>

namespace game {

double Param::PlayerCurve(int level) const {
    // Each power is taken in double and rounded to float; the product, the sum and the ceiling stay
    // in float. The float pow overload differs by an ulp at some levels, which moves a ceiling.
    const float l = static_cast<float>(level);
    const float power = static_cast<float>(std::pow(static_cast<double>(l), static_cast<double>(constantB)));
    const float growth = static_cast<float>(std::pow(static_cast<double>(constantA), static_cast<double>(l)));
    const float product = growth * constantBase;
    const float sum = power + product;
    return static_cast<double>(std::ceil(sum));
}

double Param::EnemyCurve(int totalLv) const {
    const double t = static_cast<double>(totalLv);
    double value = std::pow(static_cast<double>(constantA), t - 1.0);
    value *= static_cast<double>(constantBase);
    value *= std::pow(t, static_cast<double>(constantB));
    return std::ceil(value);
}

}  // namespace game

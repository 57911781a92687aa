// Three constants of one stat curve, with the two curve shapes the game evaluates.
#pragma once

namespace game {

struct Param {
    float constantBase = 0;
    float constantA = 0;
    float constantB = 0;

    // Player curve at level L: ceil(L^constantB + constantA^L * constantBase); each power taken in
    // double and rounded to float, every later step in single
    // precision and only the result widened. Used for the avatar's stats, the power-level price and
    // the opponents that copy the avatar's curves.
    double PlayerCurve(int level) const;
    // Enemy curve at stage t: ceil(constantA^(t-1) * constantBase * t^constantB) in double precision.
    double EnemyCurve(int totalLv) const;
};

}  // namespace game

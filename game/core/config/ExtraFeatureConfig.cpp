#include "game/core/config/ExtraFeatureConfig.h"

#include <algorithm>

namespace game {

float ExtraFeatureConfig::GetMaxRankAtZeroScore(int scoreOffset) const {
    return (-_b - static_cast<float>(scoreOffset)) / _a;
}

void ExtraFeatureConfig::FitRankCurve() {
    auto& keys = rankToScoreCurve;
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].inTangent =
            i == 0 ? 0.0f : (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        keys[i].outTangent = i + 1 == keys.size()
                                 ? 0.0f
                                 : (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    if (keys.size() < 2) return;
    std::vector<CurveKey> byRank = keys;
    std::stable_sort(byRank.begin(), byRank.end(),
                     [](const CurveKey& l, const CurveKey& r) { return l.time > r.time; });
    const CurveKey& k0 = byRank[0];
    const CurveKey& k1 = byRank[1];
    _a = (k1.value - k0.value) / (k1.time - k0.time);
    _b = k0.value - k0.time * _a;
}

}  // namespace game

#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {

void BroadPhase::FindPairs(const std::vector<Bounds>& bounds, std::vector<std::pair<int, int>>& pairs) {
    const int n = static_cast<int>(bounds.size());
    if (n < 2) return;
    // Sweep along the axis on which the centres spread most, so the sweep prunes the most.
    glm::vec3 sum(0), sum2(0);
    for (const Bounds& b : bounds) {
        glm::vec3 c = (b.min + b.max) * 0.5f;
        sum += c;
        sum2 += c * c;
    }
    glm::vec3 variance = sum2 / float(n) - (sum / float(n)) * (sum / float(n));
    int axis =
        variance.x >= variance.y ? (variance.x >= variance.z ? 0 : 2) : (variance.y >= variance.z ? 1 : 2);

    _entries.clear();
    for (int i = 0; i < n; ++i) _entries.push_back({bounds[i].min[axis], bounds[i].max[axis], i});
    std::sort(_entries.begin(), _entries.end(), [](const Entry& l, const Entry& r) { return l.min < r.min; });
    for (int i = 0; i < n; ++i) {
        const Entry& e = _entries[i];
        for (int j = i + 1; j < n && _entries[j].min <= e.max; ++j)
            if (bounds[e.index].Overlaps(bounds[_entries[j].index]))
                pairs.emplace_back(e.index, _entries[j].index);
    }
}

}  // namespace engine

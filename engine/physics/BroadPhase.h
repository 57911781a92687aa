// Sweep and prune over collider bounds: sorts the bounds along the axis on which they spread most
// and pairs only those whose extents overlap there and on the other two axes.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

class BroadPhase {
public:
    // Appends to pairs every (i, j), i < j by sweep order, whose bounds overlap.
    void FindPairs(const std::vector<Bounds>& bounds, std::vector<std::pair<int, int>>& pairs);

private:
    struct Entry {
        float min;
        float max;
        int index;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine

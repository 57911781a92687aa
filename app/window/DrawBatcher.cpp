#include "app/window/DrawBatcher.h"

#include <algorithm>

namespace app {

bool DrawBatcher::Box::Overlaps(const Box& other) const {
    // A pixel's margin: edges that only touch may still share pixels.
    return other.lo.x < hi.x + 1 && lo.x < other.hi.x + 1 && other.lo.y < hi.y + 1 && lo.y < other.hi.y + 1;
}

bool DrawBatcher::Run::Takes(Kind shape, unsigned shapeTexture) const {
    if (shape == Kind::Flat) return kind != Kind::Other;
    return texture == shapeTexture || (kind == Kind::White && shape == Kind::Page);
}

bool DrawBatcher::Run::Overlaps(const Box& box) const {
    if (!bounds.Overlaps(box)) return false;
    return std::any_of(shapes.begin(), shapes.end(), [&](const Box& b) { return b.Overlaps(box); });
}

DrawBatcher::Placed DrawBatcher::Place(Kind kind, unsigned texture, unsigned white, const Box& box) {
    // Looking further back costs more than the draws it could still save.
    constexpr size_t kLookBack = 64;
    size_t target = _runs.size();
    for (size_t i = _runs.size(); i-- > 0 && _runs.size() - i <= kLookBack;) {
        if (_runs[i].Takes(kind, texture)) target = i;
        if (_runs[i].Overlaps(box)) break;  // the shape must be drawn after this run
    }
    if (target == _runs.size()) {
        Run run;
        run.texture = kind == Kind::Flat ? white : texture;
        run.kind = kind == Kind::Flat ? Kind::White : kind;
        run.bounds = box;
        _runs.push_back(std::move(run));
    }
    Run& run = _runs[target];
    bool becamePage = run.kind == Kind::White && kind == Kind::Page;
    if (becamePage) {
        run.texture = texture;
        run.kind = Kind::Page;
    }
    run.shapes.push_back(box);
    run.bounds = Box{glm::min(run.bounds.lo, box.lo), glm::max(run.bounds.hi, box.hi)};
    return Placed{target, becamePage};
}

}  // namespace app

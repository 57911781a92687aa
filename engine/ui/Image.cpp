#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Clips a convex polygon to the half-plane on the left of the directed line a->b.
std::vector<glm::vec2> ClipLeftOf(const std::vector<glm::vec2>& poly, glm::vec2 a, glm::vec2 b) {
    std::vector<glm::vec2> out;
    auto side = [&](glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i < poly.size(); ++i) {
        glm::vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        float sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return out;
}

// A counter-clockwise sector of the rectangle around centre c, from angle a0 sweeping s radians
// (s in [0, 2 pi]), built from wedges of at most a quarter turn so each clip stays convex.
std::vector<glm::vec2> Sector(const std::vector<glm::vec2>& rect, glm::vec2 c, float a0, float s,
                              float reach) {
    std::vector<glm::vec2> all;
    int pieces = static_cast<int>(std::ceil(s / (kPi * 0.5f) - 1e-6f));
    if (pieces < 1) pieces = 1;
    // The outline of the union: the centre, then the boundary points from start to end.
    all.push_back(c);
    for (int i = 0; i < pieces; ++i) {
        float lo = a0 + s * static_cast<float>(i) / static_cast<float>(pieces);
        float hi = a0 + s * static_cast<float>(i + 1) / static_cast<float>(pieces);
        glm::vec2 dl{std::cos(lo), std::sin(lo)}, dh{std::cos(hi), std::sin(hi)};
        auto wedge = ClipLeftOf(rect, c, c + dl * reach);
        wedge = ClipLeftOf(wedge, c + dh * reach, c);
        // Boundary points of this wedge, ordered by angle, skipping the centre.
        std::vector<std::pair<float, glm::vec2>> pts;
        for (glm::vec2 p : wedge) {
            glm::vec2 d = p - c;
            if (glm::dot(d, d) < 1e-8f) continue;
            float ang = std::atan2(d.y, d.x) - lo;
            while (ang < -1e-3f) ang += 2 * kPi;
            while (ang > 2 * kPi - 1e-3f) ang -= 2 * kPi;
            pts.emplace_back(ang, p);
        }
        std::sort(pts.begin(), pts.end(), [](auto& x, auto& y) { return x.first < y.first; });
        for (auto& [ang, p] : pts) {
            if (!all.empty() && glm::dot(all.back() - p, all.back() - p) < 1e-8f) continue;
            all.push_back(p);
        }
    }
    return all;
}
}  // namespace

std::vector<glm::vec2> Image::VisiblePolygon() const {
    Rect r = GetRectTransform().GetRect();
    std::vector<glm::vec2> rect{r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    if (type != Type::Filled) return rect;
    float f = fillAmount < 0 ? 0 : (fillAmount > 1 ? 1 : fillAmount);
    if (f <= 0) return {};
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        Rect part = r;
        if (horizontal) {
            part.width = r.width * f;
            if (fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * f;
            if (fillOrigin == 1) part.y = r.y + r.height - part.height;
        }
        return {part.Min(), {part.x + part.width, part.y}, part.Max(), {part.x, part.y + part.height}};
    }
    if (f >= 1) return rect;
    glm::vec2 centre;
    float start, total;
    if (fillMethod == FillMethod::Radial90) {
        glm::vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
        centre = corners[fillOrigin & 3];
        // The quarter turn inside the rectangle starts on the edge that runs clockwise from the corner.
        float inside[4] = {0.0f, -kPi * 0.5f, kPi, kPi * 0.5f};
        start = inside[fillOrigin & 3];
        total = kPi * 0.5f;
        if (fillClockwise) start += total;
    } else if (fillMethod == FillMethod::Radial180) {
        glm::vec2 edges[4] = {{r.Center().x, r.y},
                              {r.x, r.Center().y},
                              {r.Center().x, r.y + r.height},
                              {r.x + r.width, r.Center().y}};
        centre = edges[fillOrigin & 3];
        float inside[4] = {0.0f, -kPi * 0.5f, kPi, kPi * 0.5f};
        start = inside[fillOrigin & 3];
        total = kPi;
        if (fillClockwise) start += total;
    } else {
        centre = r.Center();
        float origin[4] = {-kPi * 0.5f, kPi, kPi * 0.5f, 0.0f};
        start = origin[fillOrigin & 3];
        total = 2 * kPi;
    }
    float sweep = total * f;
    float from = fillClockwise ? start - sweep : start;
    float reach = (r.width + r.height) * 4 + 1;
    return Sector(rect, centre, from, sweep, reach);
}

}  // namespace engine

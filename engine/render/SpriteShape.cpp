#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Slices of a full turn for round outlines: smooth at icon sizes.
constexpr int kRound = 48;

struct Entry {
    SpriteShape shape;
    const char* name;
};
constexpr std::array<Entry, 12> kNames{{{SpriteShape::RoundedRect, "rounded"},
                                        {SpriteShape::Pill, "pill"},
                                        {SpriteShape::Circle, "circle"},
                                        {SpriteShape::Ring, "ring"},
                                        {SpriteShape::Diamond, "diamond"},
                                        {SpriteShape::Gem, "gem"},
                                        {SpriteShape::Triangle, "triangle"},
                                        {SpriteShape::Star, "star"},
                                        {SpriteShape::Burst, "burst"},
                                        {SpriteShape::Heart, "heart"},
                                        {SpriteShape::Bar, "bar"},
                                        {SpriteShape::Hole, "hole"}}};
constexpr std::string_view kPrefix = "shape/";

using Fan = std::vector<glm::vec2>;

// A point of the unit square [0, 1]² placed in r.
glm::vec2 At(const Rect& r, float u, float v) {
    return {r.x + u * r.width, r.y + v * r.height};
}

Fan Ellipse(glm::vec2 c, glm::vec2 radii) {
    Fan fan{c};
    for (int i = 0; i <= kRound; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kRound;
        fan.push_back(c + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return fan;
}

Fan Rounded(const Rect& r, float radius) {
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    Fan fan{r.Center()};
    const glm::vec2 corners[4] = {{r.x + r.width - radius, r.y + radius},
                                  {r.x + r.width - radius, r.y + r.height - radius},
                                  {r.x + radius, r.y + r.height - radius},
                                  {r.x + radius, r.y + radius}};
    constexpr int kQuarter = kRound / 4;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kQuarter; ++i) {
            float a = (static_cast<float>(k) - 1.0f + static_cast<float>(i) / kQuarter) * 0.5f * kPi;
            fan.push_back(corners[k] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    fan.push_back(fan[1]);
    return fan;
}

std::vector<Fan> RingFans(const Rect& r) {
    glm::vec2 c = r.Center(), outer = 0.5f * r.Size(), inner = outer * 0.72f;
    std::vector<Fan> fans;
    for (int i = 0; i < kRound; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / kRound,
              a1 = 2 * kPi * static_cast<float>(i + 1) / kRound;
        glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        fans.push_back({c + inner * d0, c + outer * d0, c + outer * d1, c + inner * d1});
    }
    return fans;
}

// Where the ray from r's centre along d leaves r.
glm::vec2 OnEdge(const Rect& r, glm::vec2 d) {
    const glm::vec2 half = 0.5f * r.Size();
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return r.Center() + std::min(tx, ty) * d;
}

// The rectangle less a centred disc: one fan a slice, from the disc's edge out to the rectangle's,
// with the corner a slice passes.
std::vector<Fan> HoleFans(const Rect& r) {
    const glm::vec2 c = r.Center(), half = 0.5f * r.Size();
    const float radius = SpriteShapes::kHoleShare * 0.5f * std::min(r.width, r.height);
    std::vector<Fan> fans;
    for (int i = 0; i < kRound; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / kRound,
              a1 = 2 * kPi * static_cast<float>(i + 1) / kRound;
        glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        Fan fan{c + radius * d0, OnEdge(r, d0)};
        for (glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y),
                                 glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y)}) {
            // Strictly between the slice's two rays.
            const float from0 = d0.x * corner.y - d0.y * corner.x, to1 = corner.x * d1.y - corner.y * d1.x;
            if (from0 > 0 && to1 > 0) fan.push_back(c + corner);
        }
        fan.push_back(OnEdge(r, d1));
        fan.push_back(c + radius * d1);
        fans.push_back(std::move(fan));
    }
    return fans;
}

// Points around the centre, alternating between the outer edge and inner times it, one point up.
Fan Spikes(const Rect& r, int points, float inner) {
    Fan fan{r.Center()};
    glm::vec2 c = r.Center(), outer = 0.5f * r.Size();
    for (int i = 0; i <= 2 * points; ++i) {
        float a = 0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(points);
        fan.push_back(c + (i % 2 == 0 ? outer : outer * inner) * glm::vec2(std::cos(a), std::sin(a)));
    }
    return fan;
}

Fan Heart(const Rect& r) {
    // The classic parametric heart, scaled to fill the rectangle; seen from a point a little
    // below its middle, every edge point is in view, so it fills as one fan.
    Fan outline;
    for (int i = 0; i <= kRound; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / kRound;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.emplace_back((x + 17) / 34.0f, (y + 17.5f) / 30.0f);
    }
    Fan fan{At(r, 0.5f, 0.45f)};
    for (glm::vec2 p : outline) fan.push_back(At(r, p.x, p.y));
    return fan;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto cross = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

std::string SpriteShapes::Name(SpriteShape shape) {
    for (const Entry& e : kNames)
        if (e.shape == shape) return std::string(kPrefix) + e.name;
    return {};
}

std::optional<SpriteShape> SpriteShapes::Parse(std::string_view sprite) {
    if (sprite.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    sprite.remove_prefix(kPrefix.size());
    for (const Entry& e : kNames)
        if (sprite == e.name) return e.shape;
    return std::nullopt;
}

std::vector<std::vector<glm::vec2>> SpriteShapes::Fans(SpriteShape shape, const Rect& r) {
    float shorter = std::min(r.width, r.height);
    switch (shape) {
        case SpriteShape::RoundedRect:
            return {Rounded(r, 0.1f * shorter)};
        case SpriteShape::Pill:
            return {Rounded(r, 0.5f * shorter)};
        case SpriteShape::Circle:
            return {Ellipse(r.Center(), 0.5f * r.Size())};
        case SpriteShape::Ring:
            return RingFans(r);
        case SpriteShape::Diamond:
            return {{At(r, 0.5f, 0), At(r, 1, 0.5f), At(r, 0.5f, 1), At(r, 0, 0.5f)}};
        case SpriteShape::Gem:
            return {{At(r, 0.5f, 0), At(r, 1, 0.62f), At(r, 0.78f, 1), At(r, 0.22f, 1), At(r, 0, 0.62f)}};
        case SpriteShape::Triangle:
            return {{At(r, 0, 0), At(r, 1, 0.5f), At(r, 0, 1)}};
        case SpriteShape::Star:
            return {Spikes(r, 5, 0.45f)};
        case SpriteShape::Burst:
            return {Spikes(r, 12, 0.62f)};
        case SpriteShape::Heart:
            return {Heart(r)};
        case SpriteShape::Hole:
            return HoleFans(r);
        case SpriteShape::Bar: {
            float h = 0.18f * r.height;
            return {Rounded(Rect{r.x, r.y + 0.5f * (r.height - h), r.width, h}, 0.5f * h)};
        }
    }
    return {};
}

bool SpriteShapes::Contains(SpriteShape shape, const Rect& r, glm::vec2 p) {
    for (const auto& fan : Fans(shape, r))
        for (size_t i = 2; i < fan.size(); ++i)
            if (InTriangle(p, fan[0], fan[i - 1], fan[i])) return true;
    return false;
}

}  // namespace engine

// A keyframed curve (cubic Hermite segments between keys), as authored in the editor: eases,
// leaderboard rank curves and other tuning curves.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key

    Keyframe() = default;
    Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys[static_cast<size_t>(index)]; }

    // Inserted in time order, after keys of the same time; returns its index (-1 for a time that
    // is not a number).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at `index` and keeps the keys in time order; returns the key's new index,
    // or -1 when there is no such key or the new time is not finite (the key then stays as it was).
    int MoveKey(int index, const Keyframe& key);

    // Clamped to the first and last keys outside their range; 0 for an empty curve. A segment
    // with an infinite tangent at either end holds its first key's value (a step).
    float Evaluate(float time) const;

    // Flat tangents: starts and ends at rest (the default custom ease is EaseInOut(0, 0, 1, 1)).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> _keys;  // sorted by time, stable for equal times
};

}  // namespace engine

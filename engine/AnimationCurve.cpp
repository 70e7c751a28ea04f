/*
 * Stores keyframes sorted by time and evaluates the curve between them by cubic Hermite
 * interpolation. The constructor sorts and AddKey inserts in place, and Evaluate relies on that
 * order for its binary search. Outside the keys the curve holds the nearest end value, and without
 * keys it is 0.
 */
#include "engine/AnimationCurve.hpp"

#include <algorithm>

namespace Zyvo::Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so a single key remains and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // upper_bound places a new key behind those with the same time, matching the stable sort in
    // the constructor.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // For a time that is a number, the clamps above leave it strictly between the first and last
    // key, so both next and next - 1 are valid.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time, so their weights are scaled by dt. Halfway, at t =
    // 0.5, the weights are 0.5 for each value and 0.125 and -0.125 for the tangents, so equal
    // tangents cancel out.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Zyvo::Engine

#pragma once

#include <vector>

namespace Zyvo::Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keyframes, cubic Hermite between neighbours; constant before the first and after the last
// key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // The straight line between two points (tangents along it).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Starts and ends flat.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int AddKey(Keyframe key);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Zyvo::Engine

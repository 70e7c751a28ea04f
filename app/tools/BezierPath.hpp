#pragma once

#include <vector>

#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Tools {

// What a path sample does past the ends.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

// A chain of cubic Bezier segments: control points anchor, handle, handle, anchor, handle, ... in the
// object's local space. Its vertex path samples the curve evenly by length and is read in world space.
class BezierPath : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BezierPath, Engine::SceneBehaviour)
public:
    // Samples taken along each segment before the even spacing.
    int samplesPerSegment = 32;

    // Needs 3k + 1 points, k >= 1; throws ArgumentException otherwise.
    void SetControlPoints(std::vector<Engine::Vector3> points);
    const std::vector<Engine::Vector3>& ControlPoints() const { return _points; }
    int NumPoints() const { return static_cast<int>(_points.size()); }
    Engine::Vector3 GetPoint(int index) const;
    // Throws ArgumentOutOfRangeException for an index outside the points. The vertex path follows.
    void SetPoint(int index, Engine::Vector3 localPosition);

    // Length of the curve (local units).
    float Length() const { return _length; }
    // The world point at `t` of the length: with Stop, t is limited to 0..1.
    Engine::Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

private:
    void Regenerate();
    Engine::Vector3 Local(float t) const;

    std::vector<Engine::Vector3> _points;
    std::vector<Engine::Vector3> _samples;
    std::vector<float> _distances;
    float _length = 0;
};

}  // namespace Zyvo::Tools

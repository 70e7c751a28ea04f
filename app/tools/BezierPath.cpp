/*
 * Turns control points into a polyline with running lengths, so that a time maps to an equal share
 * of the distance and not of the curve parameter. Any change of the points rebuilds the whole
 * polyline through Regenerate; a new samplesPerSegment counts only from the next rebuild.
 * GetPointAtTime first brings the time into range, then Local looks it up, and the result is moved
 * to world space.
 */
#include "app/tools/BezierPath.hpp"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Tools {

using Engine::Vector3;

void BezierPath::SetControlPoints(std::vector<Vector3> points) {
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) {
        throw ArgumentException("A Bezier path needs 3k + 1 control points.");
    }
    _points = std::move(points);
    Regenerate();
}

Vector3 BezierPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) throw ArgumentOutOfRangeException::For("index");
    return _points[static_cast<std::size_t>(index)];
}

void BezierPath::SetPoint(int index, Vector3 localPosition) {
    if (index < 0 || index >= NumPoints()) throw ArgumentOutOfRangeException::For("index");
    _points[static_cast<std::size_t>(index)] = localPosition;
    Regenerate();
}

void BezierPath::Regenerate() {
    _samples.clear();
    _distances.clear();
    const int per = std::max(1, samplesPerSegment);
    for (std::size_t s = 0; s + 3 < _points.size(); s += 3) {
        const Vector3 &a = _points[s], &b = _points[s + 1], &c = _points[s + 2], &d = _points[s + 3];
        // Later segments skip i = 0, as that point is the previous segment's last one. Two
        // segments of 32 give 65 samples.
        for (int i = s == 0 ? 0 : 1; i <= per; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(per), u = 1 - t;
            _samples.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
    }
    _length = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        if (i > 0) _length += Vector3::Distance(_samples[i - 1], _samples[i]);
        _distances.push_back(_length);
    }
}

Vector3 BezierPath::Local(float t) const {
    if (_samples.empty()) return Vector3::Zero();
    // All samples coincide, so there is no distance to divide.
    if (_length <= 0) return _samples.front();
    const float target = t * _length;
    auto it = std::lower_bound(_distances.begin(), _distances.end(), target);
    if (it == _distances.begin()) return _samples.front();
    if (it == _distances.end()) return _samples.back();
    // With distances 0, 1, 3 and t = 0.5, the target 1.5 gives i = 2 and f = 0.25.
    const auto i = static_cast<std::size_t>(it - _distances.begin());
    const float span = _distances[i] - _distances[i - 1];
    const float f = span > 0 ? (target - _distances[i - 1]) / span : 0;
    return Vector3::LerpUnclamped(_samples[i - 1], _samples[i], f);
}

Vector3 BezierPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    switch (end) {
        case EndOfPathInstruction::Stop:
            t = std::clamp(t, 0.0f, 1.0f);
            break;
        case EndOfPathInstruction::Loop:
            // -0.25 becomes 0.75, and exactly 1 becomes 0, the start.
            t = t - std::floor(t);
            break;
        case EndOfPathInstruction::Reverse: {
            // 1.25 becomes 0.75 on the way back, and 2 is the start again.
            float r = std::fmod(std::fabs(t), 2.0f);
            t = r > 1 ? 2 - r : r;
            break;
        }
    }
    return GetTransform().TransformPoint(Local(t));
}

}  // namespace Zyvo::Tools

/*
 * Turns a row of control points into world-space points, velocities and lengths, and keeps a line
 * drawn along them. Sampling goes through CurveAt, which picks four neighbours out of _points;
 * SetControlPoint and SetControlPointMode end in EnforceMode, so that the handles around a join
 * keep their tie. _points and _modes must grow together, one mode for each join. In
 * source-and-destination mode, Update rewrites the first four points from the two transforms, so
 * edits to those do not last.
 */
#include "training/interactions/curves/BezierSpline.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "training/interactions/curves/Bezier.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

BezierSpline::BezierSpline() { Reset(); }

// Closing sets point 0 to its own value: the zero delta shifts no handle, but the last point lands
// on the first and EnforceMode ties the handles across the seam. Opening again leaves the points
// where they are.
void BezierSpline::SetLoop(bool value) {
    _loop = value;
    if (value) {
        _modes.back() = _modes.front();
        SetControlPoint(0, _points[0]);
    }
}

void BezierSpline::SetStepsPerCurve(int value) {
    if (value <= 0) return;
    _stepsPerCurve = value;
    AssignLineRendererPoints();
}

void BezierSpline::SetLineRendererWidth(float value) {
    _lineRendererWidth = value;
    if (_lr) _lr->widthMultiplier = value;
}

void BezierSpline::SetLineRendererTextureMode(LineTextureMode value) { _lrTextureMode = value; }

Engine::LineRenderer* BezierSpline::LineRenderer() {
    if (!_lr) InitialiseLineRenderer();
    return _lr.Get();
}

// Needs at least four points. With 7 points (two curves), t = 0.75 becomes 1.5: curve 1, first
// point 3, local t 0.5.
std::size_t BezierSpline::CurveAt(float& t) const {
    // The end is handled apart because scaling t = 1 would give curve index 2 of two curves, whose
    // points lie past the end of _points.
    if (t >= 1) {
        t = 1;
        return _points.size() - 4;
    }
    t = Engine::Mathf::Clamp01(t) * static_cast<float>(CurveCount());
    int curve = static_cast<int>(t);
    t -= static_cast<float>(curve);
    return static_cast<std::size_t>(curve) * 3;
}

Vector3 BezierSpline::GetLocation(float t) const {
    std::size_t i = CurveAt(t);
    return Bezier::GetPoint(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], t);
}

Vector3 BezierSpline::GetPoint(float t) const { return GetTransform().TransformPoint(GetLocation(t)); }

Vector3 BezierSpline::GetVelocity(float t) const {
    std::size_t i = CurveAt(t);
    const Engine::Transform& own = GetTransform();
    return own.TransformPoint(
               Bezier::GetFirstDerivative(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], t)) -
           own.Position();
}

Vector3 BezierSpline::GetDirection(float t) const { return GetVelocity(t).Normalized(); }

// Sums straight chords between world-space samples, so the result comes out slightly short on a
// bend and nears the true length as samples grow.
float BezierSpline::GetLength(int samples) const {
    if (samples <= 0) return 0;
    float length = 0;
    Vector3 previous = GetPoint(0);
    float step = 1.0f / static_cast<float>(samples);
    for (int i = 1; i <= samples; ++i) {
        Vector3 next = GetPoint(step * static_cast<float>(i));
        length += Vector3::Distance(previous, next);
        previous = next;
    }
    return length;
}

// Moving a join carries its handles along by the same delta; in a loop the first and last points
// move as one. An index out of range throws from at() before anything is changed.
void BezierSpline::SetControlPoint(int index, Vector3 point) {
    const int count = ControlPointCount();
    auto at = [this](int i) -> Vector3& { return _points.at(static_cast<std::size_t>(i)); };
    if (index % 3 == 0) {
        Vector3 delta = point - at(index);
        if (_loop) {
            if (index == 0) {
                at(1) += delta;
                at(count - 2) += delta;
                at(count - 1) = point;
            } else if (index == count - 1) {
                at(0) = point;
                at(1) += delta;
                at(index - 1) += delta;
            } else {
                at(index - 1) += delta;
                at(index + 1) += delta;
            }
        } else {
            if (index > 0) at(index - 1) += delta;
            if (index + 1 < count) at(index + 1) += delta;
        }
    }
    at(index) = point;
    EnforceMode(index);
}

// Each join shares its mode with the handles beside it: with 7 points, indices 0 and 1 give mode
// 0, 2 to 4 give 1, 5 and 6 give 2.
BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    return _modes.at(static_cast<std::size_t>((index + 1) / 3));
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    std::size_t m = static_cast<std::size_t>((index + 1) / 3);
    _modes.at(m) = mode;
    if (_loop) {
        if (m == 0)
            _modes.back() = mode;
        else if (m == _modes.size() - 1)
            _modes.front() = mode;
    }
    EnforceMode(index);
}

// Keeps the handle on the edited side and moves the opposite one. Editing index 2 or 3 holds
// handle 2 and places 4; editing 4 holds 4 and places 2. The ends of an open spline have only one
// handle, so they are left alone.
void BezierSpline::EnforceMode(int index) {
    int m = (index + 1) / 3;
    BezierControlPointMode mode = _modes.at(static_cast<std::size_t>(m));
    if (mode == BezierControlPointMode::Free ||
        (!_loop && (m == 0 || m == static_cast<int>(_modes.size()) - 1))) {
        return;
    }
    const int count = ControlPointCount();
    int join = m * 3;
    // At the seam of a loop the neighbours wrap past the duplicated end point: for join 0 of 7
    // points, before is 5 and after is 1.
    int before = join - 1 < 0 ? count - 2 : join - 1;
    int after = join + 1 >= count ? 1 : join + 1;
    int fixed = index <= join ? before : after;
    int enforced = index <= join ? after : before;
    auto at = [this](int i) -> Vector3& { return _points.at(static_cast<std::size_t>(i)); };
    Vector3 middle = at(join);
    Vector3 tangent = middle - at(fixed);
    // Mirrored copies the held handle's distance; Aligned keeps the moved handle's own. With the
    // join at (3, 0, 0) and the held handle at (2, 1, 0), Mirrored gives (4, -1, 0).
    if (mode == BezierControlPointMode::Aligned) {
        tangent = tangent.Normalized() * Vector3::Distance(middle, at(enforced));
    }
    at(enforced) = middle + tangent;
}

void BezierSpline::AddCurve() {
    Vector3 last = _points.back();
    _points.push_back(last + Vector3(1, 0, 0));
    _points.push_back(last + Vector3(2, 0, 0));
    _points.push_back(last + Vector3(3, 0, 0));
    _modes.push_back(_modes.back());
    EnforceMode(ControlPointCount() - 4);
    if (_loop) {
        _points.back() = _points.front();
        _modes.back() = _modes.front();
        EnforceMode(0);
    }
}

void BezierSpline::Reset() {
    _points = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)};
    _modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

void BezierSpline::SetControlPoints(const std::vector<Vector3>& points, float h) {
    if (points.size() < 2) {
        Engine::Console::LogError(
            "Can't set Bezier Control points because the provided list doesn't have enough values.", this);
        return;
    }
    Reset();
    _points[0] = points[0];
    _points[1] = points[0] + (points[1] - points[0]) * h;
    _points[2] = points[1] + (points[0] - points[1]) * h;
    _points[3] = points[1];
    const std::size_t n = points.size();
    // The handle leaving an inner point lies along the chord between its neighbours, at half of h,
    // and the last handle sits on the end point itself. Points at x = 0, 2, 6 with h = 0.5 give 0,
    // 1, 1, 2, 3.5, 6, 6.
    for (std::size_t i = 2; i < n; ++i) {
        const Vector3 previous = points[i - 1];
        const Vector3 current = points[i];
        _points.push_back(previous + ((previous - points[i - 2]) + (current - previous)) * 0.5f * h);
        _points.push_back(i + 1 < n ? current + ((current - points[i + 1]) + (previous - current)) * 0.5f * h
                                    : current);
        _points.push_back(current);
        _modes.push_back(_modes.back());
        EnforceMode(ControlPointCount() - 4);
    }
}

void BezierSpline::SetSourceAndDestinationTransform(Engine::Transform* sourceTrans,
                                                    Engine::Transform* destTrans) {
    if (!sourceTrans || !destTrans) return;
    _sourceTransform = sourceTrans;
    _destinationTransform = destTrans;
    _points.assign(4, Vector3::Zero());
    UpdateSourceAndDestination();
}

void BezierSpline::UpdateSourceAndDestination() {
    Engine::Transform* source = _sourceTransform.Get();
    Engine::Transform* destination = _destinationTransform.Get();
    if (!source || !destination || _points.size() < 4) return;
    const Engine::Transform& own = GetTransform();
    // Both handles lie in front of their transform, along its forward axis, so the curve runs into
    // the destination against that one's forward.
    _points[0] = own.InverseTransformPoint(source->Position());
    _points[1] = own.InverseTransformPoint(source->Position() + source->Forward() * _tangentOffset);
    _points[2] = own.InverseTransformPoint(destination->Position() + destination->Forward() * _tangentOffset);
    _points[3] = own.InverseTransformPoint(destination->Position());
    AssignLineRendererPoints();
}

void BezierSpline::AssignLineRendererPoints() {
    Engine::LineRenderer* line = _lr.Get();
    if (!line) return;
    const int n = _stepsPerCurve * CurveCount();
    std::vector<Vector3> positions;
    positions.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) positions.push_back(GetPoint(static_cast<float>(i) / static_cast<float>(n)));
    positions.push_back(GetPoint(1));
    line->SetPositions(std::move(positions));
}

void BezierSpline::InitialiseLineRenderer() {
    Engine::LineRenderer* line = GetComponent<Engine::LineRenderer>();
    if (!line) line = &GetSceneObject().AddComponent<Engine::LineRenderer>();
    // Set before the calls below, since AssignLineRendererPoints does nothing without _lr.
    _lr = line;
    line->widthMultiplier = _lineRendererWidth;
    if (_matLR) line->SetSharedMaterial(_matLR.Get());
    AssignLineRendererPoints();
    if (_useSourceDestination)
        SetSourceAndDestinationTransform(_sourceTransform.Get(), _destinationTransform.Get());
}

void BezierSpline::Start() {
    if (_useLineRenderer && !_lr) InitialiseLineRenderer();
}

void BezierSpline::Update() {
    if (_useLineRenderer && !_lr) {
        InitialiseLineRenderer();
    } else if (Engine::LineRenderer* line = _lr.Get()) {
        if (Engine::Material* material = line->SharedMaterial() ? line->GetMaterial() : nullptr) {
            Engine::Vector2 offset = material->MainTextureOffset();
            // fmod keeps the offset from growing without bound: 0.95 + 0.1 wraps to 0.05.
            material->SetMainTextureOffset(
                {std::fmod(offset.x + Engine::Time::deltaTime() * _textureSpeed, 1.0f), 0});
            material->SetMainTextureScale({material->MainTextureScale().x, 1});
        }
        // In source-and-destination mode the call below redraws, so drawing here would do it
        // twice.
        if (!_useSourceDestination) AssignLineRendererPoints();
    }
    if (_useSourceDestination) UpdateSourceAndDestination();
}

}  // namespace Zyvo::Interactions

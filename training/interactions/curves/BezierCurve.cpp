/*
 * Evaluates one cubic curve in local space and hands points and velocities out in world space
 * through the object's transform.
 */
#include "training/interactions/curves/BezierCurve.hpp"

#include "engine/Transform.hpp"
#include "training/interactions/curves/Bezier.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

void BezierCurve::Reset() {
    _Points = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)};
}

Vector3 BezierCurve::GetPoint(float t) const {
    return GetTransform().TransformPoint(Bezier::GetPoint(_Points[0], _Points[1], _Points[2], _Points[3], t));
}

// Subtracting the position takes the translation back out of TransformPoint, which leaves the
// derivative rotated and scaled.
Vector3 BezierCurve::GetVelocity(float t) const {
    const Engine::Transform& own = GetTransform();
    return own.TransformPoint(Bezier::GetFirstDerivative(_Points[0], _Points[1], _Points[2], _Points[3], t)) -
           own.Position();
}

}  // namespace Zyvo::Interactions

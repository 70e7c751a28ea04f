/*
 * Evaluates quadratic and cubic Bezier curves and their first derivatives directly from the
 * control points, keeping no state.
 */
#include "training/interactions/curves/Bezier.hpp"

#include "engine/Mathf.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Engine::Mathf::Clamp01(t);
    float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// Unlike in the cubic form, a t outside [0, 1] extends the derivative along its straight line; at
// t = 0 it is 2 * (p1 - p0).
Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Engine::Mathf::Clamp01(t);
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Engine::Mathf::Clamp01(t);
    float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace Zyvo::Interactions

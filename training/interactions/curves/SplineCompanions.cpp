/*
 * Feeds a spline's first two control points from transforms each frame, and separately advances a
 * looping progress value.
 */
#include "training/interactions/curves/SplineCompanions.hpp"

#include <algorithm>

#include "engine/Time.hpp"

namespace Zyvo::Interactions {

void BezierTipManipulator::Update() {
    BezierSpline* spline = _spline.Get();
    if (!spline) return;
    const Engine::Transform& frame = spline->GetTransform();
    if (_point1) spline->SetControlPoint(0, frame.InverseTransformPoint(_point1->Position()));
    // Must come second: moving point 0 also shifts handle 1, which this then overrides.
    if (_point2) spline->SetControlPoint(1, frame.InverseTransformPoint(_point2->Position()));
}

void SplineWalker::Update() {
    progress = std::min(progress + Engine::Time::deltaTime() / duration, 1.0f);
    if (progress >= 1) progress = 0;
}

}  // namespace Zyvo::Interactions

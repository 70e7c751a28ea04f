#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "training/interactions/curves/BezierSpline.hpp"

namespace Zyvo::Interactions {

// Drags a spline's start with one transform and its first handle with another.
class BezierTipManipulator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BezierTipManipulator, Engine::SceneBehaviour)
public:
    BezierTipManipulator() = default;
    BezierTipManipulator(const BezierTipManipulator& other) = default;

    Engine::Ref<BezierSpline> _spline;
    Engine::Ref<Engine::Transform> _point1;
    Engine::Ref<Engine::Transform> _point2;

    void Update() override;
};

// A progress from 0 to 1 over `duration` seconds, starting again at 0; it moves nothing by itself.
class SplineWalker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SplineWalker, Engine::SceneBehaviour)
public:
    SplineWalker() = default;
    SplineWalker(const SplineWalker& other) = default;

    Engine::Ref<BezierSpline> spline;
    float duration = 0;
    float progress = 0;

    void Update() override;
};

}  // namespace Zyvo::Interactions

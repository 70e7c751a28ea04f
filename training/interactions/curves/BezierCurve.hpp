#pragma once

#include <array>

#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Interactions {

// One cubic curve of four local points.
class BezierCurve : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BezierCurve, Engine::SceneBehaviour)
public:
    BezierCurve() { Reset(); }
    BezierCurve(const BezierCurve& other) = default;

    std::array<Engine::Vector3, 4> _Points;

    void Reset();
    Engine::Vector3 GetPoint(float t) const;
    Engine::Vector3 GetVelocity(float t) const;
    Engine::Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }
};

// Two points of a straight line, as data.
class Line : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Line, Engine::SceneBehaviour)
public:
    Line() = default;
    Line(const Line& other) = default;

    Engine::Vector3 _Point1;
    Engine::Vector3 _Point2;
};

}  // namespace Zyvo::Interactions

#pragma once

#include "engine/Vector3.hpp"

namespace Zyvo::Interactions {

// The quadratic and cubic Bezier curves.
class Bezier {
public:
    // t is clamped to [0, 1].
    static Engine::Vector3 GetPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t);
    // t is not clamped.
    static Engine::Vector3 GetFirstDerivative(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                              float t);
    // t is clamped to [0, 1].
    static Engine::Vector3 GetPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                    Engine::Vector3 p3, float t);
    // t is clamped to [0, 1].
    static Engine::Vector3 GetFirstDerivative(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                              Engine::Vector3 p3, float t);
};

}  // namespace Zyvo::Interactions

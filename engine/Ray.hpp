#pragma once

#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

// A half-line from an origin along a unit direction (normalised on construction).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Zyvo::Engine

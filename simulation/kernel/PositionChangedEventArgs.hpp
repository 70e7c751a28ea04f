#pragma once

#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Model {

// Carries the position as it was before the change.
template <class T>
struct PositionChangedEventArgs {
    T PreviousPosition{};
};

// Carries the (world or local) orientation as it was before the change.
struct OrientationChangedEventArgs {
    Mathematics::Vector3 PreviousOrientation;
};

}  // namespace Zyvo::Simulator::Model

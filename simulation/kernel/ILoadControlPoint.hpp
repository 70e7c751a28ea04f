#pragma once

#include "simulation/kernel/ISimEntity.hpp"

namespace Zyvo::Simulator::Model {

// A point that admits and releases loads; the model files entities of this kind in its control-point
// registry.
class ILoadControlPoint : public virtual ISimEntity {};

}  // namespace Zyvo::Simulator::Model

#pragma once

#include "simulation/kernel/ISimEntity.hpp"

namespace Zyvo::Simulator::Model {

// A unit of material; the model files entities of this kind in its load registry.
class ILoad : public virtual ISimEntity {};

}  // namespace Zyvo::Simulator::Model

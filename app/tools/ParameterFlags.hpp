#pragma once

#include "app/shell/ParameterFlags.hpp"

namespace Zyvo::Tools {

// The behaviour flags a model file stores per node are the ones the object registry keeps.
using Shell::ParameterFlags;

}  // namespace Zyvo::Tools

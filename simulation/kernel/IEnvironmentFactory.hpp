#pragma once

#include <memory>

#include "simulation/kernel/IEnvironment.hpp"

namespace Zyvo::Utils {

// Builds the environment that CreateEnvironment installs.
class IEnvironmentFactory {
public:
    virtual ~IEnvironmentFactory() = default;
    virtual std::shared_ptr<IEnvironment> Create() = 0;
};

}  // namespace Zyvo::Utils

#pragma once

#include <memory>

#include "simulation/kernel/IRNG.hpp"

namespace Zyvo::Util::Distributions {

// Offered to applications; the library has no implementation of its own.
class IRNGFactory {
public:
    virtual ~IRNGFactory() = default;
    virtual std::shared_ptr<IRNG> create() = 0;
};

}  // namespace Zyvo::Util::Distributions

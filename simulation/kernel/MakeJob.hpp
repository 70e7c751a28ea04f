#pragma once

#include <memory>
#include <utility>

#include "simulation/kernel/detail/JobBlocks.hpp"

namespace Zyvo::Simulator::Engine {

// The same as std::make_shared<T>, with the job and its count in one recycled block.
template <class T, class... Args>
std::shared_ptr<T> MakeJob(Args&&... args) {
    return std::allocate_shared<T>(detail::JobAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Zyvo::Simulator::Engine

#include "simulation/kernel/IJob.hpp"

#include <atomic>

#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
std::atomic<std::uint64_t> nextJobIdentity{1};
}

IJob::IJob() : _identity(nextJobIdentity.fetch_add(1, std::memory_order_relaxed)) {}

std::string IJob::ToString() const { return Utils::QualifiedTypeName(*this); }

}  // namespace Zyvo::Simulator::Engine

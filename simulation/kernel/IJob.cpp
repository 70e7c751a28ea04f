#include "simulation/kernel/IJob.hpp"

#include "simulation/kernel/Sequence.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

IJob::IJob() : _identity(Sequence<IJob>::Next()) {}

std::string IJob::ToString() const { return Utils::QualifiedTypeName(*this); }

}  // namespace Zyvo::Simulator::Engine

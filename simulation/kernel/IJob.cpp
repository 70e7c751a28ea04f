/*
 * Gives jobs without a text form of their own their qualified class name.
 */
#include "simulation/kernel/IJob.hpp"

#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Engine {

std::string IJob::ToString() const { return Utils::QualifiedTypeName(*this); }

}  // namespace Zyvo::Simulator::Engine

/*
 * Builds motors through one shared factory, which remembers a context for the calls that bring
 * none.
 */
#include "simulation/flow/MotorFactory.hpp"

#include "core/Exceptions.hpp"
#include "simulation/flow/AcceleratingMotor.hpp"

namespace Zyvo::Simulator::MotorController {

MotorFactory* MotorFactory::instance() {
    static MotorFactory factory;
    return &factory;
}

std::shared_ptr<IMotor> MotorFactory::Create(Engine::SimContext* context, const std::string& motortype) {
    // Only an unset context is filled in: a later call with another context builds its motor there
    // and leaves the stored one alone.
    if (_context == nullptr) _context = context;
    if (motortype == "FixedAcceleration") return std::make_shared<AcceleratingMotor>(context);
    return std::make_shared<Motor>(context);
}

std::shared_ptr<IMotor> MotorFactory::Create(const std::string& motortype) {
    if (_context == nullptr)
        throw ArgumentNullException::For("context", "MotorFactory Create expects a valid Context");
    return Create(_context, motortype);
}

}  // namespace Zyvo::Simulator::MotorController

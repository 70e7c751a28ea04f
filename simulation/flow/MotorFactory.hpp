#pragma once

#include <memory>
#include <string>

#include "simulation/flow/IMotor.hpp"

namespace Zyvo::Simulator::Engine {
class SimContext;
}

namespace Zyvo::Simulator::MotorController {

// Builds motors by type name: "FixedAcceleration" for an accelerating motor, anything else a fixed-speed one.
class MotorFactory {
public:
    static MotorFactory* instance();

    std::shared_ptr<IMotor> Create(Engine::SimContext* context, const std::string& motortype);
    // With the factory's own context, which the first Create with a context gives it.
    std::shared_ptr<IMotor> Create(const std::string& motortype);

    Engine::SimContext* Context() const { return _context; }
    void SetContext(Engine::SimContext* context) { _context = context; }

private:
    MotorFactory() = default;
    Engine::SimContext* _context = nullptr;
};

}  // namespace Zyvo::Simulator::MotorController

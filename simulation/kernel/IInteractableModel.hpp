#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zyvo::Simulator::Model {

// A model that exchanges telegrams with the outside and is stepped as simulated time advances.
class IInteractableModel {
public:
    virtual ~IInteractableModel() = default;
    virtual void Step(double delta) = 0;
    virtual void Received(std::int32_t id, const std::string& telegram) = 0;
    virtual void Received(std::int32_t id, const std::vector<std::uint8_t>& msg) = 0;
    virtual void Send(std::int32_t id, const std::vector<std::uint8_t>& msg) = 0;
    virtual void Send(std::int32_t id, const std::string& telegram) = 0;
};

}  // namespace Zyvo::Simulator::Model

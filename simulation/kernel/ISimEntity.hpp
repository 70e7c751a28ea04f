#pragma once

#include <cstdint>

namespace Zyvo::Simulator::Model {

// Every named thing in a simulation.
class ISimEntity {
public:
    virtual ~ISimEntity() = default;

    virtual std::int64_t SimID() const = 0;
};

}  // namespace Zyvo::Simulator::Model

#pragma once

#include <cstdint>
#include <string>

#include "core/Event.hpp"

namespace Zyvo::Simulator::Model {
class ISimModel;
}

namespace Zyvo::Simulator::TimeValues {

// An entity that announces that one of its time values changed.
class ITimeValueNotifier {
public:
    virtual ~ITimeValueNotifier() = default;

    virtual std::int64_t SimID() const = 0;
    // The entity's model; null when it has none. Not owned.
    virtual Zyvo::Simulator::Model::ISimModel* Model() const = 0;
    virtual std::string Name() const = 0;

    // The description of the time value that changed.
    Zyvo::Event<const std::string&> OnTimeValueUpdated;
};

}  // namespace Zyvo::Simulator::TimeValues

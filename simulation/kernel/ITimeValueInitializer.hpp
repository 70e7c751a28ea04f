#pragma once

namespace Zyvo::Simulator::TimeValues {

// The time-value tagging of one model.
class ITimeValueInitializer {
public:
    virtual ~ITimeValueInitializer() = default;

    virtual bool UseTimeValues() const = 0;
    virtual void SetUseTimeValues(bool value) = 0;
    virtual void InitModelTimeValueProperties() = 0;
};

}  // namespace Zyvo::Simulator::TimeValues

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zyvo::Simulator::TimeValues {

// One tagged time value: which entity (by SimID and name) and which of its marked properties.
class TimeValueDefinition {
public:
    TimeValueDefinition(std::string objectID, std::string attributeName, std::string alias,
                        std::string valueType)
        : ValueType(std::move(valueType)),
          _objectID(std::move(objectID)),
          _attributeName(std::move(attributeName)),
          _alias(std::move(alias)) {}

    const std::string& ObjectID() const { return _objectID; }
    const std::string& AttributeName() const { return _attributeName; }
    const std::string& Alias() const { return _alias; }

    std::string ValueType;
    bool MultipleValues = false;
    bool AggregatedValue = false;
    std::optional<std::string> ModelId;
    std::optional<std::vector<std::string>> Tags;

private:
    std::string _objectID;
    std::string _attributeName;
    std::string _alias;
};

}  // namespace Zyvo::Simulator::TimeValues

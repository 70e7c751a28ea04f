#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "simulation/kernel/ParameterConfigItem.hpp"
#include "simulation/kernel/SerializableDictionary.hpp"

namespace Zyvo::Simulator::Util {

// A named set of typed parameters that a model holds, read and written as XML.
class SimulationParameters {
public:
    using Items = Zyvo::Util::Collections::SerializableDictionary<std::string, ParameterConfigItem>;

    // The name of the element that holds a set written on its own.
    static constexpr const char* XmlTypeName = "SimulationParameters";

    const std::optional<std::string>& Name() const { return _name; }
    void SetName(std::optional<std::string> name) { _name = std::move(name); }
    Items& ParameterItems() { return _items; }
    const Items& ParameterItems() const { return _items; }
    void SetParameterItems(Items items) { _items = std::move(items); }

    // Files the item under its name; a name already present fails with an argument error.
    void Add(const ParameterConfigItem& item);
    bool ContainsParameter(const std::string& name) const;
    std::optional<ParameterConfigItem> GetParameter(const std::string& name) const;
    // True when the parameter exists and its value is not empty.
    bool ParameterHasValue(const std::string& name) const;
    // Replaces any parameter of that name; failures are logged, never raised.
    void SetVariableValue(const std::string& name, const std::string& type, const std::string& value);

    bool GetValue(const std::string& name, std::string& value, std::string& type) const;
    bool GetStringValue(const std::string& name, std::string& value) const;
    // The typed getters log a type mismatch and answer false. A malformed integer or boolean text raises a
    // format error; a malformed float answers false with 0.
    bool GetIntValue(const std::string& name, std::int32_t& value) const;
    bool GetBooleanValue(const std::string& name, bool& value) const;
    bool GetFloatValue(const std::string& name, float& value) const;

    // Reads the content of the caller's element (the reader stands on it); an empty element changes nothing.
    void ReadXml(pugi::xml_node element);
    // Writes into the element the caller has opened.
    void WriteXml(pugi::xml_node element) const;

private:
    // The item of that name when its type text is one of the two accepted forms; logs as it goes.
    const ParameterConfigItem* FindTyped(const std::string& name, const char* lower, const char* upper) const;

    std::optional<std::string> _name;
    Items _items;
};

}  // namespace Zyvo::Simulator::Util

#include "simulation/kernel/SimulationParameters.hpp"

#include <exception>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/SerializableDictionaryXml.hpp"

namespace Zyvo::Util::Collections::Xml {

template <>
struct Form<Simulator::Util::ParameterConfigItem> {
    static constexpr const char* ElementName = "ParameterConfigItem";
    static constexpr const char* TypeName = "ParameterConfigItem";
    static void Write(pugi::xml_node parent, const Simulator::Util::ParameterConfigItem& item) {
        pugi::xml_node element = AppendValueElement(parent, ElementName);
        SetText(element.append_child("ParameterName"), item.ParameterName);
        if (item.ParameterType) SetText(element.append_child("ParameterType"), *item.ParameterType);
        SetText(element.append_child("Value"), item.Value);
    }
    // Members may come in any order; unknown members are skipped and missing ones keep their defaults.
    static std::optional<Simulator::Util::ParameterConfigItem> Read(pugi::xml_node holder) {
        pugi::xml_node element = SingleChild(holder, ElementName);
        if (IsNil(element)) return std::nullopt;
        Simulator::Util::ParameterConfigItem item;
        for (pugi::xml_node member : element.children()) {
            if (member.type() != pugi::node_element) continue;
            std::string_view name = member.name();
            if (name == "ParameterName") {
                item.ParameterName = member.text().get();
            } else if (name == "ParameterType") {
                if (!IsNil(member)) item.ParameterType = member.text().get();
            } else if (name == "Value") {
                item.Value = member.text().get();
            }
        }
        return item;
    }

private:
    static void SetText(pugi::xml_node element, const std::string& text) {
        if (!text.empty()) element.text().set(text.c_str());
    }
};

}  // namespace Zyvo::Util::Collections::Xml

namespace Zyvo::Util::Collections {
template class SerializableDictionary<std::string, Simulator::Util::ParameterConfigItem>;
}

namespace Zyvo::Simulator::Util {

namespace {

using Zyvo::Util::Collections::Xml::Form;

const std::string DictionaryElementName = std::string("SerializableDictionaryOf") +
                                          Form<std::string>::TypeName + Form<ParameterConfigItem>::TypeName;

void LogMessage(const std::string& message) {
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment())
        environment->Log(message);
}

void LogError(const std::string& message) {
    if (Utils::IEnvironment* environment = Utils::Environment::CurrentEnvironment())
        environment->ErrorLog(message);
}

}  // namespace

void SimulationParameters::Add(const ParameterConfigItem& item) { _items.Add(item.ParameterName, item); }

bool SimulationParameters::ContainsParameter(const std::string& name) const {
    return _items.ContainsKey(name);
}

std::optional<ParameterConfigItem> SimulationParameters::GetParameter(const std::string& name) const {
    if (const ParameterConfigItem* item = _items.Find(name)) return *item;
    return std::nullopt;
}

bool SimulationParameters::ParameterHasValue(const std::string& name) const {
    const ParameterConfigItem* item = _items.Find(name);
    return item != nullptr && !item->Value.empty();
}

void SimulationParameters::SetVariableValue(const std::string& name, const std::string& type,
                                            const std::string& value) {
    try {
        _items.Set(name, ParameterConfigItem{name, type, value});
    } catch (const std::exception& error) {
        LogError("Could not SetVariableValue() for " + name);
        LogError(std::string("Exception ") + error.what());
    }
}

bool SimulationParameters::GetValue(const std::string& name, std::string& value, std::string& type) const {
    value.clear();
    type.clear();
    const ParameterConfigItem* item = _items.Find(name);
    if (item == nullptr) return false;
    value = item->Value;
    type = item->ParameterType.value_or("");
    return true;
}

bool SimulationParameters::GetStringValue(const std::string& name, std::string& value) const {
    std::string type;
    return GetValue(name, value, type);
}

const ParameterConfigItem* SimulationParameters::FindTyped(const std::string& name, const char* lower,
                                                           const char* upper) const {
    const ParameterConfigItem* item = _items.Find(name);
    if (item == nullptr) return nullptr;
    const std::string type = item->ParameterType.value_or("");
    if (type != lower && type != upper) {
        LogError(std::string("Expected type '") + lower + "' for " + name + " found " + type);
        return nullptr;
    }
    LogMessage("Found " + name + " with value " + item->Value);
    return item;
}

bool SimulationParameters::GetIntValue(const std::string& name, std::int32_t& value) const {
    value = 0;
    const ParameterConfigItem* item = FindTyped(name, "int", "INT");
    if (item == nullptr) return false;
    std::optional<std::int32_t> parsed = ParseInt32(item->Value);
    if (!parsed) {
        throw FormatException("The value '" + item->Value + "' of parameter " + name +
                              " is not a 32-bit integer");
    }
    value = *parsed;
    return true;
}

bool SimulationParameters::GetBooleanValue(const std::string& name, bool& value) const {
    value = true;
    const ParameterConfigItem* item = FindTyped(name, "bool", "BOOL");
    if (item == nullptr) return false;
    std::optional<bool> parsed = ParseBool(item->Value);
    if (!parsed) {
        throw FormatException("The value '" + item->Value + "' of parameter " + name +
                              " is neither True nor False");
    }
    value = *parsed;
    return true;
}

bool SimulationParameters::GetFloatValue(const std::string& name, float& value) const {
    value = 0;
    const ParameterConfigItem* item = FindTyped(name, "float", "FLOAT");
    if (item == nullptr) return false;
    std::optional<float> parsed = ParseFloat(item->Value);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

void SimulationParameters::WriteXml(pugi::xml_node element) const {
    namespace Xml = Zyvo::Util::Collections::Xml;
    pugi::xml_node item = element.append_child("item");
    Form<std::string>::Write(item.append_child("name"), _name);
    pugi::xml_node dictionary =
        Xml::AppendValueElement(item.append_child("value"), DictionaryElementName.c_str());
    _items.WriteXml(dictionary);
}

void SimulationParameters::ReadXml(pugi::xml_node element) {
    namespace Xml = Zyvo::Util::Collections::Xml;
    for (pugi::xml_node item = Xml::SkipInsignificant(element.first_child()); item;
         item = Xml::SkipInsignificant(item.next_sibling())) {
        Xml::Expect(item, "item", element.name());
        pugi::xml_node nameElement = Xml::SkipInsignificant(item.first_child());
        Xml::Expect(nameElement, "name", "item");
        _name = Form<std::string>::Read(nameElement);
        pugi::xml_node valueElement = Xml::SkipInsignificant(nameElement.next_sibling());
        Xml::Expect(valueElement, "value", "item");
        Items items;
        items.ReadXml(Xml::SingleChild(valueElement, DictionaryElementName.c_str()));
        _items = std::move(items);
        if (pugi::xml_node extra = Xml::SkipInsignificant(valueElement.next_sibling())) {
            throw FormatException("Unexpected " + Xml::Describe(extra) + " in 'item'");
        }
    }
}

}  // namespace Zyvo::Simulator::Util

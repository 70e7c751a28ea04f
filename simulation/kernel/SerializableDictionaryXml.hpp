#pragma once

// The XML form of SerializableDictionary and of the values it carries, as the platform serialiser writes
// them: each value at the top of a "key" or "value" element is an element named after its type and carries
// the XML-Schema namespace declarations.

#include <optional>
#include <pugixml.hpp>
#include <string>

#include "core/Exceptions.hpp"
#include "simulation/kernel/SerializableDictionary.hpp"

namespace Zyvo::Util::Collections {

namespace Xml {

inline constexpr const char* SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* SchemaNamespace = "http://www.w3.org/2001/XMLSchema";

// Appends the element of a value written at the top, with its namespace declarations.
inline pugi::xml_node AppendValueElement(pugi::xml_node parent, const char* name) {
    pugi::xml_node element = parent.append_child(name);
    element.append_attribute("xmlns:xsi") = SchemaInstanceNamespace;
    element.append_attribute("xmlns:xsd") = SchemaNamespace;
    return element;
}

inline std::string Describe(pugi::xml_node node) {
    if (!node) return "the end of the element";
    if (node.type() == pugi::node_element) return std::string("element '") + node.name() + "'";
    return "text content";
}

// The next significant node from `node` on: comments, declarations and processing instructions are skipped.
inline pugi::xml_node SkipInsignificant(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element && node.type() != pugi::node_pcdata &&
           node.type() != pugi::node_cdata) {
        node = node.next_sibling();
    }
    return node;
}

// Fails unless `node` is the element `name`; `context` names where the element was expected.
inline void Expect(pugi::xml_node node, const char* name, const char* context) {
    if (!node || node.type() != pugi::node_element || std::string_view(node.name()) != name) {
        throw FormatException(std::string("Expected element '") + name + "' in '" + context + "' but found " +
                              Describe(node));
    }
}

// The one element that `holder` must contain, named `name`.
inline pugi::xml_node SingleChild(pugi::xml_node holder, const char* name) {
    pugi::xml_node child = SkipInsignificant(holder.first_child());
    Expect(child, name, holder.name());
    if (pugi::xml_node extra = SkipInsignificant(child.next_sibling())) {
        throw FormatException(std::string("Unexpected ") + Describe(extra) + " in '" + holder.name() + "'");
    }
    return child;
}

inline bool IsNil(pugi::xml_node element) {
    pugi::xml_attribute nil = element.attribute("xsi:nil");
    return nil && std::string_view(nil.value()) == "true";
}

// How one type of value is written and read at the top of a "key" or "value" element.
template <class T>
struct Form;

template <>
struct Form<std::string> {
    static constexpr const char* ElementName = "string";
    static constexpr const char* TypeName = "String";
    static void Write(pugi::xml_node parent, const std::optional<std::string>& value) {
        pugi::xml_node element = AppendValueElement(parent, ElementName);
        if (value) {
            if (!value->empty()) element.text().set(value->c_str());
        } else {
            element.append_attribute("xsi:nil") = "true";
        }
    }
    // None for a nil-marked element.
    static std::optional<std::string> Read(pugi::xml_node holder) {
        pugi::xml_node element = SingleChild(holder, ElementName);
        if (IsNil(element)) return std::nullopt;
        return std::string(element.text().get());
    }
};

}  // namespace Xml

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::WriteXml(pugi::xml_node element) const {
    for (const auto& [key, value] : *this) {
        pugi::xml_node item = element.append_child("item");
        Xml::Form<TKey>::Write(item.append_child("key"), key);
        Xml::Form<TValue>::Write(item.append_child("value"), value);
    }
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::ReadXml(pugi::xml_node element) {
    for (pugi::xml_node item = Xml::SkipInsignificant(element.first_child()); item;
         item = Xml::SkipInsignificant(item.next_sibling())) {
        Xml::Expect(item, "item", element.name());
        pugi::xml_node keyElement = Xml::SkipInsignificant(item.first_child());
        Xml::Expect(keyElement, "key", "item");
        pugi::xml_node valueElement = Xml::SkipInsignificant(keyElement.next_sibling());
        Xml::Expect(valueElement, "value", "item");
        if (pugi::xml_node extra = Xml::SkipInsignificant(valueElement.next_sibling())) {
            throw FormatException("Unexpected " + Xml::Describe(extra) + " in 'item'");
        }
        std::optional<TKey> key = Xml::Form<TKey>::Read(keyElement);
        if (!key) throw FormatException("A dictionary key must not be nil");
        this->Add(*key, Xml::Form<TValue>::Read(valueElement).value_or(TValue{}));
    }
}

}  // namespace Zyvo::Util::Collections

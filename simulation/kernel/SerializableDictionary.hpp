#pragma once

#include "simulation/kernel/OrderedMap.hpp"

namespace pugi {
class xml_node;
}

namespace Zyvo::Util::Collections {

// A hash map that also reads and writes itself as XML, in its enumeration (insertion) order.
//
// ReadXml and WriteXml are defined in SerializableDictionaryXml.hpp; a source that instantiates them for a
// key and value type includes that header.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    // The XML form has no schema.
    const void* GetSchema() const { return nullptr; }
    // Reads the pairs held by the dictionary's own element and adds each; a key met twice fails.
    void ReadXml(pugi::xml_node element);
    // Writes one "item" with "key" and "value" per pair into the dictionary's own element.
    void WriteXml(pugi::xml_node element) const;
};

}  // namespace Zyvo::Util::Collections

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/SerializableDictionary.hpp"

namespace Zyvo::Training {

using ComponentRecordDictionary = SerializableDictionary<std::string, std::shared_ptr<ZyvoComponentSaveData>>;

// The record classes the save format knows, by class name: those of this library, and those that libraries
// built on it register.
class ComponentSaveDataTypes {
public:
    using Factory = std::function<std::shared_ptr<ZyvoComponentSaveData>()>;
    static void Register(std::string className, Factory factory);
    // Null for a name that is not known.
    static std::shared_ptr<ZyvoComponentSaveData> Create(std::string_view className);
};

// The data-contract XML of a component dictionary: its pairs in list order, each record with its type.
namespace SaveDataXml {

inline constexpr const char* SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* ArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char* ContractNamespaceBase = "http://schemas.datacontract.org/2004/07/";

// "KeyValuePairOfstringZyvoComponentSaveData" and the digest of the type arguments' namespaces.
const std::string& PairContractName();
std::string Write(ComponentRecordDictionary& dictionary);
// FormatException for text that does not parse or is not of the format, or names an unknown record type;
// ArgumentException for two pairs of one GUID. Members missing from the text keep the record's defaults.
std::shared_ptr<ComponentRecordDictionary> Read(std::string_view text);

}  // namespace SaveDataXml

}  // namespace Zyvo::Training

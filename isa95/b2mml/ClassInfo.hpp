#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Zyvo::Isa95::B2MML::v0600 {

// The static description of the classes of the data model: what the generic JSON writer and reader walk,
// and the XML binding each class carries (nothing in the system reads or writes the XML).

enum class ClassKind : std::uint8_t {
    BaseValue,        // text or number with attributes: IdentifierType, CodeType, ...
    Identifier,       // derived from IdentifierType
    PlainCode,        // derived from CodeType
    EnumerationBase,  // <Name>1Type, derived from CodeType
    Enumeration,      // derived from an enumeration base, adds OtherValue
    DateTime,         // derived from DateTimeType
    ValueSubclass,    // other classes derived from a base value class
    Message,          // <Verb><Noun>Type and ConfirmBODType
    DataArea,         // the anonymous data area of a message
    Object,           // every other complex type
};

enum class MemberKind : std::uint8_t {
    Element,          // element that occurs at most once
    RepeatedElement,  // element that may repeat: a list, one element per item
    WrappedList,      // a list inside a wrapper element, one item element per item
    Attribute,
    TextContent,   // the text of a simple-content class: Value
    MixedText,     // text between child elements: a list of text
    Choice,        // Items: elements named by the class of each item
    AnyElement,    // foreign XML elements, kept as XML text
    PresenceFlag,  // <member>Specified: whether its partner is present
    Derived,       // read-only value computed from other members
};

enum class ValueKind : std::uint8_t {
    Object,          // Box<T>, or List<T> for lists
    Text,            // std::optional<std::string>, or List<std::string>
    Boolean,         // bool
    Decimal,         // Decimal
    DateTime,        // DateTime
    ResponseCode,    // TransResponseCodeType
    AnyItem,         // List<AnyItem>: items of any class
    ForeignElement,  // List<std::string>: one XML text per element
};

struct ClassInfo;
struct ClassLayout;

// Type-erased operations on the objects of one class, and on the Box<T> and List<T> members that hold them.
struct ObjectOps {
    void* (*New)();
    void (*Delete)(void* object);
    void* (*Clone)(const void* object);
    bool (*Equal)(const void* a, const void* b);
};

struct BoxOps {
    const void* (*Value)(const void* box);  // null when absent
    void* (*Emplace)(void* box);            // a new default object, replacing any present one
    void (*Reset)(void* box);
};

// An object as its holder keeps it: the whole object, and its class when that is not the declared one.
struct HeldRef {
    const void* Object;
    const ClassInfo* Class;  // null for the declared class
};

struct ListOps {
    bool (*Present)(const void* list);
    std::size_t (*Size)(const void* list);
    HeldRef (*Item)(const void* list, std::size_t index);
    void (*AssignEmpty)(void* list);
    void* (*Append)(void* list);  // a new default item at the end
    void (*Reset)(void* list);
};

struct XmlAlternative {
    std::string_view ElementName;
    const ClassInfo* Class;
};

struct MemberInfo {
    std::string_view Name;     // the C++ member, named as in the schema
    std::string_view JsonKey;  // camel-cased name
    MemberKind Kind;
    ValueKind Value;
    const ClassInfo* Class = nullptr;   // of object values and items
    std::string_view XmlName = {};      // element, wrapper or attribute name
    std::string_view XmlItemName = {};  // item element of a wrapped list
    std::string_view XmlType = {};      // XML data type where it is not plain string or implied by the class
    bool XmlNillable = false;           // written as a nil element when absent
    std::int8_t XmlOrder = -1;          // explicit element order, -1 when none
    std::int8_t PresenceFlag = -1;      // index of this member's presence flag among the class's own members
    std::span<const XmlAlternative> XmlChoices = {};
    void* (*Field)(void* object) = nullptr;  // the member inside an object of the owning class
    std::optional<std::string> (*Derive)(const void* object) = nullptr;

    bool IsList() const noexcept {
        return Kind == MemberKind::RepeatedElement || Kind == MemberKind::WrappedList ||
               Kind == MemberKind::MixedText || Kind == MemberKind::Choice || Kind == MemberKind::AnyElement;
    }
    const void* FieldOf(const void* object) const { return Field(const_cast<void*>(object)); }
};

struct ClassInfo {
    std::string_view Name;
    ClassKind Kind;
    const ClassInfo* Base = nullptr;
    void* (*ToBase)(void* object) = nullptr;
    std::span<const MemberInfo> Members = {};  // own members in order; the base's come first in an object
    const ObjectOps* Ops = nullptr;
    const BoxOps* BoxOperations = nullptr;    // set when some member holds one object of the class
    const ListOps* ListOperations = nullptr;  // set when some member holds a list of the class
    std::string_view XmlRootElement = {};     // global element bound to the class, empty when none
    bool XmlAnonymous = false;
    std::span<const ClassInfo* const> XmlDerived = {};  // every class deriving from this one

    // The layout the JSON codec works out on first use (ClassLayout::Of).
    mutable std::atomic<const ClassLayout*> LayoutCache = nullptr;
};

// The namespace every class is bound to in XML.
inline constexpr std::string_view XmlNamespace = "http://www.mesa.org/xml/B2MML-V0600";

// The description of a class of the model: ClassOf<WorkDirectiveType>().
template <class T>
const ClassInfo& ClassOf();

// Whether some class of the model derives from T; the generated declarations say so for those that have one.
template <class T>
inline constexpr bool HasDerivedClasses = false;

// Every class of the model, sorted by name.
std::span<const ClassInfo* const> AllClasses();
const ClassInfo* FindClass(std::string_view name);

}  // namespace Zyvo::Isa95::B2MML::v0600

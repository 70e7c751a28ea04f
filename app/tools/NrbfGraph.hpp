#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The binary object-graph stream the model files carry: records of classes with named members, strings,
// arrays and references between them. Graph is the decoded form, independent of any class it describes;
// the model's own records are bound from it by class name (SceneGraphSerializer).
namespace Zyvo::Tools::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Bytes of one value of a fixed-size primitive; 0 for Char and Decimal (their length varies) and for the
// codes that name no value (Null, String, unused codes).
std::size_t PrimitiveSize(PrimitiveType type);
// "Boolean", "Int32", ... or "primitive type N".
std::string PrimitiveName(PrimitiveType type);

// How a member or an array element is declared. `className` and `library` only for Class and SystemClass
// (a system class has no library).
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className;
    std::string library;

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    static MemberType PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    bool operator==(const MemberType&) const = default;
};

struct ClassInfo {
    std::string name;
    // The library that defines the class; empty for the runtime's core library.
    std::string library;
    std::vector<std::string> memberNames;
    // One per member, or empty for a class written without member types (every value is then a record).
    std::vector<MemberType> memberTypes;

    // The first member of that name, or -1.
    int MemberIndex(std::string_view member) const;
    bool operator==(const ClassInfo&) const = default;
};

// A member value or an array element: null, a primitive, or an object of the graph.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    std::uint64_t bits = 0;
    std::int32_t object = -1;
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;

    static Value Null() { return {}; }
    // The primitive's little-endian bytes in the low bits; a Char's UTF-8 bytes; for a Decimal the index of
    // its text in Graph::decimals.
    static Value Of(PrimitiveType type, std::uint64_t bits) { return {bits, -1, Kind::Primitive, type}; }
    static Value Boolean(bool v) { return Of(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Int32(std::int32_t v) { return Of(PrimitiveType::Int32, static_cast<std::uint32_t>(v)); }
    static Value UInt16(std::uint16_t v) { return Of(PrimitiveType::UInt16, v); }
    static Value Single(float v);
    static Value Ref(std::int32_t objectIndex) { return {0, objectIndex, Kind::Object, PrimitiveType::Null}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsPrimitive(PrimitiveType type) const { return kind == Kind::Primitive && primitive == type; }
    bool AsBoolean() const { return bits != 0; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    std::uint16_t AsUInt16() const { return static_cast<std::uint16_t>(bits); }
    float AsSingle() const;
    bool operator==(const Value&) const = default;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array, PrimitiveArray };

    Kind kind = Kind::Class;
    // Written inside the record that holds it (the runtime's value types), rather than referenced.
    bool inlineValue = false;
    // The element type of an Array; PrimitiveArray elements are of `elementType.primitive`.
    MemberType elementType;
    // The id the stream gave it (unique in its stream).
    std::int32_t id = 0;
    // Class: index into Graph::classes.
    std::int32_t classIndex = -1;
    // Class: one value per member. Array: the elements, dimension by dimension (last one fastest).
    std::vector<Value> values;
    // String.
    std::string text;
    // Array, PrimitiveArray: one length per dimension.
    std::vector<std::int32_t> lengths;
    // PrimitiveArray: the elements' little-endian bytes. Shared, so two holders of one array see one array.
    std::shared_ptr<const std::vector<std::uint8_t>> data;

    std::size_t ElementCount() const;
};

struct Graph {
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::vector<std::string> decimals;
    std::int32_t root = -1;

    const Object& At(std::int32_t index) const { return objects.at(static_cast<std::size_t>(index)); }
    const ClassInfo& ClassOf(const Object& object) const {
        return classes.at(static_cast<std::size_t>(object.classIndex));
    }
};

// What a reader accepts before it gives up on a stream.
struct Limits {
    // Objects inside objects, while reading and while binding.
    int maxDepth = 1000;
    // About 150 MB of objects at most, and 64 MB of values.
    std::size_t maxObjects = 1'000'000;
    // Member values and array elements, all objects together.
    std::size_t maxValues = 4'000'000;
};

// Builds a graph for writing: each distinct class once, objects added leaves first.
class GraphBuilder {
public:
    struct Member {
        std::string name;
        MemberType type;
    };
    std::int32_t Class(std::string name, std::string library, std::vector<Member> members);
    std::int32_t ClassObject(std::int32_t classIndex, std::vector<Value> values, bool inlineValue = false);
    std::int32_t String(std::string text);
    std::int32_t PrimitiveArray(PrimitiveType type, std::shared_ptr<const std::vector<std::uint8_t>> data);
    std::int32_t Array(MemberType elementType, std::vector<Value> elements);
    void SetRoot(std::int32_t objectIndex) { _graph.root = objectIndex; }
    Graph Take() { return std::move(_graph); }

private:
    std::int32_t Add(Object object);
    Graph _graph;
};

}  // namespace Zyvo::Tools::Nrbf

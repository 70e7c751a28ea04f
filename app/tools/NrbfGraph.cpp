/*
 * Implements lookups on the decoded graph and the builder that fills one. Objects point at classes
 * and at each other by index into the graph's vectors, so entries are appended and never moved to
 * another index. A holder needs the indices of what it holds, which is why the held objects are
 * added first; SetRoot then names the top object and Take moves the graph out.
 */
#include "app/tools/NrbfGraph.hpp"

#include <bit>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools::Nrbf {

// PrimitiveArray uses the 0 result to refuse types that cannot be packed side by side.
std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Also reached by codes outside the enum, which a cast from a raw stream byte can produce.
        default:
            return 0;
    }
}

std::string PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached only by values without an enumerator: code 4 gives "primitive type 4".
    return "primitive type " + std::to_string(static_cast<int>(type));
}

// The match is exact and case-sensitive. The result also indexes a class object's `values`, so -1
// must be ruled out before it is used as an index.
int ClassInfo::MemberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == member) return static_cast<int>(i);
    }
    return -1;
}

// Stores the bit pattern, not a converted number: 1.0f is kept as 0x3F800000. Equality of values
// therefore compares bits, and 0.0f differs from -0.0f.
Value Value::Single(float v) { return Of(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)); }
float Value::AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

std::size_t Object::ElementCount() const {
    std::size_t count = 1;
    for (std::int32_t length : lengths) count *= static_cast<std::size_t>(length);
    // The product of no lengths would be 1, so objects without dimensions are set to 0 here.
    // Lengths 2 and 3 give 6, and a zero in any dimension gives 0.
    return lengths.empty() ? 0 : count;
}

// Returns the index of an equal class if there is one, else appends. Registering a name with
// member x, then with x and y, then with x again gives 0, 1, 0 on an empty graph.
std::int32_t GraphBuilder::Class(std::string name, std::string library, std::vector<Member> members) {
    ClassInfo info{std::move(name), std::move(library), {}, {}};
    for (Member& member : members) {
        info.memberNames.push_back(std::move(member.name));
        info.memberTypes.push_back(std::move(member.type));
    }
    // One class name may come with different members (a dictionary with and without entries).
    for (std::size_t i = 0; i < _graph.classes.size(); ++i) {
        // The name comparison is a cheap first filter; the full one also covers the library and
        // the members' names, types and order.
        if (_graph.classes[i].name == info.name && _graph.classes[i] == info)
            return static_cast<std::int32_t>(i);
    }
    _graph.classes.push_back(std::move(info));
    return static_cast<std::int32_t>(_graph.classes.size() - 1);
}

std::int32_t GraphBuilder::ClassObject(std::int32_t classIndex, std::vector<Value> values, bool inlineValue) {
    // A negative or unknown class index makes `at` throw std::out_of_range. Both failures come
    // before anything is added to the graph.
    if (values.size() != _graph.classes.at(static_cast<std::size_t>(classIndex)).memberNames.size()) {
        throw ArgumentException("A class object needs one value per member");
    }
    Object object;
    object.kind = Object::Kind::Class;
    object.classIndex = classIndex;
    object.values = std::move(values);
    object.inlineValue = inlineValue;
    return Add(std::move(object));
}

std::int32_t GraphBuilder::String(std::string text) {
    Object object;
    object.kind = Object::Kind::String;
    object.text = std::move(text);
    return Add(std::move(object));
}

std::int32_t GraphBuilder::PrimitiveArray(PrimitiveType type,
                                          std::shared_ptr<const std::vector<std::uint8_t>> data) {
    std::size_t size = PrimitiveSize(type);
    // The zero test must come first, since the later tests divide by `size`. For Int32, 12 bytes
    // make 3 elements and 10 bytes are refused; an empty buffer is a valid array of length 0, a
    // null pointer is not.
    if (size == 0 || data == nullptr || data->size() % size != 0 || data->size() / size > 0x7FFFFFFFu) {
        throw ArgumentException("A primitive array needs whole values of a fixed-size type");
    }
    Object object;
    object.kind = Object::Kind::PrimitiveArray;
    object.elementType = MemberType::Primitive(type);
    object.lengths = {static_cast<std::int32_t>(data->size() / size)};
    // Only the pointer is moved in, so the buffer stays shared with other holders and is not
    // copied.
    object.data = std::move(data);
    return Add(std::move(object));
}

std::int32_t GraphBuilder::Array(MemberType elementType, std::vector<Value> elements) {
    // Primitive elements belong in PrimitiveArray, which keeps them as packed bytes. The size
    // limit exists because lengths are stored as signed 32-bit numbers.
    if (elementType.binaryType == BinaryType::Primitive || elements.size() > 0x7FFFFFFFu) {
        throw ArgumentException("An object array holds records, at most 2^31 - 1 of them");
    }
    Object object;
    object.kind = Object::Kind::Array;
    object.elementType = std::move(elementType);
    object.lengths = {static_cast<std::int32_t>(elements.size())};
    object.values = std::move(elements);
    return Add(std::move(object));
}

// The stream id is one more than the index: the third object has id 3 but is returned as 2.
// Value::Ref takes the returned index; passing the id would point at the next object.
std::int32_t GraphBuilder::Add(Object object) {
    object.id = static_cast<std::int32_t>(_graph.objects.size()) + 1;
    _graph.objects.push_back(std::move(object));
    return static_cast<std::int32_t>(_graph.objects.size() - 1);
}

}  // namespace Zyvo::Tools::Nrbf

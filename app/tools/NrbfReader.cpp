/*
 * Turns the bytes of a serialized object graph into a Graph by recursive descent over its records.
 * Run checks the header and takes records until the end record. ReadObject picks the reader for an
 * object record, and class members and array elements come through ReadSlot, which goes back into
 * ReadObject for nested objects. They share one cursor, _pos, and the tables of ids, classes and
 * libraries, so fields must be read in exactly the order the stream has them. A reference leaves a
 * fixup behind, which Run patches into the graph after the last record.
 */
#include "app/tools/NrbfReader.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools::Nrbf {
namespace {

// Accepts the codes 1 to 16 except 4. ValuePrimitive asks this before a code reaches PrimitiveSize
// or Primitive, so 0, 4 and 17 upwards end in a FormatException.
bool IsValueType(PrimitiveType type) {
    auto code = static_cast<std::uint8_t>(type);
    return code >= 1 && code <= 16 && code != 4;
}

// Good for one Run: the cursor and tables are not reset and the finished graph is moved out. _pos
// never passes _bytes.size(), because each advance follows a check of what is left; the
// subtractions below depend on that to avoid wrapping.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const Limits& limits) : _bytes(bytes), _limits(limits) {}

    Graph Run() {
        if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail("does not start with a stream header");
        }
        std::int32_t rootId = I32();
        _rootId = rootId;
        I32();  // header id
        // Declarators in one statement are initialised left to right, so major takes the first
        // four bytes and minor the next four.
        std::int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) {
            Fail("has version " + std::to_string(major) + "." + std::to_string(minor) + "; only 1.0 is read");
        }
        for (;;) {
            // Kept before U8 moves the cursor, so an error points at the record's type byte and
            // not behind it.
            std::size_t at = _pos;
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                // The returned index can be dropped: a top-level object is found later through
                // _ids, by the references that name it or as the root.
                ReadObject(type, 1);
            } else {
                FailAt(at, "has a record of type " + std::to_string(static_cast<int>(type)) +
                               " where an object must stand");
            }
        }
        // Waits for the last record because a reference may name an object that comes later. With
        // a fixup of object 0, slot 1, id 5 and _ids mapping 5 to 3, values[1] of object 0 becomes
        // Ref(3).
        for (const Fixup& fixup : _fixups) {
            auto found = _ids.find(fixup.id);
            if (found == _ids.end()) {
                FailAt(fixup.at,
                       "refers to object " + std::to_string(fixup.id) + ", which the stream does not hold");
            }
            _graph.objects[static_cast<std::size_t>(fixup.object)].values[fixup.slot] =
                Value::Ref(found->second);
        }
        // NewObject refuses a first object that is not the root, so this lookup fails only when
        // the stream held no object at all.
        auto root = _ids.find(rootId);
        if (root == _ids.end())
            Fail("names root object " + std::to_string(rootId) + ", which the stream does not hold");
        _graph.root = root->second;
        return std::move(_graph);
    }

private:
    // object is an index into _graph.objects and slot a position in its values, while id is the
    // stream's own number. Indices are kept instead of pointers because the objects can still move
    // in memory, and their values are filled in after the fixup is made.
    struct Fixup {
        std::int32_t object;
        std::size_t slot;
        std::int32_t id;
        std::size_t at;
    };
    // One value position of the stream: a value, a reference still to resolve, or a run of nulls.
    struct Slot {
        Value value;
        // 0 means the slot stands for exactly one position, which includes a single ObjectNull.
        // Above 0 it stands for that many nulls and value is not used.
        std::uint32_t nulls = 0;
        bool reference = false;
        std::int32_t id = 0;
        std::size_t at = 0;
    };

    [[noreturn]] void FailAt(std::size_t at, std::string_view what) const {
        throw FormatException("The object graph " + std::string(what) + " (at byte " + std::to_string(at) +
                              ")");
    }
    [[noreturn]] void Fail(std::string_view what) const { FailAt(_pos, what); }

    // Compares with the bytes left instead of adding count to _pos, so a huge count cannot wrap
    // round and pass.
    void Need(std::size_t count) const {
        if (_bytes.size() - _pos < count) Fail("ends inside a record");
    }
    std::uint8_t U8() {
        Need(1);
        return _bytes[_pos++];
    }
    // Lowest byte first: the bytes 2C 01 give 0x012C, or 300. count may be 0 to 8; 0 reads nothing
    // and gives 0, which a one-byte Char relies on, and more than 8 would shift past the 64 bits.
    std::uint64_t LittleEndian(std::size_t count) {
        Need(count);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(_bytes[_pos + i]) << (8 * i);
        _pos += count;
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }
    // A count or length: not negative, and at most what the rest of the stream can hold at `minBytes` each.
    std::int32_t Count(std::string_view what, std::size_t minBytes) {
        std::size_t at = _pos;
        std::int32_t count = I32();
        if (count < 0) FailAt(at, "has a negative " + std::string(what) + " " + std::to_string(count));
        // Dividing the bytes left avoids an overflow in count * minBytes. With 6 bytes left and
        // minBytes 1, a count of 6 passes and 7 fails.
        if (minBytes > 0 && static_cast<std::size_t>(count) > (_bytes.size() - _pos) / minBytes) {
            FailAt(at, "has a " + std::string(what) + " of " + std::to_string(count) +
                           ", more than the stream holds");
        }
        return count;
    }
    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: AC 02 gives 0x2C + (2 << 7) = 300. Five groups can hold 35 bits, hence the 64-bit
    // sum and the separate limit of 2^31 - 1.
    std::string LengthPrefixedString() {
        std::size_t at = _pos;
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            if (i == 5) FailAt(at, "has a string length longer than five bytes");
            std::uint8_t b = U8();
            length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (length > 0x7FFFFFFF) FailAt(at, "has a string longer than 2^31 - 1 bytes");
        if (length > _bytes.size() - _pos)
            FailAt(at, "has a string of " + std::to_string(length) + " bytes past its end");
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos),
                         static_cast<std::size_t>(length));
        _pos += static_cast<std::size_t>(length);
        return text;
    }
    PrimitiveType ValuePrimitive() {
        std::size_t at = _pos;
        auto type = static_cast<PrimitiveType>(U8());
        if (!IsValueType(type))
            FailAt(at, "names " + PrimitiveName(type) + " where a primitive value type must stand");
        return type;
    }
    PrimitiveType ArrayPrimitive() {
        std::size_t at = _pos;
        PrimitiveType type = ValuePrimitive();
        // A size of 0 marks a type whose values have no fixed length, such as Decimal, which is
        // stored as text. Its elements cannot be cut out as count * size bytes, and
        // ReadPrimitiveElements would divide by that 0.
        if (PrimitiveSize(type) == 0) {
            throw NotSupportedException("The object graph has an array of " + PrimitiveName(type) +
                                        ", which is not read (at byte " + std::to_string(at) + ")");
        }
        return type;
    }

    Value Primitive(PrimitiveType type) {
        if (type == PrimitiveType::Char) {
            std::size_t at = _pos;
            std::uint8_t lead = U8();
            // The lead byte alone gives the length. For C3 A9, 0xC3 >> 5 is 6, so the length is 2
            // and bits become 0xA9C3: the UTF-8 bytes in stream order from the low end, not a code
            // point. Emitter::Primitive takes them apart the same way.
            std::size_t length = lead < 0x80         ? 1
                                 : (lead >> 5) == 6  ? 2
                                 : (lead >> 4) == 14 ? 3
                                 : (lead >> 3) == 30 ? 4
                                                     : 0;
            if (length == 0) FailAt(at, "has a Char that is no UTF-8 sequence");
            std::uint64_t bits = lead | (LittleEndian(length - 1) << 8);
            return Value::Of(type, bits);
        }
        if (type == PrimitiveType::Decimal) {
            // A Decimal arrives as text, which does not fit into bits, so bits hold its index in
            // _graph.decimals. The push must come first, as the index is taken from the new size.
            _graph.decimals.push_back(LengthPrefixedString());
            return Value::Of(type, _graph.decimals.size() - 1);
        }
        std::uint64_t bits = LittleEndian(PrimitiveSize(type));
        // Any non-zero byte becomes 1, so equal Booleans have equal bits; a byte of 2 would be
        // written back as 1.
        if (type == PrimitiveType::Boolean) bits = bits != 0 ? 1 : 0;
        return Value::Of(type, bits);
    }

    // Names the records that create an object with an id. Nulls, references and typed primitives
    // are not among them, so Run refuses these at top level, while ReadSlot deals with them before
    // it asks here.
    static bool IsObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadLibrary() {
        std::size_t at = _pos;
        std::int32_t id = I32();
        // emplace leaves an existing entry alone and reports it through second. Library ids have a
        // table apart from _ids, so a library and an object may carry the same number.
        if (!_libraries.emplace(id, LengthPrefixedString()).second) {
            FailAt(at, "defines library " + std::to_string(id) + " twice");
        }
    }
    std::string Library() {
        std::size_t at = _pos;
        std::int32_t id = I32();
        auto found = _libraries.find(id);
        if (found == _libraries.end())
            FailAt(at, "names library " + std::to_string(id) + ", which has not been read");
        return found->second;
    }

    // Must run before any nested object is read: the index is the size at this moment, so a parent
    // comes before its children and the root gets index 0. The object is pushed without content,
    // and callers fill it through the index.
    std::int32_t NewObject(std::int32_t id, Object::Kind kind, std::size_t at) {
        if (_graph.objects.size() >= _limits.maxObjects) {
            FailAt(at, "holds more than " + std::to_string(_limits.maxObjects) + " objects");
        }
        // The root comes first: a stream that starts with anything else is refused before more is built.
        if (_graph.objects.empty() && id != _rootId) {
            FailAt(at, "names root object " + std::to_string(_rootId) + ", but starts with object " +
                           std::to_string(id));
        }
        auto index = static_cast<std::int32_t>(_graph.objects.size());
        if (!_ids.emplace(id, index).second)
            FailAt(at, "gives the id " + std::to_string(id) + " to two objects");
        Object object;
        object.kind = kind;
        object.id = id;
        _graph.objects.push_back(std::move(object));
        return index;
    }
    // _valuesUsed never exceeds maxValues, so the subtraction cannot wrap. With a limit of 100 and
    // 90 used, 10 more pass and 11 fail. Callers charge before they make room for the values. Raw
    // primitive arrays are not charged, as the stream must hold their bytes.
    void Budget(std::size_t values, std::size_t at) {
        if (values > _limits.maxValues - _valuesUsed) {
            FailAt(at, "holds more than " + std::to_string(_limits.maxValues) + " values");
        }
        _valuesUsed += values;
    }

    // Takes in the extra data that belongs to a type code. How much is consumed depends on the
    // code, and those under default consume nothing; a wrong amount would shift every field that
    // follows.
    MemberType TypeInfo(BinaryType binaryType) {
        MemberType type;
        type.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::Primitive:
                type.primitive = ValuePrimitive();
                break;
            case BinaryType::PrimitiveArray:
                type.primitive = ArrayPrimitive();
                break;
            case BinaryType::SystemClass:
                type.className = LengthPrefixedString();
                break;
            case BinaryType::Class: {
                type.className = LengthPrefixedString();
                std::int32_t library = I32();
                // An id that has not been read is let through here and leaves library untouched,
                // while Library() fails on it.
                auto found = _libraries.find(library);
                if (found != _libraries.end()) type.library = found->second;
                break;
            }
            default:
                break;
        }
        return type;
    }
    BinaryType ReadBinaryType() {
        std::size_t at = _pos;
        std::uint8_t code = U8();
        if (code > 7) FailAt(at, "has the unknown member type " + std::to_string(code));
        return static_cast<BinaryType>(code);
    }

    // The class part of the four class records: id, name, member names, and member types when given.
    std::int32_t ReadClass(RecordType type, int depth, std::size_t at) {
        std::int32_t id = I32();
        ClassInfo info;
        info.name = LengthPrefixedString();
        // Each name takes at least its length byte, so 1 is the smallest size of a member, and the
        // reserve below stays within the size of the stream.
        std::int32_t count = Count("member count", 1);
        info.memberNames.reserve(static_cast<std::size_t>(count));
        std::unordered_set<std::string_view> seen;
        for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(LengthPrefixedString());
        // The views in seen point into info.memberNames, so they are taken after the last name is
        // in place. Strings that moved while the vector grew could leave them dangling.
        for (const std::string& name : info.memberNames) {
            if (!seen.insert(name).second)
                FailAt(at, "names the member '" + name + "' of '" + info.name + "' twice");
        }
        bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                     type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            Need(static_cast<std::size_t>(count));
            std::vector<BinaryType> kinds;
            kinds.reserve(static_cast<std::size_t>(count));
            // The type codes of all members stand together, followed by the extra data of those
            // that have some, so two passes are needed.
            for (std::int32_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
            info.memberTypes.reserve(kinds.size());
            for (BinaryType kind : kinds) info.memberTypes.push_back(TypeInfo(kind));
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
            info.library = Library();
        _graph.classes.push_back(std::move(info));
        auto classIndex = static_cast<std::int32_t>(_graph.classes.size() - 1);
        // Registered before the values are read, since a nested object may already name this class
        // through ClassWithId, as when a node holds another node. If the id is taken, emplace
        // keeps the old entry and NewObject then refuses the duplicate.
        _classes.emplace(id, classIndex);
        return ReadClassValues(id, classIndex, depth, at);
    }

    std::int32_t ReadClassValues(std::int32_t id, std::int32_t classIndex, int depth, std::size_t at) {
        std::int32_t index = NewObject(id, Object::Kind::Class, at);
        _graph.objects[static_cast<std::size_t>(index)].classIndex = classIndex;
        // Nested reads may add classes, so the member types are looked up by index each time.
        const std::size_t count = _graph.classes[static_cast<std::size_t>(classIndex)].memberNames.size();
        Budget(count, at);
        // Collected in a local vector and moved in at the end, because nested reads push to
        // _graph.objects and may move the objects in memory. Positions covered by a run of nulls
        // keep the Value they start with.
        std::vector<Value> values(count);
        // Gives the type of a member whose value stands raw in the stream, with no record byte
        // before it. A null pointer means that ReadSlot must read a record, which holds for every
        // member of a class without types. The pointer is used up before a nested read can move
        // _graph.classes.
        auto primitiveAt = [&](std::size_t i) -> const MemberType* {
            const ClassInfo& info = _graph.classes[static_cast<std::size_t>(classIndex)];
            if (info.memberTypes.empty() || info.memberTypes[i].binaryType != BinaryType::Primitive)
                return nullptr;
            return &info.memberTypes[i];
        };
        for (std::size_t i = 0; i < count;) {
            if (const MemberType* type = primitiveAt(i)) {
                values[i++] = Primitive(type->primitive);
                continue;
            }
            Slot slot = ReadSlot(depth);
            if (slot.nulls > 0) {
                if (slot.nulls > count - i) FailAt(slot.at, "has a run of nulls past the last member");
                // A run may span several members, but none declared primitive, as those have no
                // record that could say null. At i = 2 of 5 members, a run of 3 ends exactly at
                // the last one and a run of 4 has failed above.
                for (std::uint32_t n = 0; n < slot.nulls; ++n, ++i) {
                    if (primitiveAt(i) != nullptr) FailAt(slot.at, "has a null for a primitive member");
                }
                continue;
            }
            if (slot.reference) _fixups.push_back({index, i, slot.id, slot.at});
            values[i++] = slot.value;
        }
        _graph.objects[static_cast<std::size_t>(index)].values = std::move(values);
        return index;
    }

    // Elements of an object array: one record each, or one record for a run of nulls.
    // The values grow as the stream gives them, so a length the stream cannot back costs nothing: every
    // element takes a byte at least, but for runs of nulls, which the value budget bounds.
    void ReadElements(std::int32_t index, std::size_t count, int depth, std::size_t at) {
        Budget(count, at);
        std::vector<Value> values;
        values.reserve(std::min(count, _bytes.size() - _pos));
        for (std::size_t i = 0; i < count;) {
            Slot slot = ReadSlot(depth);
            if (slot.nulls > 0) {
                if (slot.nulls > count - i) FailAt(slot.at, "has a run of nulls past the end of its array");
                // values.size() equals i at the top of each round. After 2 values, a run of 3 sets
                // both to 5, so the next push_back lands at index 5.
                i += slot.nulls;
                values.resize(i);
                continue;
            }
            if (slot.reference) _fixups.push_back({index, i, slot.id, slot.at});
            values.push_back(slot.value);
            ++i;
        }
        _graph.objects[static_cast<std::size_t>(index)].values = std::move(values);
    }

    void ReadPrimitiveElements(std::int32_t index, PrimitiveType type, std::size_t count, std::size_t at) {
        std::size_t size = PrimitiveSize(type);
        // The caller must have ruled out a size of 0. Once this test passes, count * size cannot
        // overflow: with 10 bytes left and a size of 4, at most 2 elements are let through.
        if (count > (_bytes.size() - _pos) / size) FailAt(at, "has an array longer than the stream holds");
        auto data = std::make_shared<std::vector<std::uint8_t>>(
            _bytes.begin() + static_cast<std::ptrdiff_t>(_pos),
            _bytes.begin() + static_cast<std::ptrdiff_t>(_pos + count * size));
        _pos += count * size;
        Object& object = _graph.objects[static_cast<std::size_t>(index)];
        // ReadBinaryArray creates its objects as Kind::Array, so the kind is set again here for
        // raw data.
        object.kind = Object::Kind::PrimitiveArray;
        object.data = std::move(data);
    }

    std::int32_t ReadBinaryArray(int depth, std::size_t at) {
        std::int32_t id = I32();
        std::size_t typeAt = _pos;
        std::uint8_t arrayType = U8();
        if (arrayType > 5) FailAt(typeAt, "has the unknown array type " + std::to_string(arrayType));
        std::size_t rankAt = _pos;
        std::int32_t rank = I32();
        if (rank < 1 || rank > 32) FailAt(rankAt, "has an array of rank " + std::to_string(rank));
        std::vector<std::int32_t> lengths;
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            // 0 turns off the test against the bytes left, since one run of nulls can fill many
            // elements. The running product is held against maxValues after each factor instead: 3
            // by 4 gives a total of 3, then 12.
            lengths.push_back(Count("array length", 0));
            total *= static_cast<std::uint64_t>(lengths.back());
            if (total > _limits.maxValues)
                FailAt(rankAt,
                       "has an array of more than " + std::to_string(_limits.maxValues) + " elements");
        }
        auto form = static_cast<BinaryArrayType>(arrayType);
        if (form == BinaryArrayType::SingleOffset || form == BinaryArrayType::JaggedOffset ||
            form == BinaryArrayType::RectangularOffset) {
            for (std::int32_t i = 0; i < rank; ++i) I32();  // lower bounds: the elements are what counts
        }
        MemberType element = TypeInfo(ReadBinaryType());
        // ValuePrimitive accepts types of size 0 because single values of them can be read. The
        // array case is therefore caught here, before ReadPrimitiveElements divides by the size.
        if (element.binaryType == BinaryType::Primitive && PrimitiveSize(element.primitive) == 0) {
            throw NotSupportedException("The object graph has an array of " +
                                        PrimitiveName(element.primitive) + ", which is not read (at byte " +
                                        std::to_string(at) + ")");
        }
        std::int32_t index = NewObject(id, Object::Kind::Array, at);
        // This reference holds only until ReadElements, which may push objects and move the
        // vector; nothing uses it after that.
        Object& object = _graph.objects[static_cast<std::size_t>(index)];
        object.lengths = std::move(lengths);
        object.elementType = element;
        if (element.binaryType == BinaryType::Primitive) {
            ReadPrimitiveElements(index, element.primitive, static_cast<std::size_t>(total), at);
        } else {
            ReadElements(index, static_cast<std::size_t>(total), depth, at);
        }
        return index;
    }

    std::int32_t ReadObject(RecordType type, int depth) {
        // The caller has already taken the type byte, so the record starts one byte back.
        std::size_t at = _pos - 1;
        // Bounds the recursion through ReadSlot, which passes depth + 1. With maxDepth 2, the
        // child of a top-level object passes and that child's own child fails.
        if (depth > _limits.maxDepth)
            FailAt(at, "nests objects deeper than " + std::to_string(_limits.maxDepth));
        switch (type) {
            case RecordType::ClassWithId: {
                std::int32_t id = I32();
                std::size_t metadataAt = _pos;
                std::int32_t metadata = I32();
                // metadata is the id of an earlier object that brought the full class record, not
                // a class index. An object that itself came as ClassWithId is not entered in
                // _classes, so it cannot be named here.
                auto found = _classes.find(metadata);
                if (found == _classes.end()) {
                    FailAt(metadataAt, "refers to the class of object " + std::to_string(metadata) +
                                           ", which has not been read");
                }
                return ReadClassValues(id, found->second, depth, at);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, depth, at);
            case RecordType::BinaryObjectString: {
                std::int32_t id = I32();
                std::string text = LengthPrefixedString();
                std::int32_t index = NewObject(id, Object::Kind::String, at);
                _graph.objects[static_cast<std::size_t>(index)].text = std::move(text);
                return index;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth, at);
            case RecordType::ArraySinglePrimitive: {
                std::int32_t id = I32();
                std::int32_t length = Count("array length", 0);
                PrimitiveType element = ArrayPrimitive();
                std::int32_t index = NewObject(id, Object::Kind::PrimitiveArray, at);
                Object& object = _graph.objects[static_cast<std::size_t>(index)];
                object.lengths = {length};
                object.elementType = MemberType::Primitive(element);
                ReadPrimitiveElements(index, element, static_cast<std::size_t>(length), at);
                return index;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t id = I32();
                // Only a negative length is refused here; the upper bound comes from the value
                // budget in ReadElements.
                std::int32_t length = Count("array length", 0);
                std::int32_t index = NewObject(id, Object::Kind::Array, at);
                Object& object = _graph.objects[static_cast<std::size_t>(index)];
                object.lengths = {length};
                object.elementType =
                    type == RecordType::ArraySingleString ? MemberType::String() : MemberType{};
                ReadElements(index, static_cast<std::size_t>(length), depth, at);
                return index;
            }
            default:
                FailAt(at, "has a record of type " + std::to_string(static_cast<int>(type)) +
                               " where an object must stand");
        }
    }

    // Hands a run of nulls or a reference back unsettled, since the caller knows the index of the
    // position and how many positions are left.
    Slot ReadSlot(int depth) {
        for (;;) {
            Slot slot;
            slot.at = _pos;
            auto type = static_cast<RecordType>(U8());
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    // A library may be defined in front of the value that needs it. It fills no
                    // position, so the loop goes on with a fresh Slot and a new at.
                    continue;
                case RecordType::ObjectNull:
                    return slot;
                case RecordType::ObjectNullMultiple256:
                    slot.nulls = U8();
                    break;
                case RecordType::ObjectNullMultiple: {
                    std::int32_t count = I32();
                    if (count < 0) FailAt(slot.at, "has a negative run of nulls");
                    slot.nulls = static_cast<std::uint32_t>(count);
                    break;
                }
                case RecordType::MemberReference:
                    slot.reference = true;
                    slot.id = I32();
                    // -1 is a placeholder that stays in the values until Run applies the fixup.
                    slot.value = Value::Ref(-1);
                    return slot;
                case RecordType::MemberPrimitiveTyped:
                    slot.value = Primitive(ValuePrimitive());
                    return slot;
                default:
                    if (!IsObjectRecord(type)) {
                        FailAt(slot.at, "has a record of type " + std::to_string(static_cast<int>(type)) +
                                            " where a value must stand");
                    }
                    slot.value = Value::Ref(ReadObject(type, depth + 1));
                    return slot;
            }
            // Both run records end up here. Callers take nulls == 0 for a single value, so a run
            // of zero would fill a position it does not stand for.
            if (slot.nulls == 0) FailAt(slot.at, "has a run of zero nulls");
            return slot;
        }
    }

    std::span<const std::uint8_t> _bytes;
    // Held by reference, which works because the parser lives only inside ReadGraph, and even a
    // defaulted argument outlasts that call.
    const Limits& _limits;
    std::size_t _pos = 0;
    std::size_t _valuesUsed = 0;
    std::int32_t _rootId = 0;
    Graph _graph;
    // From the id in the stream to the index in _graph.objects.
    std::unordered_map<std::int32_t, std::int32_t> _ids;
    // From the id of the object that introduced a class to the index in _graph.classes.
    std::unordered_map<std::int32_t, std::int32_t> _classes;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::vector<Fixup> _fixups;
};

}  // namespace

// The result owns copies of its texts and array data, so bytes need to stay alive only for the
// call.
Graph ReadGraph(std::span<const std::uint8_t> bytes, const Limits& limits) {
    return Parser(bytes, limits).Run();
}

}  // namespace Zyvo::Tools::Nrbf

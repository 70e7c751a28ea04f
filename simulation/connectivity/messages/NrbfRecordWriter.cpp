#include "simulation/connectivity/messages/NrbfRecordWriter.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "simulation/connectivity/messages/FieldTable.hpp"

namespace Zyvo::Util::Messages {
namespace {
enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySingleObject = 16,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};
enum BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7
};
enum PrimitiveType : std::uint8_t {
    Byte = 2,
    Char = 3,
    DecimalType = 5,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    DateTime = 13,
};

// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621355968000000000;

class Writer {
public:
    explicit Writer(std::ostream& out) : _out(out) {}

    void Stream(const BaseMessageDataStructure& root) {
        Byte1(SerializedStreamHeader);
        Int(1);
        Int(-1);
        Int(1);
        Int(0);
        WriteRecord(root);
        Byte1(MessageEnd);
    }

private:
    void Byte1(std::uint8_t b) { _out.put(static_cast<char>(b)); }
    void Int(std::int32_t v) { Raw(v); }
    template <class T>
    void Raw(T value) {
        auto bits = std::bit_cast<std::array<char, sizeof(T)>>(value);
        if constexpr (std::endian::native == std::endian::big) std::reverse(bits.begin(), bits.end());
        _out.write(bits.data(), bits.size());
    }
    void Text(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte1(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte1(static_cast<std::uint8_t>(length));
        _out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    static std::uint8_t PrimitiveOf(FieldValue::Kind kind) {
        switch (kind) {
            case FieldValue::Kind::Int32:
                return Int32;
            case FieldValue::Kind::Int64:
                return Int64;
            case FieldValue::Kind::Byte:
                return Byte;
            case FieldValue::Kind::Char:
                return Char;
            case FieldValue::Kind::Float:
                return Single;
            case FieldValue::Kind::Double:
                return Double;
            case FieldValue::Kind::Decimal:
                return DecimalType;
            default:
                return 0;
        }
    }
    static bool IsPrimitive(FieldValue::Kind kind) { return PrimitiveOf(kind) != 0; }

    void PrimitiveValue(const FieldValue& value) {
        switch (value.GetKind()) {
            case FieldValue::Kind::Int32:
                Raw(value.As<std::int32_t>());
                break;
            case FieldValue::Kind::Int64:
                Raw(value.As<std::int64_t>());
                break;
            case FieldValue::Kind::Byte:
                Byte1(value.As<std::uint8_t>());
                break;
            case FieldValue::Kind::Char: {
                std::string utf8 = Utf8FromCodePoint(value.As<char16_t>());
                _out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
                break;
            }
            case FieldValue::Kind::Float:
                Raw(value.As<float>());
                break;
            case FieldValue::Kind::Double:
                Raw(value.As<double>());
                break;
            case FieldValue::Kind::Decimal:
                Text(value.ToString());
                break;
            default:
                break;
        }
    }

    void StringObject(const std::string& text) {
        Byte1(BinaryObjectString);
        Int(++_lastId);
        Text(text);
    }

    void ByteArrayObject(const ByteArray& bytes) {
        Byte1(ArraySinglePrimitive);
        Int(++_lastId);
        Int(static_cast<std::int32_t>(bytes.size()));
        Byte1(Byte);
        _out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void ValueObject(const FieldValue& value) {
        if (value.GetKind() == FieldValue::Kind::Bytes) {
            ByteArrayObject(value.As<ByteArray>());
        } else {
            StringObject(value.ToString());
        }
    }

    void RecordOrNull(const RecordPtr& record) {
        if (record) {
            WriteRecord(*record);
        } else {
            Byte1(ObjectNull);
        }
    }

    std::int32_t Library(const std::string& typeName) {
        std::size_t dot = typeName.rfind('.');
        std::string name = dot == std::string::npos ? typeName : typeName.substr(0, dot);
        auto found = _libraries.find(name);
        if (found != _libraries.end()) return found->second;
        std::int32_t id = ++_lastId;
        Byte1(BinaryLibrary);
        Int(id);
        Text(name);
        _libraries.emplace(name, id);
        return id;
    }

    void WriteRecord(const BaseMessageDataStructure& record) {
        auto known = _written.find(&record);
        if (known != _written.end()) {
            Byte1(MemberReference);
            Int(known->second);
            return;
        }
        const FieldTable& table = record.GetFieldTable();
        // The root is object 1, as the header says.
        std::int32_t id = ++_lastId;
        _written.emplace(&record, id);
        std::int32_t library = Library(table.TypeName());
        const std::vector<FieldMember>& members = table.Members();

        Byte1(ClassWithMembersAndTypes);
        Int(id);
        Text(table.TypeName());
        Int(static_cast<std::int32_t>(members.size() + 2));
        for (const FieldMember& m : members) Text(m.name);
        Text("BaseMessageDataStructure+publishingTime");
        Text("BaseMessageDataStructure+parent");
        for (const FieldMember& m : members) {
            if (m.holdsRecords) {
                Byte1(m.isList ? ObjectArray : Object);
            } else if (m.isList) {
                Byte1(IsPrimitive(m.kind)                ? PrimitiveArray
                      : m.kind == FieldValue::Kind::Text ? StringArray
                                                         : ObjectArray);
            } else if (IsPrimitive(m.kind)) {
                Byte1(Primitive);
            } else if (m.kind == FieldValue::Kind::Bytes) {
                Byte1(PrimitiveArray);
            } else {
                Byte1(String);
            }
        }
        Byte1(Primitive);
        Byte1(Object);
        for (const FieldMember& m : members) {
            if (m.holdsRecords) continue;
            if (IsPrimitive(m.kind)) Byte1(PrimitiveOf(m.kind));
            if (!m.isList && m.kind == FieldValue::Kind::Bytes) Byte1(Byte);
        }
        Byte1(DateTime);
        Int(library);

        for (const FieldMember& m : members) Member(record, m);
        std::int64_t ticks =
            std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                record.publishingTime.time_since_epoch())
                .count() +
            UnixEpochTicks;
        // Kind "local" in the top two bits.
        Raw(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (std::uint64_t{2} << 62)));
        RecordOrNull(record.parent);
    }

    void Member(const BaseMessageDataStructure& record, const FieldMember& m) {
        if (m.holdsRecords && !m.isList) {
            RecordOrNull(m.getRecord(record, 0));
            return;
        }
        if (!m.isList) {
            FieldValue value = m.get(record);
            if (IsPrimitive(m.kind)) {
                PrimitiveValue(value);
            } else {
                ValueObject(value);
            }
            return;
        }
        std::size_t count = m.count(record);
        if (m.holdsRecords || !IsPrimitive(m.kind)) {
            bool strings = !m.holdsRecords && m.kind == FieldValue::Kind::Text;
            Byte1(strings ? ArraySingleString : ArraySingleObject);
            Int(++_lastId);
            Int(static_cast<std::int32_t>(count));
            for (std::size_t i = 0; i < count; ++i) {
                if (m.holdsRecords) {
                    RecordOrNull(m.getRecord(record, i));
                } else {
                    ValueObject(m.getAt(record, i));
                }
            }
            return;
        }
        Byte1(ArraySinglePrimitive);
        Int(++_lastId);
        Int(static_cast<std::int32_t>(count));
        Byte1(PrimitiveOf(m.kind));
        for (std::size_t i = 0; i < count; ++i) PrimitiveValue(m.getAt(record, i));
    }

    std::ostream& _out;
    std::int32_t _lastId = 0;
    std::map<std::string, std::int32_t> _libraries;
    std::map<const BaseMessageDataStructure*, std::int32_t> _written;
};
}  // namespace

void WriteNrbfRecord(std::ostream& out, const BaseMessageDataStructure& record) {
    Writer(out).Stream(record);
}

}  // namespace Zyvo::Util::Messages

/*
 * Turns values into a tagged big-endian byte form and back. Each value starts with one tag byte
 * for its kind, followed by fixed-size content or by a 32-bit count and the elements, so
 * containers nest by recursion on both sides. The writer appends to a vector that its caller owns;
 * the reader moves an offset over bytes it does not own and checks what remains before taking
 * them. A change to the layout has to be made in ByteWriter::Write and ByteReader::Read together,
 * because the bytes carry no version.
 */
#include "platform/room/protocol/ValueCodec.hpp"

#include <bit>
#include <string>

namespace Zyvo::Platform::Room {

void ByteWriter::U16(std::uint16_t v) {
    _out.push_back(static_cast<std::uint8_t>(v >> 8));
    _out.push_back(static_cast<std::uint8_t>(v));
}
void ByteWriter::U32(std::uint32_t v) {
    // High byte first by shifting, whatever the machine's own byte order: 258 is written as 00 00
    // 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) _out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void ByteWriter::U64(std::uint64_t v) {
    for (int shift = 56; shift >= 0; shift -= 8) _out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void ByteWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
void ByteWriter::F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }

namespace {
// Refuses a size above 32 bits instead of letting the cast cut it, which would write a prefix that
// disagrees with the content after it.
std::uint32_t Length(std::size_t size) {
    if (size > 0xFFFFFFFFu) throw ArgumentOutOfRangeException::For("value too large to encode");
    return static_cast<std::uint32_t>(size);
}
}  // namespace

void ByteWriter::Write(const Value& value) {
    // The tag is the index of the variant's alternative, so reordering Storage or ValueKind
    // changes the wire form.
    U8(static_cast<std::uint8_t>(value.Kind()));
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_same_v<T, bool>) {
                U8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                U8(v);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                // The cast keeps the two's complement bits: -1 goes out as FF FF FF FF, and Read
                // casts it back.
                U32(static_cast<std::uint32_t>(v));
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                U64(static_cast<std::uint64_t>(v));
            } else if constexpr (std::is_same_v<T, float>) {
                F32(v);
            } else if constexpr (std::is_same_v<T, double>) {
                F64(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                U32(Length(v.size()));
                _out.insert(_out.end(), v.begin(), v.end());
            } else if constexpr (std::is_same_v<T, ByteArray>) {
                U32(Length(v.size()));
                Raw(v);
            } else if constexpr (std::is_same_v<T, ValueArray>) {
                U32(Length(v.size()));
                for (const Value& item : v) Write(item);
            } else if constexpr (std::is_same_v<T, ValueDictionary>) {
                U32(Length(v.size()));
                for (const auto& [key, item] : v) {
                    Write(key);
                    Write(item);
                }
            } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
                F32(v.x), F32(v.y), F32(v.z);
            } else if constexpr (std::is_same_v<T, Engine::Quaternion>) {
                F32(v.x), F32(v.y), F32(v.z), F32(v.w);
            } else if constexpr (std::is_same_v<T, MemberId>) {
                U32(static_cast<std::uint32_t>(v.actorNumber));
            } else if constexpr (std::is_same_v<T, CustomValue>) {
                U8(v.code);
                U32(Length(v.bytes.size()));
                Raw(v.bytes);
            }
        },
        value.Data());
}

// Compares against what is left rather than adding count to the offset, so a huge count cannot
// wrap around and pass.
void ByteReader::Need(std::size_t count, std::string_view what) const {
    if (count > Remaining()) {
        throw FormatException(std::string(what) + " needs " + std::to_string(count) + " bytes, " +
                              std::to_string(Remaining()) + " left");
    }
}

std::uint8_t ByteReader::U8() {
    Need(1, "a byte");
    return _data[_offset++];
}
std::uint16_t ByteReader::U16() {
    Need(2, "a 16-bit number");
    std::uint16_t v = static_cast<std::uint16_t>((_data[_offset] << 8) | _data[_offset + 1]);
    _offset += 2;
    return v;
}
std::uint32_t ByteReader::U32() {
    Need(4, "a 32-bit number");
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | _data[_offset++];
    return v;
}
std::uint64_t ByteReader::U64() {
    Need(8, "a 64-bit number");
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | _data[_offset++];
    return v;
}
float ByteReader::F32() { return std::bit_cast<float>(U32()); }
double ByteReader::F64() { return std::bit_cast<double>(U64()); }

// The span points into the reader's input and copies nothing, so it lasts only as long as that
// input; Read copies it into the value it builds.
std::span<const std::uint8_t> ByteReader::Raw(std::size_t count, std::string_view what) {
    Need(count, what);
    auto bytes = _data.subspan(_offset, count);
    _offset += count;
    return bytes;
}

// Reads a 32-bit prefix and bounds it before callers reserve memory by it. With 9 bytes left and 2
// per dictionary entry, 4 entries pass and 5 are refused.
std::size_t ByteReader::Count(std::size_t minBytesEach, std::string_view what) {
    std::size_t count = U32();
    // Each element takes at least minBytesEach bytes, so a count beyond the rest is a lie: refuse it before
    // anything is allocated for it.
    if (count > Remaining() / minBytesEach) {
        throw FormatException(std::string(what) + " of " + std::to_string(count) + " elements exceeds the " +
                              std::to_string(Remaining()) + " bytes left");
    }
    return count;
}

// The value counter is not reset here, so maxValues covers the values of repeated calls on one
// reader together.
Value ByteReader::Read() { return Read(0); }

Value ByteReader::Read(int depth) {
    // Containers, keys and items count alike: a dictionary with one entry uses up three values.
    if (++_values > _limits.maxValues) {
        throw FormatException("more than " + std::to_string(_limits.maxValues) + " values");
    }
    std::uint8_t tag = U8();
    switch (static_cast<ValueKind>(tag)) {
        case ValueKind::Null:
            return Value();
        case ValueKind::Bool: {
            std::uint8_t b = U8();
            if (b > 1) throw FormatException("bool value " + std::to_string(b) + " is neither 0 nor 1");
            return Value(b == 1);
        }
        case ValueKind::Byte:
            return Value(U8());
        case ValueKind::Int:
            return Value(static_cast<std::int32_t>(U32()));
        case ValueKind::Long:
            return Value(static_cast<std::int64_t>(U64()));
        case ValueKind::Float:
            return Value(F32());
        case ValueKind::Double:
            return Value(F64());
        case ValueKind::String: {
            std::size_t n = Count(1, "a string");
            auto bytes = Raw(n, "a string");
            return Value(std::string(bytes.begin(), bytes.end()));
        }
        case ValueKind::Bytes: {
            std::size_t n = Count(1, "a byte array");
            auto bytes = Raw(n, "a byte array");
            return Value(ByteArray(bytes.begin(), bytes.end()));
        }
        case ValueKind::Array:
        case ValueKind::Dictionary: {
            bool isArray = static_cast<ValueKind>(tag) == ValueKind::Array;
            // The outermost value has depth 0. With maxDepth 32, 32 containers may sit inside one
            // another and the next is refused, which bounds the recursion; a plain value inside
            // the innermost one still passes.
            if (depth >= _limits.maxDepth) {
                throw FormatException("values nested deeper than " + std::to_string(_limits.maxDepth));
            }
            // The smallest element is a null, a single tag byte, and a dictionary entry is at
            // least two of them.
            std::size_t n = Count(isArray ? 1 : 2, isArray ? "an array" : "a dictionary");
            if (isArray) {
                ValueArray items;
                items.reserve(n);
                for (std::size_t i = 0; i < n; ++i) items.push_back(Read(depth + 1));
                return Value(std::move(items));
            }
            ValueDictionary entries;
            entries.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                // Named locals fix the key before the item; as arguments of one call, the two
                // reads could run in either order.
                Value key = Read(depth + 1);
                Value item = Read(depth + 1);
                entries.emplace_back(std::move(key), std::move(item));
            }
            return Value(std::move(entries));
        }
        case ValueKind::Vector3: {
            // Checked as a whole so that the message names the vector and not one of its numbers.
            Need(12, "a vector");
            float x = F32(), y = F32(), z = F32();
            return Value(Engine::Vector3(x, y, z));
        }
        case ValueKind::Quaternion: {
            Need(16, "a quaternion");
            float x = F32(), y = F32(), z = F32(), w = F32();
            return Value(Engine::Quaternion(x, y, z, w));
        }
        case ValueKind::Member:
            return Value(MemberId{static_cast<std::int32_t>(U32())});
        case ValueKind::Custom: {
            CustomValue custom;
            custom.code = U8();
            std::size_t n = Count(1, "a custom value");
            auto bytes = Raw(n, "a custom value");
            custom.bytes.assign(bytes.begin(), bytes.end());
            return Value(std::move(custom));
        }
    }
    throw FormatException("unknown value kind " + std::to_string(tag));
}

std::vector<std::uint8_t> Encode(const Value& value) {
    std::vector<std::uint8_t> out;
    ByteWriter(out).Write(value);
    return out;
}

Value Decode(std::span<const std::uint8_t> bytes, DecodeLimits limits) {
    ByteReader reader(bytes, limits);
    Value value = reader.Read();
    // Bytes left over are an error even when the value itself was well formed; use ByteReader for
    // several values in a row.
    if (!reader.AtEnd()) {
        throw FormatException(std::to_string(reader.Remaining()) + " bytes after the value");
    }
    return value;
}

}  // namespace Zyvo::Platform::Room

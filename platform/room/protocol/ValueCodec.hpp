#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/room/protocol/Value.hpp"

namespace Zyvo::Platform::Room {

// Big-endian writer of the wire form.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : _out(out) {}
    void U8(std::uint8_t v) { _out.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void U64(std::uint64_t v);
    void F32(float v);
    void F64(double v);
    void Raw(std::span<const std::uint8_t> bytes) { _out.insert(_out.end(), bytes.begin(), bytes.end()); }
    // Writes a value: its kind tag, then its content.
    void Write(const Value& value);
    std::vector<std::uint8_t>& Output() { return _out; }

private:
    std::vector<std::uint8_t>& _out;
};

// How much a decoder accepts: nesting depth of arrays and dictionaries, and the number of values in total.
struct DecodeLimits {
    int maxDepth = 32;
    std::size_t maxValues = 1u << 20;
};

// Big-endian reader; every read checks the remaining length and throws FormatException naming what was cut.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data, DecodeLimits limits = {})
        : _data(data), _limits(limits) {}
    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::uint64_t U64();
    float F32();
    double F64();
    std::span<const std::uint8_t> Raw(std::size_t count, std::string_view what);
    Value Read();
    std::size_t Remaining() const { return _data.size() - _offset; }
    bool AtEnd() const { return _offset == _data.size(); }

private:
    void Need(std::size_t count, std::string_view what) const;
    Value Read(int depth);
    std::size_t Count(std::size_t minBytesEach, std::string_view what);

    std::span<const std::uint8_t> _data;
    std::size_t _offset = 0;
    DecodeLimits _limits;
    std::size_t _values = 0;
};

// One value as bytes, and back. Decode requires the bytes to hold exactly one value.
std::vector<std::uint8_t> Encode(const Value& value);
Value Decode(std::span<const std::uint8_t> bytes, DecodeLimits limits = {});

}  // namespace Zyvo::Platform::Room

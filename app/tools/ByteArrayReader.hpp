#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Zyvo::Tools {

// A little-endian cursor over a byte array. Every read past the end throws ArgumentOutOfRangeException
// ("Index was outside the bounds of the array.") and leaves the cursor where it was.
class ByteArrayReader {
public:
    // Throws ArgumentOutOfRangeException for an offset outside 0..size, ArgumentException for a buffer of
    // 2 GiB or more.
    ByteArrayReader(std::span<const std::uint8_t> buffer, std::int32_t offset);

    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    float ReadSingle();
    std::uint8_t ReadByte();

    std::int32_t Offset() const { return _bufferOffset; }
    std::size_t Remaining() const { return _buffer.size() - static_cast<std::size_t>(_bufferOffset); }
    // Throws as a read would unless `count` more bytes are there; lets a caller check a whole block once.
    void Require(std::size_t count) const;
    // The next `count` bytes, cursor advanced; checked as Require.
    std::span<const std::uint8_t> Take(std::size_t count);

private:
    std::span<const std::uint8_t> _buffer;
    std::int32_t _bufferOffset;
};

}  // namespace Zyvo::Tools

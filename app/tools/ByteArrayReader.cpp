/*
 * Reads little-endian numbers from a borrowed byte span. The reads all go through Take, which
 * checks the length before it moves the cursor; the bytes must outlive the reader.
 */
#include "app/tools/ByteArrayReader.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools {
namespace {

[[noreturn]] void OutOfRange() {
    throw ArgumentOutOfRangeException::For("index", "Index was outside the bounds of the array.");
}

}  // namespace

ByteArrayReader::ByteArrayReader(std::span<const std::uint8_t> buffer, std::int32_t offset)
    : _buffer(buffer), _bufferOffset(offset) {
    // The cursor is 32-bit.
    if (buffer.size() > static_cast<std::size_t>(INT32_MAX))
        throw ArgumentException("The buffer is too large.");
    // An offset equal to the size is accepted: the reader then starts at its end with nothing
    // remaining.
    if (offset < 0 || static_cast<std::size_t>(offset) > buffer.size()) OutOfRange();
}

void ByteArrayReader::Require(std::size_t count) const {
    if (count > Remaining()) OutOfRange();
}

std::span<const std::uint8_t> ByteArrayReader::Take(std::size_t count) {
    Require(count);
    auto taken = _buffer.subspan(static_cast<std::size_t>(_bufferOffset), count);
    // The cast cannot truncate, since count is at most Remaining(), which the constructor's size
    // limit keeps within 32 bits.
    _bufferOffset += static_cast<std::int32_t>(count);
    return taken;
}

std::uint8_t ByteArrayReader::ReadByte() { return Take(1)[0]; }

std::uint16_t ByteArrayReader::ReadUInt16() {
    auto b = Take(2);
    // Bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ByteArrayReader::ReadUInt32() {
    auto b = Take(4);
    // Widened before shifting, because a top byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

float ByteArrayReader::ReadSingle() { return std::bit_cast<float>(ReadUInt32()); }

}  // namespace Zyvo::Tools

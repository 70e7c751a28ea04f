#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Zyvo::Util::Data {

namespace detail {
constexpr std::array<std::uint8_t, 256> ByteCounts() {
    std::array<std::uint8_t, 256> counts{};
    for (unsigned i = 0; i < 256; ++i) counts[i] = static_cast<std::uint8_t>(std::popcount(i));
    return counts;
}
}  // namespace detail

// A fixed-size set of bits: bit i lives in byte i / 8 at position i % 8, least significant first, in
// (Size / 8) + 1 bytes, so a size that is a multiple of 8 carries one extra byte.
//
// File form, little-endian: Size (int32), the number of set bits (int32), the bytes.
class BitVector {
public:
    explicit BitVector(int size);
    // Reads the file form from the file name in the folder path. A file whose byte count does not match
    // its size is an IOException; the count of set bits is recounted rather than trusted.
    BitVector(const std::filesystem::path& path, const std::string& name);

    void Write(const std::filesystem::path& path, const std::string& name);

    // Fails with an IndexOutOfRangeException for a bit at or beyond Size.
    void Set(int bit);
    // Clear and Get reach every bit of the bytes, the unused ones of the last byte included.
    void Clear(int bit);
    bool Get(int bit) const;
    void SetAll(bool value);
    void ClearAll();

    BitVector NOT() const;
    BitVector OR(const BitVector& bv) const;
    BitVector AND(const BitVector& bv) const;
    BitVector XOR(const BitVector& bv) const;

    int Count() const;
    int Size() const { return _size; }
    // "True" or "False" per bit, from bit 0 on.
    std::string PrintValues() const;

    // The same size, count and bytes, the extra byte included.
    bool Equals(const BitVector& other) const;
    const std::vector<std::uint8_t>& Bytes() const { return bits; }

    // The set bits of each byte value, and the masks of the low 1 to 7 bits of a byte.
    static constexpr std::array<std::uint8_t, 256> BYTE_COUNTS = detail::ByteCounts();
    static constexpr std::array<std::uint8_t, 7> BYTE_INITTRUE{0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F};

private:
    std::size_t ByteOf(int bit) const;
    std::uint8_t LastByteMask() const;

    std::vector<std::uint8_t> bits;
    int _size;
    // The cached number of set bits; -1 while unknown.
    mutable int count = -1;
};

}  // namespace Zyvo::Util::Data

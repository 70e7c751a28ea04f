/*
 * Stores a fixed number of bits in bytes, combines and counts them, and saves them to or loads
 * them from a small binary file. Changing a bit marks the cached count as unknown by setting it to
 * -1, and Count() recomputes it when next asked. Operations that fill or invert the whole vector
 * mask the last byte, so its unused bits stay zero. Combining two vectors requires equal sizes and
 * gives a new vector.
 */
#include "simulation/connectivity/util/BitVector.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/ConnectivityErrors.hpp"

namespace Zyvo::Util::Data {
namespace {
// Writes the lowest byte first whatever the machine's own byte order: 258 becomes 02 01 00 00.
// Shifting the unsigned copy keeps negative values well defined.
void PutInt(std::ostream& out, std::int32_t value) {
    auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((u >> (8 * i)) & 0xFF));
}

std::int32_t GetInt(std::istream& in, const std::filesystem::path& file) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        int c = in.get();
        // get() returns an int, so a data byte of 0xFF (255) can't be mistaken for EOF.
        if (c == EOF) throw Zyvo::IOException("Unexpected end of the bit vector file " + file.string());
        u |= static_cast<std::uint32_t>(c) << (8 * i);
    }
    return static_cast<std::int32_t>(u);
}
}  // namespace

BitVector::BitVector(int size) : _size(size) {
    if (size < 0)
        throw Zyvo::ArgumentOutOfRangeException::For("size", "The size of a bit vector cannot be negative.");
    // Size 10 takes 10 / 8 + 1 = 2 bytes and size 16 takes 3. There is at least one byte even for
    // size 0, which makes bits.back() valid everywhere.
    bits.assign(static_cast<std::size_t>(size / 8 + 1), 0);
}

BitVector::BitVector(const std::filesystem::path& path, const std::string& name) : _size(0) {
    std::filesystem::path file = path / name;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Zyvo::IOException("Could not open the bit vector file " + file.string());
    _size = GetInt(in, file);
    // Reads past the stored count, which is dropped.
    GetInt(in, file);
    if (_size < 0) throw Zyvo::IOException("The bit vector file " + file.string() + " has a negative size.");
    std::size_t expected = static_cast<std::size_t>(_size / 8 + 1);
    // The file's own length is checked before anything of the size it claims is allocated.
    std::error_code error;
    std::uintmax_t length = std::filesystem::file_size(file, error);
    // The 8 stands for the two four-byte integers in front of the bits, so a file for 10 bits must
    // be 2 + 8 = 10 bytes long.
    if (error || length != expected + 8) {
        throw Zyvo::IOException("The bit vector file " + file.string() + " does not hold " +
                                std::to_string(expected) + " bytes for its " + std::to_string(_size) +
                                " bits.");
    }
    bits.resize(expected);
    in.read(reinterpret_cast<char*>(bits.data()), static_cast<std::streamsize>(expected));
    // The length above was asked of the path, not of the open stream, so the read itself is
    // checked too, including that nothing follows.
    if (static_cast<std::size_t>(in.gcount()) != expected || in.peek() != EOF) {
        throw Zyvo::IOException("The bit vector file " + file.string() + " does not hold " +
                                std::to_string(expected) + " bytes for its " + std::to_string(_size) +
                                " bits.");
    }
    count = -1;
}

void BitVector::Write(const std::filesystem::path& path, const std::string& name) {
    std::filesystem::path file = path / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw Zyvo::IOException("Could not create the bit vector file " + file.string());
    PutInt(out, _size);
    PutInt(out, Count());
    out.write(reinterpret_cast<const char*>(bits.data()), static_cast<std::streamsize>(bits.size()));
    // Closing flushes buffered data, so a late write error shows in the stream only after this;
    // the check has to follow it.
    out.close();
    if (!out) throw Zyvo::IOException("Could not write the bit vector file " + file.string());
}

std::size_t BitVector::ByteOf(int bit) const {
    // The test is on the byte, not on the size: with size 10 there are 2 bytes, so bits 0 to 15
    // pass.
    if (bit < 0 || static_cast<std::size_t>(bit / 8) >= bits.size())
        throw Zyvo::Util::IndexOutOfRangeException();
    return static_cast<std::size_t>(bit / 8);
}

void BitVector::Set(int bit) {
    // Stricter than ByteOf, so unused bits can't be set. A negative bit passes this test and is
    // refused by ByteOf.
    if (bit >= _size) {
        throw Zyvo::Util::IndexOutOfRangeException("In Set of BitVector with bit " + std::to_string(bit) +
                                                   " >= " + std::to_string(_size));
    }
    std::size_t at = ByteOf(bit);
    // Bit 10 lies in byte 1 at position 2, so the mask is 0x04.
    bits[at] |= static_cast<std::uint8_t>(1u << (bit % 8));
    count = -1;
}

void BitVector::Clear(int bit) {
    std::size_t at = ByteOf(bit);
    bits[at] &= static_cast<std::uint8_t>(~(1u << (bit % 8)));
    count = -1;
}

bool BitVector::Get(int bit) const {
    std::size_t at = ByteOf(bit);
    return (bits[at] & (1u << (bit % 8))) != 0;
}

// Adds up a table lookup per byte and keeps the sum. The cache is mutable, so this const method
// may write to the object.
int BitVector::Count() const {
    if (count < 0) {
        count = 0;
        for (std::uint8_t b : bits) count += BYTE_COUNTS[b];
    }
    return count;
}

// Size 10 leaves 2 bits in the last byte and gives 0x03. For a multiple of 8 the extra byte holds
// no bits of the vector, so the mask is 0.
std::uint8_t BitVector::LastByteMask() const { return _size % 8 == 0 ? 0 : BYTE_INITTRUE[_size % 8 - 1]; }

void BitVector::ClearAll() {
    std::fill(bits.begin(), bits.end(), std::uint8_t{0});
    count = 0;
}

void BitVector::SetAll(bool value) {
    if (!value) {
        ClearAll();
        return;
    }
    // The last byte is left out here because filling it with 0xFF would set unused bits and make
    // the count differ from _size.
    std::fill(bits.begin(), bits.end() - 1, std::uint8_t{0xFF});
    bits.back() = LastByteMask();
    std::ostringstream line;
    line << "In SetAll bits[" << bits.size() - 1 << "] is " << static_cast<int>(bits.back()) << " result "
         << PrintValues() << '\n';
    std::cout << line.str() << std::flush;
    count = _size;
}

BitVector BitVector::NOT() const {
    BitVector result(_size);
    for (std::size_t i = 0; i + 1 < bits.size(); ++i) result.bits[i] = static_cast<std::uint8_t>(~bits[i]);
    // Inverting turns the unused zeros into ones; the mask removes them again, which Count() and
    // Equals() depend on.
    result.bits.back() = static_cast<std::uint8_t>(~bits.back() & LastByteMask());
    result.count = -1;
    return result;
}

// Text must be a string literal, as it is joined with its neighbours into the message. The sizes
// are compared before the loop, which indexes both byte lists with the same i.
#define ZYVO_BITVECTOR_COMBINE(Name, Text, op)                                                         \
    BitVector BitVector::Name(const BitVector& bv) const {                                             \
        if (bv._size != _size)                                                                         \
            throw Zyvo::ArgumentException("In " Text "(BitVector bv) bv does not have the same size"); \
        BitVector result(_size);                                                                       \
        for (std::size_t i = 0; i < bits.size(); ++i)                                                  \
            result.bits[i] = static_cast<std::uint8_t>(bits[i] op bv.bits[i]);                         \
        result.count = -1;                                                                             \
        return result;                                                                                 \
    }
ZYVO_BITVECTOR_COMBINE(OR, "Or", |)
ZYVO_BITVECTOR_COMBINE(AND, "And", &)
ZYVO_BITVECTOR_COMBINE(XOR, "XOr", ^)
#undef ZYVO_BITVECTOR_COMBINE

std::string BitVector::PrintValues() const {
    std::string text;
    for (int i = 0; i < _size; ++i) text += Get(i) ? "True" : "False";
    return text;
}

bool BitVector::Equals(const BitVector& other) const {
    // The size is compared first, since sizes such as 9 and 10 use the same number of bytes and
    // could hold identical ones.
    return _size == other._size && Count() == other.Count() && bits == other.bits;
}

}  // namespace Zyvo::Util::Data

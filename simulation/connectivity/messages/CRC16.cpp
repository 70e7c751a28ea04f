#include "simulation/connectivity/messages/CRC16.hpp"

namespace Zyvo::Util::Messages {

CRC16::CRC16(std::uint16_t polynomial) : _polynomial(polynomial) { Init(); }

void CRC16::Init() {
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = 0;
        std::uint16_t v = static_cast<std::uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit) {
            if (((c ^ v) & 1) != 0) {
                c = static_cast<std::uint16_t>((c >> 1) ^ _polynomial);
            } else {
                c = static_cast<std::uint16_t>(c >> 1);
            }
            v = static_cast<std::uint16_t>(v >> 1);
        }
        table[i] = c;
    }
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = table[i];
        for (auto& slice : _slices) {
            c = static_cast<std::uint16_t>(table[c & 0xFF] ^ (c >> 8));
            slice[i] = c;
        }
    }
}

std::uint16_t CRC16::ComputeChecksumBytewise(std::span<const std::uint8_t> bytes) const {
    std::uint16_t c = 0;
    for (std::uint8_t b : bytes) c = static_cast<std::uint16_t>(table[(c ^ b) & 0xFF] ^ (c >> 8));
    return c;
}

std::uint16_t CRC16::ComputeChecksum(std::span<const std::uint8_t> bytes) const {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    std::uint16_t c = 0;
    // The checksum so far mixes into the first two bytes of each step; the other six go in unchanged.
    for (; n >= 8; p += 8, n -= 8) {
        auto low = static_cast<std::uint16_t>(c ^ (p[0] | (p[1] << 8)));
        c = static_cast<std::uint16_t>(_slices[6][low & 0xFF] ^ _slices[5][low >> 8] ^ _slices[4][p[2]] ^
                                       _slices[3][p[3]] ^ _slices[2][p[4]] ^ _slices[1][p[5]] ^
                                       _slices[0][p[6]] ^ table[p[7]]);
    }
    for (; n > 0; ++p, --n) c = static_cast<std::uint16_t>(table[(c ^ *p) & 0xFF] ^ (c >> 8));
    return c;
}

std::array<std::uint8_t, 2> CRC16::ComputeChecksumBytes(std::span<const std::uint8_t> bytes) const {
    std::uint16_t c = ComputeChecksum(bytes);
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8)};
}

}  // namespace Zyvo::Util::Messages

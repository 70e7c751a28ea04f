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
}

std::uint16_t CRC16::ComputeChecksum(std::span<const std::uint8_t> bytes) const {
    std::uint16_t c = 0;
    for (std::uint8_t b : bytes) c = static_cast<std::uint16_t>(table[(c ^ b) & 0xFF] ^ (c >> 8));
    return c;
}

std::array<std::uint8_t, 2> CRC16::ComputeChecksumBytes(std::span<const std::uint8_t> bytes) const {
    std::uint16_t c = ComputeChecksum(bytes);
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8)};
}

}  // namespace Zyvo::Util::Messages

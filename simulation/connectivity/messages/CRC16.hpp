#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Zyvo::Util::Messages {

// A table-driven 16-bit checksum of telegram frames. With the default polynomial 0xA001 it is CRC-16/ARC
// (reflected 0x8005, initial value 0, no final exclusive-or): "123456789" gives 0xBB3D.
class CRC16 {
public:
    CRC16() : CRC16(0xA001) {}
    explicit CRC16(std::uint16_t polynomial);

    // Eight bytes a step, through eight tables; the same checksum as ComputeChecksumBytewise.
    std::uint16_t ComputeChecksum(std::span<const std::uint8_t> bytes) const;
    // One byte a step, through the one table.
    std::uint16_t ComputeChecksumBytewise(std::span<const std::uint8_t> bytes) const;
    // The checksum, low byte first.
    std::array<std::uint8_t, 2> ComputeChecksumBytes(std::span<const std::uint8_t> bytes) const;

private:
    void Init();

    std::uint16_t _polynomial;
    std::array<std::uint16_t, 256> table{};
    // _slices[k][i]: the effect of byte i followed by k + 1 more bytes on the checksum.
    std::array<std::array<std::uint16_t, 256>, 7> _slices{};
};

}  // namespace Zyvo::Util::Messages

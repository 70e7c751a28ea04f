/*
 * Converts a colour to and from a fixed 16-byte payload and registers both conversions with the
 * room service under one type code. Put and Get do the byte work and must stay mirror images, with
 * the same offsets 0, 4, 8 and 12 on both sides, or channels arrive swapped or garbled.
 */
#include "app/collaboration/CollabTypeSerializer.hpp"

#include <bit>
#include <string>

#include "core/Exceptions.hpp"
#include "platform/room/CustomTypes.hpp"

namespace Zyvo::Collaboration {
namespace {

// Writes the float's bit pattern with shifts, highest byte first, so the result does not depend on
// the host's byte order: 1.0f is 0x3F800000 and is stored as 3F 80 00 00.
void Put(std::array<std::uint8_t, CollabTypeSerializer::ColorSize>& bytes, std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
}

// Reads four bytes without a bounds check; DeserializeColor has verified the length before it
// calls this.
float Get(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | bytes[offset + i];
    return std::bit_cast<float>(bits);
}

}  // namespace

std::array<std::uint8_t, CollabTypeSerializer::ColorSize> CollabTypeSerializer::SerializeColor(
    const Engine::Color& color) {
    std::array<std::uint8_t, ColorSize> bytes{};
    Put(bytes, 0, color.r);
    Put(bytes, 4, color.g);
    Put(bytes, 8, color.b);
    Put(bytes, 12, color.a);
    return bytes;
}

Engine::Color CollabTypeSerializer::DeserializeColor(std::span<const std::uint8_t> bytes) {
    // A payload of any other length is not a colour: the call or event that carries it is refused.
    if (bytes.size() != ColorSize)
        throw FormatException("a colour is " + std::to_string(ColorSize) + " bytes, got " +
                              std::to_string(bytes.size()));
    return {Get(bytes, 0), Get(bytes, 4), Get(bytes, 8), Get(bytes, 12)};
}

void CollabTypeSerializer::Register() {
    Platform::Room::CustomTypes::Register<Engine::Color>(
        ColorTypeCode,
        [](const Engine::Color& color) {
            const auto bytes = SerializeColor(color);
            return Platform::Room::ByteArray(bytes.begin(), bytes.end());
        },
        [](std::span<const std::uint8_t> bytes) { return DeserializeColor(bytes); });
}

}  // namespace Zyvo::Collaboration

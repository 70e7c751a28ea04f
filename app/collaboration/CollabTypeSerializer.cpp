#include "app/collaboration/CollabTypeSerializer.hpp"

#include <bit>
#include <mutex>
#include <string>

#include "core/Exceptions.hpp"
#include "platform/room/CustomTypes.hpp"

namespace Zyvo::Collaboration {
namespace {

// One buffer shared by both directions, as the type's registration has always done; the lock keeps
// concurrent users of it apart.
std::mutex bufferLock;
std::array<std::uint8_t, CollabTypeSerializer::ColorSize> buffer{};

void Put(std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) buffer[offset + i] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
}

float Get(std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | buffer[offset + i];
    return std::bit_cast<float>(bits);
}

}  // namespace

std::array<std::uint8_t, CollabTypeSerializer::ColorSize> CollabTypeSerializer::SerializeColor(const Engine::Color& color) {
    std::lock_guard lock(bufferLock);
    Put(0, color.r);
    Put(4, color.g);
    Put(8, color.b);
    Put(12, color.a);
    return buffer;
}

Engine::Color CollabTypeSerializer::DeserializeColor(std::span<const std::uint8_t> bytes) {
    // The length the service reports is not trusted beyond what arrived: a short payload is refused.
    if (bytes.size() < ColorSize)
        throw FormatException("a colour needs " + std::to_string(ColorSize) + " bytes, got " + std::to_string(bytes.size()));
    std::lock_guard lock(bufferLock);
    std::copy_n(bytes.begin(), ColorSize, buffer.begin());
    return {Get(0), Get(4), Get(8), Get(12)};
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

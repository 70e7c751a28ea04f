#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/Color.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Collaboration {

// Registers the engine's colour with the room service as custom type 67: r, g, b, a as big-endian float32.
class CollabTypeSerializer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CollabTypeSerializer, Engine::SceneBehaviour)
public:
    static constexpr std::uint8_t ColorTypeCode = 67;
    static constexpr std::size_t ColorSize = 16;

    void Awake() override { Register(); }

    // Registers the type (again: the last registration wins).
    static void Register();
    static std::array<std::uint8_t, ColorSize> SerializeColor(const Engine::Color& color);
    // FormatException unless exactly 16 bytes arrive.
    static Engine::Color DeserializeColor(std::span<const std::uint8_t> bytes);
};

}  // namespace Zyvo::Collaboration

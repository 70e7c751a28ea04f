#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zyvo::Shell {

// What a model object allows, as the review tools' object registry keeps it.
enum class ParameterFlags : std::uint16_t {
    None = 0,
    IsInteractable = 1,
    CrossSectionPlanar = 2,
    CrossSectionSphere = 4,
    HasMesh = 8,
    IsCollidable = 16,
    CanTeleportOn = 32,
};

constexpr ParameterFlags operator|(ParameterFlags a, ParameterFlags b) {
    return static_cast<ParameterFlags>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr ParameterFlags operator&(ParameterFlags a, ParameterFlags b) {
    return static_cast<ParameterFlags>(static_cast<std::uint16_t>(a) & static_cast<std::uint16_t>(b));
}
// Every bit of `flags` is set in `value` (true for None).
constexpr bool HasAll(ParameterFlags value, ParameterFlags flags) { return (value & flags) == flags; }

// The value of a flag's exact name ("CanTeleportOn"); none for any other text.
std::optional<ParameterFlags> ParseParameterFlag(std::string_view name);

}  // namespace Zyvo::Shell

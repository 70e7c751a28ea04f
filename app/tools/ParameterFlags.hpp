#pragma once

#include <cstdint>

namespace Zyvo::Tools {

// Behaviour flags of an imported scene node, as the model file stores them.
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
constexpr ParameterFlags operator~(ParameterFlags a) {
    return static_cast<ParameterFlags>(static_cast<std::uint16_t>(~static_cast<std::uint16_t>(a)));
}
constexpr ParameterFlags& operator|=(ParameterFlags& a, ParameterFlags b) { return a = a | b; }
constexpr ParameterFlags& operator&=(ParameterFlags& a, ParameterFlags b) { return a = a & b; }
// Every bit of `flag` is set in `value`.
constexpr bool HasFlag(ParameterFlags value, ParameterFlags flag) { return (value & flag) == flag; }

}  // namespace Zyvo::Tools

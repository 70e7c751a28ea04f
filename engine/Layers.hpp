#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Zyvo::Engine {

// A set of the 32 layers. The name table is the project's: 0 "Default", 1 "TransparentFX", 2 "Ignore
// Raycast", 4 "Water", 5 "UI", 8 "Head", 9 "HandsOnly", 10 "Model", 11 "FX"; the others are free to name.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Of(int layer) { return LayerMask(1u << layer); }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }

    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Throws ArgumentOutOfRangeException outside 0..31.
    static void SetLayerName(int layer, std::string name);

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.value | b.value); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return LayerMask(a.value & b.value); }
    friend constexpr LayerMask operator~(LayerMask a) { return LayerMask(~a.value); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Zyvo::Engine

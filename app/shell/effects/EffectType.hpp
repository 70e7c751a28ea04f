#pragma once

#include <cstdint>

namespace Zyvo::Shell {

// Below 100: layer effects, drawn from a mask of the objects' silhouettes. From 100: screen effects, drawn
// once per started object on the composed picture.
enum class EffectType : std::int32_t {
    Outline = 0,
    Static = 1,
    Highlight = 2,
    Indicator = 100,
};

constexpr bool IsLayerEffect(EffectType type) { return static_cast<std::int32_t>(type) < 100; }

}  // namespace Zyvo::Shell

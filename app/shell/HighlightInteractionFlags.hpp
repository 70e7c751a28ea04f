/*
 * Defines highlight reasons as single bits, with operators to combine, mask and test them, so that
 * several reasons can hold at once and end independently.
 */
#pragma once

#include <cstdint>

namespace Zyvo::Shell {

// Why an object is highlighted; the work session's highlight helper keeps one set per object.
enum class HighlightInteractionFlags : std::int32_t {
    None = 0,
    ButtonPress = 1,
    ObjectSelected = 2,
    PlayerMenuOpened = 4,
    Touch = 8,
    MenuPointed = 16,
    // All bits set, so it also covers any flag added later.
    All = -1,
};

constexpr HighlightInteractionFlags operator|(HighlightInteractionFlags a, HighlightInteractionFlags b) {
    return static_cast<HighlightInteractionFlags>(static_cast<std::int32_t>(a) |
                                                  static_cast<std::int32_t>(b));
}
constexpr HighlightInteractionFlags operator&(HighlightInteractionFlags a, HighlightInteractionFlags b) {
    return static_cast<HighlightInteractionFlags>(static_cast<std::int32_t>(a) &
                                                  static_cast<std::int32_t>(b));
}
// Used with & to remove a flag: 9 (Touch and ButtonPress) & ~Touch leaves 1.
constexpr HighlightInteractionFlags operator~(HighlightInteractionFlags a) {
    return static_cast<HighlightInteractionFlags>(~static_cast<std::int32_t>(a));
}
// One shared bit is enough; testing against None gives false.
constexpr bool HasAny(HighlightInteractionFlags value, HighlightInteractionFlags flags) {
    return (value & flags) != HighlightInteractionFlags::None;
}

}  // namespace Zyvo::Shell

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zyvo::Work {

// The roles of a session's player, as flags.
enum class PlayerRoles : std::uint32_t {
    Reviewer = 1,
    Organizer = 2,
    Owner = 4,
    Observer = 8,
    Teacher = 16,
    Learner = 32,
    Attendee = 64,
    Coordinator = 128,
    Other = 256,
};

constexpr PlayerRoles operator|(PlayerRoles a, PlayerRoles b) {
    return static_cast<PlayerRoles>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr PlayerRoles operator&(PlayerRoles a, PlayerRoles b) {
    return static_cast<PlayerRoles>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr PlayerRoles& operator|=(PlayerRoles& a, PlayerRoles b) { return a = a | b; }
constexpr bool HasFlag(PlayerRoles roles, PlayerRoles flag) { return (roles & flag) == flag; }

// A member name, a comma-separated list of member names, or a decimal number taken as the flag bits as they
// stand; names ignore case and may be surrounded by white space. none when the text reads as none of these.
std::optional<PlayerRoles> ParsePlayerRoles(std::string_view text);

}  // namespace Zyvo::Work

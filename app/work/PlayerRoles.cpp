/*
 * Reads role text into PlayerRoles flags: a leading digit or sign sends it down the number path,
 * anything else is matched piece by piece against a fixed name table.
 */
#include "app/work/PlayerRoles.hpp"

#include <array>
#include <utility>

#include "core/Text.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Work {
namespace {

constexpr std::array<std::pair<std::string_view, PlayerRoles>, 9> Names{{
    {"Reviewer", PlayerRoles::Reviewer},
    {"Organizer", PlayerRoles::Organizer},
    {"Owner", PlayerRoles::Owner},
    {"Observer", PlayerRoles::Observer},
    {"Teacher", PlayerRoles::Teacher},
    {"Learner", PlayerRoles::Learner},
    {"Attendee", PlayerRoles::Attendee},
    {"Coordinator", PlayerRoles::Coordinator},
    {"Other", PlayerRoles::Other},
}};

std::optional<PlayerRoles> ByName(std::string_view name) {
    for (const auto& [memberName, role] : Names)
        if (EqualsIgnoreCase(memberName, name)) return role;
    return std::nullopt;
}

}  // namespace

std::optional<PlayerRoles> ParsePlayerRoles(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        auto bits = ParseInt32(text);
        if (!bits) return std::nullopt;
        // The signed value is taken over bit for bit, with no check against the named roles: 3
        // gives Reviewer and Organizer, and 512 is kept.
        return static_cast<PlayerRoles>(static_cast<std::uint32_t>(*bits));
    }
    PlayerRoles roles{};
    for (const std::string& piece : Split(text, ',')) {
        auto role = ByName(Trim(piece));
        // One unknown name rejects the whole list, so "Owner, Pilot" gives none, while "Teacher,
        // Learner" gives 16 | 32 = 48.
        if (!role) return std::nullopt;
        roles |= *role;
    }
    return roles;
}

}  // namespace Zyvo::Work

/*
 * Looks up a flag's enum value by its text name in a fixed table.
 */
#include "app/shell/ParameterFlags.hpp"

#include <array>
#include <utility>

namespace Zyvo::Shell {

std::optional<ParameterFlags> ParseParameterFlag(std::string_view name) {
    // The count is part of the type, so a new flag needs its row and a larger size.
    static constexpr std::array<std::pair<std::string_view, ParameterFlags>, 7> names{{
        {"None", ParameterFlags::None},
        {"IsInteractable", ParameterFlags::IsInteractable},
        {"CrossSectionPlanar", ParameterFlags::CrossSectionPlanar},
        {"CrossSectionSphere", ParameterFlags::CrossSectionSphere},
        {"HasMesh", ParameterFlags::HasMesh},
        {"IsCollidable", ParameterFlags::IsCollidable},
        {"CanTeleportOn", ParameterFlags::CanTeleportOn},
    }};
    for (const auto& [text, value] : names) {
        // "None" gives a filled result holding None, unlike unknown text.
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace Zyvo::Shell

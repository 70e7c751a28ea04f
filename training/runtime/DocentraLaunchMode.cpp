/*
 * Turns both launch enumerations into text through one linear search of their ParameterEnum member
 * tables.
 */
#include "training/runtime/DocentraLaunchMode.hpp"

#include "core/TextForm.hpp"

namespace Zyvo::Training {

namespace {
template <class T>
std::string NameOf(T value) {
    for (const auto& [name, member] : Portal::ParameterEnum<T>::Members)
        if (member == value) return std::string(name);
    // A value 7, absent from the table, comes out as "7".
    return ToText(static_cast<std::int64_t>(value));
}
}  // namespace

std::string MemberName(DocentraLaunchMode mode) { return NameOf(mode); }
std::string MemberName(DocentraLaunchStrategy strategy) { return NameOf(strategy); }

}  // namespace Zyvo::Training

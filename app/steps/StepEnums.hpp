/*
 * Turns the text of a step property into an enum member. Each enum has a table of names, and the
 * one parser looks for an exact name first and a whole number second. The primary template is
 * declared without a body, so parsing an enum that has no table fails to compile.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "app/steps/StepProperties.hpp"
#include "app/work/NotifyLevel.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Work {

template <class E>
struct StepEnumNames;

template <>
struct StepEnumNames<AR_Strategy> {
    // The size must equal the number of entries: a larger one would leave an entry with an empty
    // name, and empty text would then parse as the member 0.
    static constexpr std::array<std::pair<std::string_view, AR_Strategy>, 3> Members{{
        {"StaticAnchoring", AR_Strategy::StaticAnchoring},
        {"MarkerAnchoring", AR_Strategy::MarkerAnchoring},
        {"ObjectAnchoring", AR_Strategy::ObjectAnchoring},
    }};
};

template <>
struct StepEnumNames<AR_PartStrategy> {
    static constexpr std::array<std::pair<std::string_view, AR_PartStrategy>, 3> Members{{
        {"NoAnimation", AR_PartStrategy::NoAnimation},
        {"StaticAnimation", AR_PartStrategy::StaticAnimation},
        {"MovingAnimation", AR_PartStrategy::MovingAnimation},
    }};
};

template <>
struct StepEnumNames<NotifyLevel> {
    static constexpr std::array<std::pair<std::string_view, NotifyLevel>, 3> Members{{
        {"info", NotifyLevel::info},
        {"warning", NotifyLevel::warning},
        {"critical", NotifyLevel::critical},
    }};
};

// A member name in exact case, or any whole number (kept even when it names no member), white space around
// allowed; none otherwise.
template <class E>
std::optional<E> ParseStepEnum(std::string_view text) {
    std::string_view trimmed = Trim(text);
    for (const auto& [name, member] : StepEnumNames<E>::Members) {
        if (name == trimmed) return member;
    }
    // The number is cast without a range check: for AR_Strategy "1" gives MarkerAnchoring, but "7"
    // gives a value without a name, so code that switches on the result must cope with it.
    if (auto number = ParseInt32(trimmed)) return static_cast<E>(*number);
    return std::nullopt;
}

}  // namespace Zyvo::Work

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "portal/SessionParameters.hpp"

namespace Zyvo::Training {

// How a training run was started; the launch parameter carries the member name.
enum class DocentraLaunchMode : std::int32_t { Browse = 0, Exercise = 1, Train = 2, Certify = 3 };

// How the portal judges the run.
enum class DocentraLaunchStrategy : std::int32_t {
    TrustedByAuthority = 0,
    CompletedPerformance = 1,
    AssessedPerformance = 2,
};

// The member name, or the number for a value outside the enumeration.
std::string MemberName(DocentraLaunchMode mode);
std::string MemberName(DocentraLaunchStrategy strategy);

}  // namespace Zyvo::Training

template <>
struct Zyvo::Portal::ParameterEnum<Zyvo::Training::DocentraLaunchMode> {
    static constexpr std::string_view Name = "DocentraLaunchMode";
    static constexpr std::array<std::pair<std::string_view, Zyvo::Training::DocentraLaunchMode>, 4> Members{{
        {"Browse", Zyvo::Training::DocentraLaunchMode::Browse},
        {"Exercise", Zyvo::Training::DocentraLaunchMode::Exercise},
        {"Train", Zyvo::Training::DocentraLaunchMode::Train},
        {"Certify", Zyvo::Training::DocentraLaunchMode::Certify},
    }};
};

template <>
struct Zyvo::Portal::ParameterEnum<Zyvo::Training::DocentraLaunchStrategy> {
    static constexpr std::string_view Name = "DocentraLaunchStrategy";
    static constexpr std::array<std::pair<std::string_view, Zyvo::Training::DocentraLaunchStrategy>, 3>
        Members{{
            {"TrustedByAuthority", Zyvo::Training::DocentraLaunchStrategy::TrustedByAuthority},
            {"CompletedPerformance", Zyvo::Training::DocentraLaunchStrategy::CompletedPerformance},
            {"AssessedPerformance", Zyvo::Training::DocentraLaunchStrategy::AssessedPerformance},
        }};
};

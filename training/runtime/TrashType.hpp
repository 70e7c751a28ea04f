#pragma once

#include <cstdint>

namespace Zyvo::Training {

// Waste category, matched by the waste bin of the interactions.
enum class TrashType : std::int32_t { None = 0, PMD = 1, Rest = 2 };

}  // namespace Zyvo::Training

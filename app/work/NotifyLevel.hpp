#pragma once

namespace Zyvo::Work {

// The level of an instruction or message on the instruction boards.
enum class NotifyLevel { info = 0, warning = 1, critical = 2 };

}  // namespace Zyvo::Work

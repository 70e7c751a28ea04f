#include "simulation/kernel/Vector2.hpp"

#include "core/TextForm.hpp"

namespace Zyvo::Simulator::Mathematics {

std::string Vector2::ToString() const { return "{X:" + ToText(X) + " Y:" + ToText(Y) + "}"; }

}  // namespace Zyvo::Simulator::Mathematics

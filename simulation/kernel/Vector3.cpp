/*
 * Renders a vector as one line of text, its components in X, Y, Z order.
 */
#include "simulation/kernel/Vector3.hpp"

#include "core/TextForm.hpp"

namespace Zyvo::Simulator::Mathematics {

std::string Vector3::ToString() const {
    return "{X:" + ToText(X) + " Y:" + ToText(Y) + " Z:" + ToText(Z) + "}";
}

}  // namespace Zyvo::Simulator::Mathematics

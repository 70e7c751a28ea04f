/*
 * Stores the new coordinate before raising the event, so handlers already read the moved position.
 */
#include "simulation/kernel/Position1D.hpp"

namespace Zyvo::Simulator::Model {

void Position1D::UpdatePosition(double x) {
    if (x == _x) return;
    double previous = _x;
    _x = x;
    OnPositionChanged.Raise(*this, PositionChangedEventArgs<double>{previous});
}

}  // namespace Zyvo::Simulator::Model

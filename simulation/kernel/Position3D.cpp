/*
 * Moves a position in space, one axis at a time or all together, and reports the earlier position
 * to subscribers. Each path copies the old vector before writing to it, because the event needs
 * the values from before the change.
 */
#include "simulation/kernel/Position3D.hpp"

namespace Zyvo::Simulator::Model {

void Position3D::Raise(const Mathematics::Vector3& previous) {
    OnPositionChanged.Raise(*this, PositionChangedEventArgs<Mathematics::Vector3>{previous});
}

void Position3D::SetX(double x) {
    if (x == _pos.X) return;
    Mathematics::Vector3 previous = _pos;
    _pos.X = x;
    Raise(previous);
}

void Position3D::SetY(double y) {
    if (y == _pos.Y) return;
    Mathematics::Vector3 previous = _pos;
    _pos.Y = y;
    Raise(previous);
}

void Position3D::SetZ(double z) {
    if (z == _pos.Z) return;
    Mathematics::Vector3 previous = _pos;
    _pos.Z = z;
    Raise(previous);
}

void Position3D::UpdatePosition(double x, double y, double z) {
    Mathematics::Vector3 previous = _pos;
    bool changed = false;
    if (x != _pos.X) {
        _pos.X = x;
        changed = true;
    }
    if (y != _pos.Y) {
        _pos.Y = y;
        changed = true;
    }
    if (z != _pos.Z) {
        _pos.Z = z;
        changed = true;
    }
    // Raised only after all three axes are stored, so no handler sees a half-moved position.
    if (changed) Raise(previous);
}

}  // namespace Zyvo::Simulator::Model

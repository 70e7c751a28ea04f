/*
 * Moves a plane position and tells subscribers where it was before. The new value is stored before
 * the event is raised, and a value equal to the stored one raises nothing.
 */
#include "simulation/kernel/Position2D.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Simulator::Model {

void Position2D::Raise(const Mathematics::Vector2& previous) {
    OnPositionChanged.Raise(*this, PositionChangedEventArgs<Mathematics::Vector2>{previous});
}

void Position2D::SetX(float x) {
    if (x == _x) return;
    Mathematics::Vector2 previous = Position();
    _x = x;
    Raise(previous);
}

void Position2D::SetY(float y) {
    if (y == _y) return;
    Mathematics::Vector2 previous = Position();
    _y = y;
    Raise(previous);
}

// Raises one event for both axes; SetX then SetY from (1, 2) to (3, 4) would also show subscribers
// (3, 2).
void Position2D::UpdatePosition(float x, float y) {
    Mathematics::Vector2 previous = Position();
    bool changed = false;
    if (x != _x) {
        _x = x;
        changed = true;
    }
    if (y != _y) {
        _y = y;
        changed = true;
    }
    if (changed) Raise(previous);
}

void Position2D::SetPosition(Mathematics::Vector2) {
    throw NotSupportedException("Position2D cannot be set as a whole; set X and Y or call UpdatePosition");
}

}  // namespace Zyvo::Simulator::Model

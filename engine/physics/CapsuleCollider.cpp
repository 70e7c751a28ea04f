/*
 * Turns a capsule's local settings into a world-space segment with a radius, and reports each
 * accepted change through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Checked before storing, because BuildShape uses the direction as an array index.
    if (direction < 0 || direction > 2) {
        throw ArgumentOutOfRangeException::For("direction",
                                               "A capsule's direction is 0 (X), 1 (Y) or 2 (Z).");
    }
    _direction = direction;
    ShapeChanged();
}

detail::WorldShape CapsuleCollider::BuildShape(const Matrix4x4& m) const {
    static const Vector3 basis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 columns[3];
    for (int i = 0; i < 3; ++i) {
        Vector4 column = m.GetColumn(i);
        columns[i] = {column.x, column.y, column.z};
    }
    float length = columns[_direction].Magnitude();
    Vector3 axis = length > 1e-12f ? columns[_direction] / length : basis[_direction];
    float radius = 0;
    for (int i = 0; i < 3; ++i) {
        if (i != _direction) radius = std::max(radius, columns[i].Magnitude());
    }
    radius *= std::fabs(_radius);
    // Half the distance between the centres of the round ends. Height 2 and radius 0.5 at unit
    // scale give 1 - 0.5 = 0.5; a height below the diameter is clamped to 0, which leaves a
    // sphere.
    float core = std::max(0.0f, std::fabs(_height) * length * 0.5f - radius);
    Vector3 centre = m.MultiplyPoint3x4(_center);
    return detail::WorldShape::Capsule(centre - axis * core, centre + axis * core, radius);
}

}  // namespace Zyvo::Engine

/*
 * Turns a box's local centre and size into a world-space box, and reports each setting change
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.hpp"

#include <cmath>

namespace Zyvo::Engine {

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

detail::WorldShape BoxCollider::BuildShape(const Matrix4x4& m) const {
    static const Vector3 basis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 axes[3];
    Vector3 half;
    for (int i = 0; i < 3; ++i) {
        Vector4 column = m.GetColumn(i);
        Vector3 v(column.x, column.y, column.z);
        float length = v.Magnitude();
        // An axis scaled to zero has no direction to normalise, so the unit axis stands in. Scale
        // 2 and size 3 give a half extent of 3.
        axes[i] = length > 1e-12f ? v / length : basis[i];
        half[i] = length * std::fabs(_size[i]) * 0.5f;
    }
    return detail::WorldShape::Box(m.MultiplyPoint3x4(_center), axes, half);
}

}  // namespace Zyvo::Engine

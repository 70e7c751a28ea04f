/*
 * Holds a sphere's local centre and radius and builds its world shape from them; both setters call
 * ShapeChanged().
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

namespace Zyvo::Engine {

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

detail::WorldShape SphereCollider::BuildShape(const Matrix4x4& m) const {
    float scale = 0;
    for (int i = 0; i < 3; ++i) {
        Vector4 column = m.GetColumn(i);
        // A column's length is that axis's scale: scales 1, 3 and 2 turn radius 0.5 into 1.5.
        scale = std::max(scale, Vector3(column.x, column.y, column.z).Magnitude());
    }
    return detail::WorldShape::Sphere(m.MultiplyPoint3x4(_center), std::fabs(_radius) * scale);
}

}  // namespace Zyvo::Engine

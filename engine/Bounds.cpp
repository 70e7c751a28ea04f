/*
 * Answers point, box and ray queries by turning centre and half size into minimum and maximum
 * corners and comparing axis by axis.
 */
#include "engine/Bounds.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace Zyvo::Engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 min = Min(), max = Max();
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

// Boxes that only share a face count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    Vector3 a0 = Min(), a1 = Max(), b0 = other.Min(), b1 = other.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(p.x, min.x, max.x), Mathf::Clamp(p.y, min.y, max.y),
            Mathf::Clamp(p.z, min.z, max.z)};
}

// Cuts the ray down to the stretch inside all three pairs of planes. For a box spanning 2 to 4 on
// x, a ray from 0 along (1, 0, 0) gives 2. The distance counts lengths of the direction, so (2, 0,
// 0) gives 1. On a miss it is not written.
bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
    Vector3 min = Min(), max = Max();
    // Starting at 0 rejects boxes behind the origin and gives 0 from inside.
    float near = 0, far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        // A ray parallel to these planes cannot cross them, and dividing by d would be
        // meaningless; it misses unless it starts between them.
        if (std::fabs(d) < 1e-12f) {
            if (o < min[axis] || o > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - o) / d, t1 = (max[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        near = std::fmax(near, t0);
        far = std::fmin(far, t1);
        if (near > far) return false;
    }
    distance = near;
    return true;
}

}  // namespace Zyvo::Engine

#pragma once

#include <vector>

#include "engine/Matrix4x4.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine::detail {

// A convex shape in world space as a core point set with a rounding radius: a sphere is a point with a
// margin, a capsule a segment with one, a box or a hull has none, a triangle of a mesh has none.
struct Convex {
    enum class Kind { Points, Box, Hull };
    Kind kind = Kind::Points;
    Vector3 points[3];  // Points: one, two or three world points
    int count = 1;
    Vector3 center;  // Box
    Vector3 axes[3];
    Vector3 half;
    const std::vector<Vector3>* hull = nullptr;  // Hull: local vertices placed by `toWorld`
    Matrix4x4 toWorld;
    float margin = 0;

    static Convex Point(Vector3 p, float margin = 0);
    static Convex Segment(Vector3 a, Vector3 b, float margin);
    static Convex Triangle(Vector3 a, Vector3 b, Vector3 c);

    // The core point farthest along `direction`.
    Vector3 Support(Vector3 direction) const;
    Vector3 Centre() const;
};

// How two convex shapes meet: their distance when apart (separation > 0) or their penetration depth when
// they overlap (separation < 0), the normal from the second shape toward the first, and the nearest points
// (or, overlapping, the deepest points) on each surface.
struct ConvexContact {
    float separation = 0;
    Vector3 normal = {0, 1, 0};
    Vector3 pointA, pointB;
};

ConvexContact Collide(const Convex& a, const Convex& b);

// Distance of p from the shape (0 inside) and the shape's point nearest to it (p itself inside).
float DistanceToConvex(const Convex& shape, Vector3 p, Vector3& closest);

}  // namespace Zyvo::Engine::detail

#pragma once

#include <optional>
#include <utility>

#include "engine/Vector3.hpp"

namespace Zyvo::Engine::detail {

// An axis-aligned box by its corners.
struct Aabb {
    Vector3 min;
    Vector3 max;

    static Aabb Around(Vector3 p) { return {p, p}; }
    static Aabb Union(const Aabb& a, const Aabb& b) {
        return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)};
    }
    Aabb Expanded(float margin) const {
        Vector3 m(margin, margin, margin);
        return {min - m, max + m};
    }
    void Add(Vector3 p) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && max.x >= o.max.x &&
               max.y >= o.max.y && max.z >= o.max.z;
    }
    // Half the surface area: the cost measure of the tree builders.
    float Area() const {
        Vector3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
    Vector3 Center() const { return (min + max) * 0.5f; }
    // Entry distance of the ray within [0, maxT]; false when it misses. `inverse` is SafeInverse(direction).
    bool Slab(Vector3 origin, Vector3 inverse, float maxT, float& entry) const {
        float t0 = 0, t1 = maxT;
        for (int i = 0; i < 3; ++i) {
            float near = (min[i] - origin[i]) * inverse[i];
            float far = (max[i] - origin[i]) * inverse[i];
            if (near > far) std::swap(near, far);
            t0 = near > t0 ? near : t0;
            t1 = far < t1 ? far : t1;
            if (t0 > t1) return false;
        }
        entry = t0;
        return true;
    }
};

// 1 / direction per component, with a huge finite value for a zero component, so that slab products are
// never NaN.
inline Vector3 SafeInverse(Vector3 direction) {
    auto one = [](float d) { return d == 0 ? 1e30f : 1.0f / d; };
    return {one(direction.x), one(direction.y), one(direction.z)};
}

// Where a ray or a swept sphere first touches a shape.
struct SurfaceHit {
    float t = 0;
    Vector3 point;   // on the shape's surface
    Vector3 normal;  // of the surface, facing the incoming ray
    int triangle = -1;
    Vector3 barycentric;
};

// Closest point of segment [a, b] to p, as the parameter along it in [0, 1].
float ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);
// Closest point of triangle (a, b, c) to p.
Vector3 ClosestOnTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p);

// Rays have unit direction; hits in [0, maxT]. A ray that starts inside a solid misses it.
std::optional<SurfaceHit> RaySphere(Vector3 origin, Vector3 direction, float maxT, Vector3 center,
                                    float radius);
std::optional<SurfaceHit> RayCapsule(Vector3 origin, Vector3 direction, float maxT, Vector3 p0, Vector3 p1,
                                     float radius);
// An oriented box: centre, unit axes and half extents along them.
std::optional<SurfaceHit> RayBox(Vector3 origin, Vector3 direction, float maxT, Vector3 center,
                                 const Vector3 axes[3], Vector3 half);
// Both faces count; barycentric weights of a, b, c.
std::optional<SurfaceHit> RayTriangle(Vector3 origin, Vector3 direction, float maxT, Vector3 a, Vector3 b,
                                      Vector3 c);

// A sphere of `radius` swept from `origin` along the unit direction; the hit point lies on the shape. The
// caller tests for overlap at the start first.
std::optional<SurfaceHit> SweepSphereBox(Vector3 origin, Vector3 direction, float maxT, float radius,
                                         Vector3 center, const Vector3 axes[3], Vector3 half);
std::optional<SurfaceHit> SweepSphereTriangle(Vector3 origin, Vector3 direction, float maxT, float radius,
                                              Vector3 a, Vector3 b, Vector3 c);

}  // namespace Zyvo::Engine::detail

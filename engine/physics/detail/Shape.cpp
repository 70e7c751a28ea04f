/*
 * Places collider shapes in the world and answers ray, swept-sphere and nearest-point queries on
 * them. The factories fill a WorldShape with a kind, the fields that kind needs and world bounds;
 * the queries then switch on the kind. Mesh vertices stay in local space: a ray or sweep is
 * carried in through toLocal to find triangles, and the triangles are carried out through toWorld
 * for the world-space results. A convex mesh also counts as a solid hull, while any other mesh is
 * just its triangles.
 */
#include "engine/physics/detail/Shape.hpp"

#include <cmath>

#include "engine/physics/CollisionMesh.hpp"

namespace Zyvo::Engine::detail {

namespace {

// Encloses all eight transformed corners, since a rotation can make any of them the extreme one.
// The bits of `corner` pick max over min for x, y and z: 5 (binary 101) is max.x, min.y, max.z.
// Corner 0 is box.min, which seeds the result. Under rotation the result can be larger than the
// contents need, so it serves to reject, not to confirm.
Aabb Transformed(const Aabb& box, const Matrix4x4& m) {
    Aabb out = Aabb::Around(m.MultiplyPoint3x4(box.min));
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                  (corner & 4) ? box.max.z : box.min.z);
        out.Add(m.MultiplyPoint3x4(p));
    }
    return out;
}

void WorldTriangle(const WorldShape& shape, int triangle, Vector3& a, Vector3& b, Vector3& c) {
    shape.mesh->GetTriangle(triangle, a, b, c);
    a = shape.toWorld.MultiplyPoint3x4(a);
    b = shape.toWorld.MultiplyPoint3x4(b);
    c = shape.toWorld.MultiplyPoint3x4(c);
}

// Weights of a, b and c that rebuild p, summing to 1. With a = (0,0,0), b = (2,0,0), c = (0,2,0)
// and p = (1,0.5,0), the denominator is 16, v = 8/16 and w = 4/16, giving {0.25, 0.5, 0.25}. A
// triangle with almost no area would divide by nearly zero, so all the weight goes to a.
Vector3 Barycentric(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
    Vector3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
    float d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
    float denominator = d00 * d11 - d01 * d01;
    if (std::fabs(denominator) < 1e-20f) return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denominator;
    float w = (d00 * d21 - d01 * d20) / denominator;
    return {1 - v - w, v, w};
}

// The part [t0, t1] of the ray inside the box, within [0, maxT].
bool RayRange(const Aabb& box, Vector3 origin, Vector3 direction, float maxT, float& t0, float& t1) {
    // Starting at 0 rejects a box behind the origin, whose far crossing is negative, and gives t0
    // = 0 when the origin is already inside.
    t0 = 0;
    t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces the ray never crosses them, so the origin alone decides
        // and the division is avoided.
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        float near = (box.min[i] - origin[i]) / direction[i];
        float far = (box.max[i] - origin[i]) / direction[i];
        // A negative direction meets the max face first: box 0 to 1, origin 3, direction -1 gives
        // near 3 and far 2, swapped to the range 2 to 3.
        if (near > far) std::swap(near, far);
        t0 = std::fmax(t0, near);
        t1 = std::fmin(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

// Measures p along each box axis and clamps to the half extent: with half 1, a distance of 3
// becomes 1. `inside` stays true only if no axis was clamped, so a point on the surface counts as
// inside. The axes must be unit length and perpendicular for the sum to rebuild the point.
Vector3 ClosestOnBox(const WorldShape& s, Vector3 p, bool& inside) {
    Vector3 result = s.center;
    inside = true;
    for (int i = 0; i < 3; ++i) {
        float d = Vector3::Dot(p - s.center, s.axes[i]);
        if (d > s.half[i]) {
            d = s.half[i];
            inside = false;
        } else if (d < -s.half[i]) {
            d = -s.half[i];
            inside = false;
        }
        result += s.axes[i] * d;
    }
    return result;
}

}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    s.bounds = Aabb::Around(center).Expanded(radius);
    return s;
}

WorldShape WorldShape::Capsule(Vector3 p0, Vector3 p1, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = radius;
    Aabb box = Aabb::Around(p0);
    box.Add(p1);
    s.bounds = box.Expanded(radius);
    return s;
}

WorldShape WorldShape::Box(Vector3 center, const Vector3 axes[3], Vector3 half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = half;
    Vector3 extent;
    for (int j = 0; j < 3; ++j) {
        s.axes[j] = axes[j];
        // Each axis adds its reach along world axis i. A box of half extents 1 turned 45 degrees
        // about z reaches 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) extent[i] += std::fabs(axes[j][i]) * half[j];
    }
    s.bounds = {center - extent, center + extent};
    return s;
}

WorldShape WorldShape::Mesh(const CollisionMesh* mesh, bool convex, const Matrix4x4& toWorld) {
    WorldShape s;
    s.toWorld = toWorld;
    s.center = toWorld.GetPosition();
    s.bounds = Aabb::Around(s.center);
    // A null or empty mesh leaves the kind at None with bounds of a single point, so rays and
    // sweeps miss it and the other code may use `mesh` unchecked for Kind::Mesh.
    if (!mesh || mesh->Vertices().empty()) return s;
    s.kind = Kind::Mesh;
    s.mesh = mesh;
    s.convex = convex;
    s.toLocal = toWorld.Inverse();
    Bounds local = mesh->LocalBounds();
    s.bounds = Transformed({local.Min(), local.Max()}, toWorld);
    return s;
}

// Spheres and capsules become a point or segment with a radius. A mesh becomes the hull of its
// vertices whatever its `convex` flag says, so callers check that flag first.
Convex WorldShape::AsConvex() const {
    switch (kind) {
        case Kind::Sphere:
            return Convex::Point(center, radius);
        case Kind::Capsule:
            return Convex::Segment(p0, p1, radius);
        case Kind::Box: {
            Convex c;
            c.kind = Convex::Kind::Box;
            c.center = center;
            c.half = half;
            for (int i = 0; i < 3; ++i) c.axes[i] = axes[i];
            return c;
        }
        case Kind::Mesh: {
            Convex c;
            c.kind = Convex::Kind::Hull;
            // Borrowed, not copied: the mesh must outlive the returned Convex.
            c.hull = &mesh->Vertices();
            c.toWorld = toWorld;
            return c;
        }
        case Kind::None:
            break;
    }
    return Convex::Point(center);
}

std::optional<SurfaceHit> RayShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxT) {
    switch (shape.kind) {
        case WorldShape::Kind::None:
            return std::nullopt;
        case WorldShape::Kind::Sphere:
            return RaySphere(origin, direction, maxT, shape.center, shape.radius);
        case WorldShape::Kind::Capsule:
            return RayCapsule(origin, direction, maxT, shape.p0, shape.p1, shape.radius);
        case WorldShape::Kind::Box:
            return RayBox(origin, direction, maxT, shape.center, shape.axes, shape.half);
        case WorldShape::Kind::Mesh: {
            Vector3 unused;
            // The triangles alone do not tell inside from outside, so the solid rule for a convex
            // mesh is applied before the raycast. An origin exactly on the surface also misses.
            if (shape.convex && DistanceToConvex(shape.AsConvex(), origin, unused) <= 0) return std::nullopt;
            // The placement keeps the ray's parameter, so a local hit's t is the world distance.
            auto hit = shape.mesh->Raycast(shape.toLocal.MultiplyPoint3x4(origin),
                                           shape.toLocal.MultiplyVector(direction), maxT);
            if (!hit) return hit;
            Vector3 a, b, c;
            WorldTriangle(shape, hit->triangle, a, b, c);
            hit->point = origin + direction * hit->t;
            // Taken from the world-space triangle, so the normal stays perpendicular to the
            // surface even under uneven scale.
            Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
            // The cross product's sign depends on the triangle's winding; the reported normal is
            // turned against the ray.
            hit->normal = Vector3::Dot(normal, direction) > 0 ? -normal : normal;
            return hit;
        }
    }
    return std::nullopt;
}

std::optional<SurfaceHit> SweepShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius,
                                     float maxT, bool& startsInside) {
    startsInside = false;
    switch (shape.kind) {
        case WorldShape::Kind::None:
            return std::nullopt;
        case WorldShape::Kind::Sphere: {
            // Sweeping a sphere equals casting a ray for its centre against the shape grown by the
            // sphere's radius. Touching at the start already counts as inside.
            float reach = shape.radius + radius;
            if ((origin - shape.center).SqrMagnitude() <= reach * reach) {
                startsInside = true;
                return std::nullopt;
            }
            auto hit = RaySphere(origin, direction, maxT, shape.center, reach);
            // The ray met the grown sphere, so the contact is moved back to the real surface. With
            // shape radius 1 and swept radius 0.5, a centre stopped at 1.5 along the normal gives
            // a point at 1.
            if (hit) hit->point = shape.center + hit->normal * shape.radius;
            return hit;
        }
        case WorldShape::Kind::Capsule: {
            float reach = shape.radius + radius;
            Vector3 core = shape.p0 + (shape.p1 - shape.p0) * ClosestOnSegment(shape.p0, shape.p1, origin);
            if ((origin - core).SqrMagnitude() <= reach * reach) {
                startsInside = true;
                return std::nullopt;
            }
            auto hit = RayCapsule(origin, direction, maxT, shape.p0, shape.p1, reach);
            if (hit) {
                Vector3 centre = origin + direction * hit->t;
                // The contact lies on the line from the core segment to the sphere's centre at the
                // moment of the hit, one shape radius out from the core.
                Vector3 q = shape.p0 + (shape.p1 - shape.p0) * ClosestOnSegment(shape.p0, shape.p1, centre);
                hit->point = q + hit->normal * shape.radius;
            }
            return hit;
        }
        case WorldShape::Kind::Box: {
            bool inside = false;
            Vector3 closest = ClosestOnBox(shape, origin, inside);
            if (inside || (closest - origin).SqrMagnitude() <= radius * radius) {
                startsInside = true;
                return std::nullopt;
            }
            return SweepSphereBox(origin, direction, maxT, radius, shape.center, shape.axes, shape.half);
        }
        case WorldShape::Kind::Mesh: {
            if (shape.convex) {
                Vector3 unused;
                if (DistanceToConvex(shape.AsConvex(), origin, unused) <= radius) {
                    startsInside = true;
                    return std::nullopt;
                }
            } else {
                // A mesh that is not convex has no interior here: only a triangle within `radius`
                // counts as an overlap, so a sphere enclosed by the mesh without touching it goes
                // on to sweep. The local box only picks candidates; the distance is measured in
                // world space.
                Aabb around = Transformed(Aabb::Around(origin).Expanded(radius), shape.toLocal);
                shape.mesh->ForEachTriangle(around, [&](int t) {
                    if (startsInside) return;
                    Vector3 a, b, c;
                    WorldTriangle(shape, t, a, b, c);
                    startsInside =
                        (ClosestOnTriangle(a, b, c, origin) - origin).SqrMagnitude() <= radius * radius;
                });
                if (startsInside) return std::nullopt;
            }
            float t0 = 0, t1 = 0;
            // Clips the path to where the sphere can reach the mesh, so a long maxT does not
            // gather triangles along the whole ray. The bounds grow by `radius` because the path
            // is that of the centre.
            if (!RayRange(shape.bounds.Expanded(radius), origin, direction, maxT, t0, t1))
                return std::nullopt;
            Aabb swept = Aabb::Around(origin + direction * t0);
            swept.Add(origin + direction * t1);
            std::optional<SurfaceHit> best;
            shape.mesh->ForEachTriangle(Transformed(swept.Expanded(radius), shape.toLocal), [&](int t) {
                Vector3 a, b, c;
                WorldTriangle(shape, t, a, b, c);
                // The best hit so far shortens the sweep for later triangles, and the strict
                // comparison keeps the first of equal hits.
                auto hit = SweepSphereTriangle(origin, direction, best ? best->t : maxT, radius, a, b, c);
                if (hit && (!best || hit->t < best->t)) {
                    best = hit;
                    best->triangle = t;
                    best->barycentric = Barycentric(a, b, c, hit->point);
                }
            });
            return best;
        }
    }
    return std::nullopt;
}

Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 p) {
    switch (shape.kind) {
        case WorldShape::Kind::None:
            return p;
        case WorldShape::Kind::Sphere:
        case WorldShape::Kind::Capsule: {
            Vector3 core = shape.kind == WorldShape::Kind::Sphere
                               ? shape.center
                               : shape.p0 + (shape.p1 - shape.p0) * ClosestOnSegment(shape.p0, shape.p1, p);
            Vector3 away = p - core;
            // Besides returning inner points unchanged, this keeps a p on the core itself from
            // reaching Normalized with a zero vector.
            if (away.SqrMagnitude() <= shape.radius * shape.radius) return p;
            return core + away.Normalized() * shape.radius;
        }
        case WorldShape::Kind::Box: {
            bool inside = false;
            Vector3 closest = ClosestOnBox(shape, p, inside);
            return inside ? p : closest;
        }
        case WorldShape::Kind::Mesh: {
            if (shape.convex) {
                Vector3 closest;
                DistanceToConvex(shape.AsConvex(), p, closest);
                return closest;
            }
            // Visits every triangle, so the cost grows with the mesh's triangle count. Squared
            // distances keep the same order without a root, and p is returned if there is no
            // triangle.
            Vector3 best = p;
            float bestDistance = Mathf::Infinity;
            for (int t = 0; t < shape.mesh->TriangleCount(); ++t) {
                Vector3 a, b, c;
                WorldTriangle(shape, t, a, b, c);
                Vector3 q = ClosestOnTriangle(a, b, c, p);
                float d = (q - p).SqrMagnitude();
                if (d < bestDistance) {
                    bestDistance = d;
                    best = q;
                }
            }
            return best;
        }
    }
    return p;
}

}  // namespace Zyvo::Engine::detail

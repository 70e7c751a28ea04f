#pragma once

#include <optional>

#include "engine/Matrix4x4.hpp"
#include "engine/physics/detail/Geometry.hpp"
#include "engine/physics/detail/Gjk.hpp"

namespace Zyvo::Engine {
class CollisionMesh;
}

namespace Zyvo::Engine::detail {

// A collider's shape placed in the world.
struct WorldShape {
    enum class Kind { None, Sphere, Capsule, Box, Mesh };
    Kind kind = Kind::None;
    Vector3 center;    // sphere, capsule, box
    float radius = 0;  // sphere, capsule
    Vector3 p0, p1;    // capsule: the ends of its core segment
    Vector3 axes[3];   // box: unit axes
    Vector3 half;      // box: half extents
    const CollisionMesh* mesh = nullptr;
    bool convex = false;
    Matrix4x4 toWorld, toLocal;  // mesh
    Aabb bounds;

    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Capsule(Vector3 p0, Vector3 p1, float radius);
    static WorldShape Box(Vector3 center, const Vector3 axes[3], Vector3 half);
    static WorldShape Mesh(const CollisionMesh* mesh, bool convex, const Matrix4x4& toWorld);

    // Sphere, capsule, box and convex mesh.
    bool IsConvex() const { return kind != Kind::Mesh || convex; }
    Convex AsConvex() const;
};

// A ray hit on the shape; a ray starting inside a solid shape misses it.
std::optional<SurfaceHit> RayShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxT);
// A swept sphere; `startsInside` is set (and nothing returned) when the sphere overlaps the shape at the
// start.
std::optional<SurfaceHit> SweepShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float radius,
                                     float maxT, bool& startsInside);
// The shape's point nearest to p; p itself inside a solid shape.
Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 p);

}  // namespace Zyvo::Engine::detail

/*
 * Turns a collider's world shape into a Bullet shape placed in the frame of the collider's
 * transform, which holds position and rotation only, so scale ends up in the shape itself.
 * BuildNativeShape first clears the native record, then fills in shape, offset and volume for the
 * kind at hand. Triangle meshes go through a map of weak pointers, so colliders of one mesh share
 * a search tree that lives as long as one of them holds it. An empty shape leaves the pointer null
 * and the volume zero.
 */
#include "engine/physics/detail/Native.hpp"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "engine/Transform.hpp"
#include "engine/physics/CollisionMesh.hpp"
#include "engine/physics/MeshCollider.hpp"

namespace Zyvo::Engine::detail {

namespace {

// Thin boxes and hulls keep a margin well inside them, so that a 1 cm wall is still a wall.
constexpr float MaxMargin = 0.01f;

// A quarter of the thinnest half extent, capped at MaxMargin: a 1 cm wall has a half extent of
// 0.005 and gets 0.00125, while anything from a half extent of 0.04 up gets the full 0.01.
float MarginFor(float smallestHalf) { return std::min(MaxMargin, 0.25f * smallestHalf); }

// The axes come in world space and leave in the frame's space; the transpose serves as the inverse
// because the frame is a pure rotation.
btMatrix3x3 BasisFromAxes(const btTransform& frame, const Vector3 axes[3]) {
    btMatrix3x3 inverse = frame.getBasis().transpose();
    btVector3 x = inverse * ToBt(axes[0]), y = inverse * ToBt(axes[1]), z = inverse * ToBt(axes[2]);
    // A mirrored transform gives a left-handed set; a box is the same box with one axis turned round.
    if (x.cross(y).dot(z) < 0) z = -z;
    // Bullet's constructor reads row by row, so this order puts the three axes into the columns.
    return {x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()};
}

// Hands out the live tree of this mesh or builds a new one. An entry whose tree has died fails the
// lock and is overwritten below.
std::shared_ptr<MeshTree> TreeFor(const std::shared_ptr<const CollisionMesh>& mesh,
                                  std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshTree>>& trees) {
    if (auto found = trees.find(mesh.get()); found != trees.end()) {
        if (auto tree = found->second.lock()) return tree;
    }
    auto tree = std::make_shared<MeshTree>();
    // Bullet reads vertices and indices straight from the mesh's arrays, so the tree must own a
    // share of the mesh for as long as it exists. This also keeps the map's key address from being
    // reused while the tree lives.
    tree->mesh = mesh;
    btIndexedMesh part;
    part.m_numTriangles = mesh->TriangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->Triangles().data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(mesh->Vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->Vertices().data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    tree->triangles = std::make_unique<btTriangleIndexVertexArray>();
    tree->triangles->addIndexedMesh(part, PHY_INTEGER);
    tree->shape = std::make_unique<btBvhTriangleMeshShape>(tree->triangles.get(), true);
    trees[mesh.get()] = tree;
    // Dead entries are swept only when a tree is built; the new one survives because the local
    // pointer still holds it.
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    return tree;
}

}  // namespace

btTransform FrameOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()).normalized(), ToBt(transform.Position()));
}

void BuildNativeShape(Collider& collider, const WorldShape& shape, ColliderNative& native,
                      std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshTree>>& trees) {
    const Transform& transform = collider.GetTransform();
    btTransform frame = FrameOf(transform);
    btTransform toFrame = frame.inverse();
    native.scale = transform.LossyScale();
    // The shape goes before the tree, since a scaled mesh shape points into the tree's own shape
    // without owning it.
    native.shape.reset();
    native.tree.reset();
    native.offset.setIdentity();
    native.volume = 0;
    switch (shape.kind) {
        case WorldShape::Kind::None:
            return;
        case WorldShape::Kind::Sphere: {
            native.shape = std::make_unique<btSphereShape>(shape.radius);
            native.offset.setOrigin(toFrame * ToBt(shape.center));
            native.volume = 4.0f / 3.0f * SIMD_PI * shape.radius * shape.radius * shape.radius;
            return;
        }
        case WorldShape::Kind::Capsule: {
            btVector3 p0 = toFrame * ToBt(shape.p0), p1 = toFrame * ToBt(shape.p1);
            btVector3 core = p1 - p0;
            float length = core.length();
            native.offset.setOrigin((p0 + p1) * 0.5f);
            // Bullet's capsule stands along Y and its height counts only the distance between the
            // two cap centres, so the core is turned from Y onto the segment. A segment of almost
            // no length has no direction to turn to and becomes a sphere.
            if (length > 1e-6f) {
                native.offset.setRotation(shortestArcQuat(btVector3(0, 1, 0), core / length));
                native.shape = std::make_unique<btCapsuleShape>(shape.radius, length);
            } else {
                native.shape = std::make_unique<btSphereShape>(shape.radius);
            }
            float r = shape.radius;
            // Cylinder plus one whole sphere: radius 0.5 and length 1 give about 0.785 + 0.524 =
            // 1.309. At length 0 only the sphere remains, which matches the fallback shape.
            native.volume = SIMD_PI * r * r * length + 4.0f / 3.0f * SIMD_PI * r * r * r;
            return;
        }
        case WorldShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(shape.half));
            // Bullet takes a box's margin out of its inside, so the outer size stays the given
            // half extents.
            box->setMargin(MarginFor(std::min({shape.half.x, shape.half.y, shape.half.z})));
            native.offset = btTransform(BasisFromAxes(frame, shape.axes), toFrame * ToBt(shape.center));
            native.shape = std::move(box);
            native.volume = 8 * shape.half.x * shape.half.y * shape.half.z;
            return;
        }
        case WorldShape::Kind::Mesh: {
            auto* meshCollider = dynamic_cast<MeshCollider*>(&collider);
            if (!meshCollider || !meshCollider->SharedMesh()) return;
            const CollisionMesh& mesh = *meshCollider->SharedMesh();
            // The mesh's local space in the transform's frame: the scale, and any skew of the parents.
            Matrix4x4 toWorld = shape.toWorld;
            if (shape.convex) {
                std::vector<float> points;
                points.reserve(mesh.Vertices().size() * 3);
                // The bounds start inside out, so the first vertex sets both ends.
                btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
                for (Vector3 v : mesh.Vertices()) {
                    btVector3 p = toFrame * ToBt(toWorld.MultiplyPoint3x4(v));
                    low.setMin(p);
                    high.setMax(p);
                    points.insert(points.end(), {p.x(), p.y(), p.z()});
                }
                btVector3 size = high - low;
                float margin = MarginFor(0.5f * std::min({size.x(), size.y(), size.z()}));
                btConvexHullComputer hull;
                // The hull's faces move inward by up to the margin, which Bullet adds again around
                // the finished shape. Without the shrink the collider would be larger than its
                // mesh.
                hull.compute(points.data(), 3 * sizeof(float), static_cast<int>(points.size() / 3), margin,
                             0.25f);
                auto convex = std::make_unique<btConvexHullShape>();
                if (hull.vertices.size() >= 4) {
                    for (int i = 0; i < hull.vertices.size(); ++i) convex->addPoint(hull.vertices[i], false);
                    convex->setMargin(margin);
                } else {
                    // With fewer than four hull vertices there is no solid to shrink, so the
                    // placed points are used as they are, with no margin to thicken them.
                    for (std::size_t i = 0; i < points.size(); i += 3)
                        convex->addPoint(btVector3(points[i], points[i + 1], points[i + 2]), false);
                    convex->setMargin(0);
                }
                convex->recalcLocalAabb();
                native.shape = std::move(convex);
                // Half of the bounding box stands in for the hull's true volume: a 2 by 1 by 1 box
                // counts as 1.
                native.volume = size.x() * size.y() * size.z() * 0.5f;
                return;
            }
            if (mesh.TriangleCount() == 0) return;
            native.tree = TreeFor(meshCollider->SharedMesh(), trees);
            Vector3 scale;
            for (int i = 0; i < 3; ++i) {
                // A column is the image of one local axis, so its length is the scale along that
                // axis: (0, 2, 0) gives 2.
                Vector4 column = toWorld.GetColumn(i);
                scale[i] = Vector3(column.x, column.y, column.z).Magnitude();
            }
            native.shape =
                std::make_unique<btScaledBvhTriangleMeshShape>(native.tree->shape.get(), ToBt(scale));
            native.offset.setOrigin(toFrame * ToBt(toWorld.GetPosition()));
            return;
        }
    }
}

}  // namespace Zyvo::Engine::detail

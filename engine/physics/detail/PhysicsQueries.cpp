/*
 * Answers ray and swept-sphere queries against the world's colliders. A query rejects bad
 * arguments, runs Sync so that shapes match their transforms, and then lets Cast feed it
 * candidates, or goes straight to one collider. Each candidate is filtered by Accepts and tested
 * exactly with RayShape or SweepShape on its world-space shape. The visitor hands back the length
 * still worth searching, which Cast passes on to the next candidate.
 */
#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/CollisionMesh.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine::detail {

namespace {

// Rays longer than this are cut here for the broadphase (the exact tests still take the whole length).
constexpr float LongestRay = 1e6f;

// Adapts a visitor to Bullet's broadphase ray walk. The visitor is held by reference, so it must
// outlive the callback.
template <class Visit>
class BroadphaseRay : public btBroadphaseRayCallback {
public:
    BroadphaseRay(Visit& visit, btVector3 from, btVector3 to) : _visit(visit) {
        btVector3 direction = (to - from).normalized();
        // Bullet's box test reads these fields. Direction (0, -1, 0) gives the inverse
        // (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and the signs 0, 1, 0, with no division by zero.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // With a unit direction this is the ray's length: from (0, 0, 0) to (3, 0, 4) it is 5. It
        // is not shortened later; only the exact tests profit from a closer hit.
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        _visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    Visit& _visit;
};

}  // namespace

bool PhysicsWorld::Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const {
    if (!mask.Contains(collider.GetSceneObject().Layer())) return false;
    if (!collider._isTrigger) return true;
    // UseGlobal defers to the world's queriesHitTriggers; any value other than these two leaves
    // triggers out.
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

RaycastHit PhysicsWorld::MakeHit(const Collider& collider, const SurfaceHit& surface, float distance) const {
    RaycastHit hit;
    hit.point = surface.point;
    hit.normal = surface.normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(&collider);
    // Only a mesh hit with a known triangle has texture data; other hits keep the defaults of
    // RaycastHit in these fields.
    if (collider._shape.kind == WorldShape::Kind::Mesh && surface.triangle >= 0) {
        const CollisionMesh& mesh = *collider._shape.mesh;
        hit.triangleIndex = surface.triangle;
        hit.barycentricCoordinate = surface.barycentric;
        hit.textureCoord =
            CollisionMesh::Interpolate(mesh.Uv(), mesh.Triangles(), surface.triangle, surface.barycentric);
        hit.textureCoord2 =
            CollisionMesh::Interpolate(mesh.Uv2(), mesh.Triangles(), surface.triangle, surface.barycentric);
    }
    return hit;
}

// The broadphase names the Bullet objects whose boxes the ray (grown by the radius) enters; a body's compound
// stands for all of its solid colliders.
template <class Visit>
void PhysicsWorld::Cast(Vector3 origin, Vector3 unit, float maxDistance, float radius, Visit&& visit) {
    float maxT = maxDistance;
    // Without the index every registered collider is visited, so the visitor must not rely on
    // candidates being near the ray.
    if (!_indexed) {
        for (Collider* collider : _colliders) maxT = visit(*collider, maxT);
        return;
    }
    auto onObject = [&](const btCollisionObject* object) {
        const Owner& owner = *static_cast<const Owner*>(object->getUserPointer());
        if (owner.collider) {
            maxT = visit(*owner.collider, maxT);
            return;
        }
        // The broadphase has one box for the whole body, so each child needs its own exact test.
        // Triggers below a body are objects of their own and arrive through owner.collider.
        for (Collider* child : owner.body->_native->children) maxT = visit(*child, maxT);
    };
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + unit * std::min(maxDistance, LongestRay));
    BroadphaseRay<decltype(onObject)> callback(onObject, from, to);
    _broadphase->rayTest(from, to, callback, btVector3(-radius, -radius, -radius),
                         btVector3(radius, radius, radius));
}

// The nearest hit of a ray (radius 0) or a swept sphere; colliders overlapping the sphere at the start are
// passed over, and equal distances go to the collider enabled first.
std::optional<RaycastHit> PhysicsWorld::Nearest(Vector3 origin, Vector3 direction, float radius,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction triggers) {
    Vector3 unit = direction.Normalized();
    // The comparisons are negated so that NaN is refused along with negative values.
    if (unit == Vector3::Zero() || !(maxDistance >= 0) || !(radius >= 0)) return std::nullopt;
    Sync();
    std::optional<SurfaceHit> best;
    const Collider* bestCollider = nullptr;
    Cast(origin, unit, maxDistance, radius, [&](const Collider& collider, float maxT) {
        if (!Accepts(collider, mask, triggers)) return maxT;
        bool inside = false;
        auto hit = radius > 0 ? SweepShape(collider._shape, origin, unit, radius, maxT, inside)
                              : RayShape(collider._shape, origin, unit, maxT);
        if (!hit) return maxT;
        // Candidates come in no useful order, so ties need a rule: of two walls at t = 4 with ids
        // 7 and 3, the one with id 3 is kept.
        if (!best || hit->t < best->t || (hit->t == best->t && collider._id < bestCollider->_id)) {
            best = hit;
            bestCollider = &collider;
        }
        // Later candidates are tested only up to the best hit so far.
        return best->t;
    });
    if (!best) return std::nullopt;
    return MakeHit(*bestCollider, *best, best->t);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                LayerMask mask, QueryTriggerInteraction triggers) {
    return Nearest(origin, direction, 0, maxDistance, mask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    return Nearest(origin, direction, radius, maxDistance, mask, triggers);
}

// Reports each accepted collider instead of the nearest, so the visitor returns maxT unchanged.
// Colliders overlapping the sphere at the start are included.
std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 unit = direction.Normalized();
    if (unit == Vector3::Zero() || !(maxDistance >= 0) || !(radius >= 0)) return hits;
    Sync();
    std::vector<std::uint32_t> ids;
    Cast(origin, unit, maxDistance, radius, [&](const Collider& collider, float maxT) {
        if (!Accepts(collider, mask, triggers)) return maxT;
        bool inside = false;
        auto hit = SweepShape(collider._shape, origin, unit, radius, maxT, inside);
        // An overlap has no point of first touch: the normal faces back along the sweep, and point
        // and distance keep their defaults.
        if (inside) {
            RaycastHit overlap;
            overlap.normal = -unit;
            overlap.collider = const_cast<Collider*>(&collider);
            hits.push_back(overlap);
        } else if (hit) {
            hits.push_back(MakeHit(collider, *hit, hit->t));
        } else {
            return maxT;
        }
        // Runs only when a hit was pushed, so ids[i] belongs to hits[i].
        ids.push_back(collider._id);
        return maxT;
    });
    // Indices are sorted because the tie-breaking ids lie in a second vector. Distances 3, 1, 3
    // with ids 5, 9, 2 give the order 1, 2, 0.
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (hits[x].distance != hits[y].distance) return hits[x].distance < hits[y].distance;
        return ids[x] < ids[y];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

// Tests one collider without broadphase, layer or trigger checks; a collider that is not
// registered (slot below 0) gives no hit.
std::optional<RaycastHit> PhysicsWorld::RaycastOne(const Collider& collider, const Ray& ray,
                                                   float maxDistance) {
    if (collider._slot < 0 || ray.direction == Vector3::Zero() || !(maxDistance >= 0)) return std::nullopt;
    Sync();
    auto hit = RayShape(collider._shape, ray.origin, ray.direction, maxDistance);
    if (!hit) return std::nullopt;
    return MakeHit(collider, *hit, hit->t);
}

}  // namespace Zyvo::Engine::detail

/*
 * Forwards the static physics calls to the world that PhysicsWorld::Get() returns, so settings,
 * ignore lists and colliders all live there and nothing is kept here. The Ray overloads unpack the
 * ray and make the same world call as their vector counterparts. Linecast is the one function with
 * work of its own: it turns two points into a direction and a distance and then runs as a raycast.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/detail/PhysicsWorld.hpp"

namespace Zyvo::Engine {

using detail::PhysicsWorld;

Vector3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::AutoSimulation() { return PhysicsWorld::Get().autoSimulation; }
// A plain write to the world's flag: switching it on or off runs no step by itself.
void Physics::SetAutoSimulation(bool on) { PhysicsWorld::Get().autoSimulation = on; }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    // The direction goes on exactly as the ray holds it; no normalising happens at this level.
    return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    Vector3 path = end - start;
    float length = path.Magnitude();
    // Coinciding points have no direction, and dividing by a zero length would hand the cast NaNs,
    // so this counts as no hit.
    if (length <= 0) return std::nullopt;
    // The unit direction makes the hit distance come out in world units, and the length as maximum
    // stops the cast at the end point. From (0, 0, 0) to (3, 0, 4) the length is 5 and the
    // direction (0.6, 0, 0.8).
    return PhysicsWorld::Get().Raycast(start, path / length, length, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask,
                                          triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, LayerMask layerMask,
                                               QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask,
                                             triggers);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    // The ignore flag travels with the pair, so one world call both sets and lifts an ignore.
    PhysicsWorld::Get().SetIgnorePair(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::Get().IgnoresPair(a, b);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().SetIgnoreLayers(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().IgnoresLayers(layer1, layer2);
}

}  // namespace Zyvo::Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/Layers.hpp"
#include "engine/Mathf.hpp"
#include "engine/Ray.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace Zyvo::Engine {

class Collider;

// Whether a cast sees trigger colliders: as QueriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// The running engine's physics: settings, casts and contact filters. Settings last as long as the engine.
// Casts see enabled colliders on active objects whose layer is in the mask, with poses as they are at the
// moment of the call.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr LayerMask DefaultRaycastLayers = LayerMask(~(1u << IgnoreRaycastLayer));
    static constexpr LayerMask AllLayers = LayerMask::Everything();

    // (0, -9.81, 0) at start.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Whether casts with UseGlobal see triggers; true at start.
    // Whether each fixed step runs the physics step (on by default).
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest hit within maxDistance. A ray that starts inside a solid collider does not see it.
    static std::optional<RaycastHit> Raycast(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = Mathf::Infinity, LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit between the two points.
    static std::optional<RaycastHit> Linecast(
        Vector3 start, Vector3 end, LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider that a sphere of `radius` meets when swept along the ray; colliders it overlaps at
    // the start are not seen.
    static std::optional<RaycastHit> SphereCast(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> SphereCast(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the swept sphere meets, one hit each, nearest first (equal distances in the order the
    // colliders were first enabled). Colliders overlapping the sphere at the start come first with distance
    // 0, point zero and the normal against the sweep.
    static std::vector<RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Contacts between the two colliders (collisions and trigger overlaps) are not reported, and they do not
    // push each other, until the ignore is lifted; an ignore ends when either collider is destroyed.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    // The layer collision matrix: contacts between objects of the two layers. Throws
    // ArgumentOutOfRangeException for a layer outside 0..31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace Zyvo::Engine

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Ray.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/detail/AabbTree.hpp"
#include "engine/physics/detail/Gjk.hpp"

namespace Zyvo::Engine {
class Collider;
class HingeJoint;
class Rigidbody;
}  // namespace Zyvo::Engine

namespace Zyvo::Engine::detail {

// The running engine's physics: the live colliders in a bounding-volume tree, the bodies and hinges, the
// contacts of the last step, and the settings. Made on first use together with a fixed-step hook that runs
// Step; a new engine gets a new world.
class PhysicsWorld {
  public:
    // Solid colliders this close count as touching, so that resting contacts do not flicker.
    static constexpr float ContactOffset = 0.01f;

    // Throws InvalidOperationException when no engine is running.
    static PhysicsWorld& Get();
    // The running engine's world, or null when it has none yet.
    static PhysicsWorld* Existing();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A destroyed collider: its remaining contacts end at once and its ignores are dropped.
    void Forget(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(HingeJoint& joint);
    void Remove(HingeJoint& joint);

    // Brings the colliders' world shapes up to date with the transforms.
    void Sync();
    // One physics step: integrate, hinges, find and resolve contacts, report enter/stay/exit.
    void Step(float dt);

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    // Off: the fixed steps leave bodies and contacts alone (a replay drives them).
    bool autoSimulation = true;
    void SetIgnoreLayers(int layer1, int layer2, bool ignore);
    bool IgnoresLayers(int layer1, int layer2) const;
    void SetIgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool IgnoresPair(const Collider& a, const Collider& b) const;
    // For measuring the tree: false makes casts test every collider.
    void SetIndexed(bool indexed) { _indexed = indexed; }

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                      QueryTriggerInteraction triggers);
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         LayerMask mask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          LayerMask mask, QueryTriggerInteraction triggers);
    std::optional<RaycastHit> RaycastOne(const Collider& collider, const Ray& ray, float maxDistance);

  private:
    struct Touch {
        std::uint64_t key;
        Collider* a;  // the one enabled first
        Collider* b;
        bool trigger;
        ConvexContact contact;  // normal from b toward a
        Vector3 impulse;        // on a
    };
    struct Contact {
        std::uint32_t idA, idB;
        Ref<Collider> a, b;
        bool trigger;
        ConvexContact contact;
        Vector3 impulse;
    };
    enum class Phase { Enter, Stay, Exit };

    static std::uint32_t IdOf(const Collider& collider);
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);
    bool Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const;
    // Calls visit(slot, maxT) -> maxT for the colliders the ray (grown by radius) may meet.
    template <class Visit>
    void Cast(Vector3 origin, Vector3 unit, float maxDistance, float radius, Visit&& visit);
    std::optional<RaycastHit> Nearest(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                      LayerMask mask, QueryTriggerInteraction triggers);
    RaycastHit MakeHit(const Collider& collider, const SurfaceHit& surface, float distance) const;
    void Integrate(float dt);
    void StartHinges();
    void SolveHinges();
    std::vector<Touch> FindTouches();
    void Resolve(std::vector<Touch>& touches);
    void Report(const std::vector<Touch>& touches);
    void Deliver(const Contact& contact, Phase phase);
    void DeliverSide(Collider& self, Collider& other, const Contact& contact, bool selfIsA, Phase phase);

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<HingeJoint*> _hinges;
    AabbTree _tree;
    bool _indexed = true;
    std::uint64_t _seenEpoch = ~0ull;
    bool _shapesDirty = true;
    std::uint64_t _bodyEpoch = 1;
    std::uint64_t _seenBodyEpoch = 0;
    std::array<std::uint32_t, 32> _layerCollides;
    std::unordered_set<std::uint64_t> _ignoredPairs;
    std::unordered_map<std::uint64_t, Contact> _contacts;

  public:
    PhysicsWorld();
};

}  // namespace Zyvo::Engine::detail

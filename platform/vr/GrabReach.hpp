#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Platform::Vr {

class Grabbable;
class Grabber;

// The grab reach of a hand: on a trigger collider on the hand's object or below it, it keeps the grabbables
// whose colliders are inside (through the grabbable on the collider's object, or a GrabbableChild marker),
// and which of them can be grabbed now. A grabbable that enters reach hears AddValidGrabber, one that leaves
// it RemoveValidGrabber.
class GrabReach : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GrabReach, Engine::SceneBehaviour)
public:
    struct Entry {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<Grabbable> grabbable;
    };

    GrabReach() = default;
    ~GrabReach() override;

    // Colliders in reach with their grabbable, in entry order; gone colliders are dropped as they are read.
    const std::vector<Entry>& NearbyGrabbables();
    // The same for the grabbables that could be grabbed when they came within reach.
    const std::vector<Entry>& ValidGrabbables();
    void AddNearbyGrabbable(Engine::Collider& collider, Grabbable& grabbable);
    void RemoveNearbyGrabbable(Engine::Collider& collider, Grabbable& grabbable);
    // Forgets the collider in both lists, without telling its grabbable.
    void RemoveCollider(const Engine::Collider& collider);
    // The nearest valid grabbable that can be grabbed now, or null.
    Grabbable* ClosestGrabbable();
    Grabber* GetGrabber() const;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Prune();
    // What is in reach now; a copy starts with nothing.
    NotCopied<std::vector<Entry>> _nearby;
    NotCopied<std::vector<Entry>> _valid;
};

// Marks a collider below a grabbable as belonging to it, so that grabbing the collider grabs the grabbable.
class GrabbableChild : public Engine::Component {
    ZYVO_COMPONENT(GrabbableChild, Engine::Component)
public:
    GrabbableChild() = default;
    Engine::Ref<Grabbable> parentGrabbable;
};

}  // namespace Zyvo::Platform::Vr

#pragma once

#include <cstdint>
#include <functional>

#include "core/Event.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"

namespace Zyvo::Engine {
class Collider;
class Component;
}  // namespace Zyvo::Engine

namespace Zyvo::Training {

// What a snap zone reports when it has snapped an object into itself.
struct ZyvoSnapZoneEventArgs {
    IZyvoGrabbable* Grabbable = nullptr;
    // The framework grabber that brought it; may be null.
    Engine::Component* Grabber = nullptr;
};

// A snap zone of the training interactions.
class IZyvoSnapzone {
public:
    virtual ~IZyvoSnapzone() = default;
    // (the zone, what it snapped), after the zone has snapped an object.
    Zyvo::Event<IZyvoSnapzone&, const ZyvoSnapZoneEventArgs&> SnappedEvent;
};

// A point the player teleports to or from.
class IZyvoTeleportPoint {
public:
    virtual ~IZyvoTeleportPoint() = default;
    // The player's aimed teleport ended at or left the point.
    Zyvo::Event<> TeleporFromOrToPoint;
};

// The player's gaze: while looking is on, its per-frame gaze test sets "LOOKED_AT" on the DocentraSDKObject
// it looks at.
class IZyvoPlayerHead {
public:
    virtual ~IZyvoPlayerHead() = default;
    virtual bool IsLooking() const = 0;
    virtual void SetIsLooking(bool looking) = 0;
};

// The player teleporter, held by the reference manager for other components.
class IZyvoTeleporter {
public:
    virtual ~IZyvoTeleporter() = default;
};

enum class TeleportMarkerType : std::uint32_t {
    None = 0,
    General = 1,
    Tutorial = 2,
    FeedBack = 4,
    MarkerGroup1 = 8,
    MarkerGroup2 = 16,
    MarkerGroup3 = 32,
    MarkerGroup4 = 64,
};

// The marker flags registered for colliders, answered by the teleport markers of the interactions.
class ZyvoTeleportMarkerLookup {
public:
    using Lookup = std::function<TeleportMarkerType(const Engine::Collider&)>;
    // The interactions install the lookup of their markers; null removes it.
    static void SetLookup(Lookup lookup);
    // None while no lookup is installed or the collider has no entry.
    static TeleportMarkerType GetMarkerType(const Engine::Collider& collider);
};

}  // namespace Zyvo::Training

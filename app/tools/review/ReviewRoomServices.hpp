#pragma once

#include <optional>
#include <vector>

#include "app/shell/ServiceSlot.hpp"
#include "engine/Color.hpp"

namespace Zyvo::Engine {
class Component;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Shell {
class CollabConnectedEntityBase;
class CollabHandsController;
class ICollabInteractableObject;
}  // namespace Zyvo::Shell

namespace Zyvo::Tools {

// What the review tools need of the room's players (`CollabConnectedEntityBase` and its kinds). The
// collaboration layer registers it; while none is registered there is no local player. A player is named by
// its entity component.
class IReviewPlayers : public Shell::RegisteredService<IReviewPlayers> {
public:
    virtual ~IReviewPlayers() = default;
    // The local player's entity (`_LOCALPLAYERINSTANCE`), or null before it exists.
    virtual Engine::Component* LocalPlayer() const = 0;
    // The entity behind the shell's player handle.
    virtual Engine::Component* EntityOf(Shell::CollabConnectedEntityBase& player) const = 0;
    // The player's exact kind is the VR player (`CollabVRPlayer`).
    virtual bool IsVRPlayer(const Engine::Component& player) const = 0;
    // The transform that stands for the player's head or view.
    virtual Engine::Transform* PivotTransform(const Engine::Component& player) const = 0;
    virtual Engine::Color PlayerColor(const Engine::Component& player) const = 0;
    // A VR player's hands, left then right; empty for other kinds.
    virtual std::vector<Shell::CollabHandsController*> Hands(const Engine::Component& player) const = 0;

    // Null when no directory or no local player.
    static Engine::Component* Local() {
        const IReviewPlayers* players = Registered();
        return players ? players->LocalPlayer() : nullptr;
    }
    static bool LocalIsVR() {
        const IReviewPlayers* players = Registered();
        Engine::Component* local = players ? players->LocalPlayer() : nullptr;
        return local && players->IsVRPlayer(*local);
    }
};

// Ids of a nested model part (`NestedInteractableObject`: its root's `_RootID`, its information's `_ID`).
struct NestedPartIds {
    int rootID = 0;
    int objectID = 0;
};

// What the note tools need of the nested model parts (`NestedObjectRoot::Find` and the part ids); registered
// by the collaboration layer.
class INestedParts : public Shell::RegisteredService<INestedParts> {
public:
    virtual ~INestedParts() = default;
    // None when the interactable is not a part of a nested model.
    virtual std::optional<NestedPartIds> PartIds(Shell::ICollabInteractableObject& object) const = 0;
    // The part's transform among all roots of the scene, or null.
    virtual Engine::Transform* Find(int rootID, int objectID) const = 0;
};

}  // namespace Zyvo::Tools

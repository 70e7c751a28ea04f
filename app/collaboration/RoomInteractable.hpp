#pragma once

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Collaboration {

// The state the master hands to a member that registers a networked interactable (room event 2): the rigid
// body's flags and the start pose the object resets to.
struct InteractableStartState {
    bool isKinematic = false;
    bool useGravity = true;
    // World position.
    Engine::Vector3 startPosition;
    // Local rotation and scale.
    Engine::Quaternion startRotation;
    Engine::Vector3 startScale{1, 1, 1};
    Engine::Vector3 startLocalPosition;
};

// What the room manager's interactable registry keeps of a networked interactable (implemented by the
// interactable component): the master reads its start state, the other members take the master's.
class IRoomInteractable {
public:
    virtual ~IRoomInteractable() = default;
    virtual InteractableStartState GetStartState() const = 0;
    // The rigid body takes the flags and the object keeps the four start values as its own.
    virtual void ApplyStartState(const InteractableStartState& state) = 0;
};

}  // namespace Zyvo::Collaboration

#pragma once

#include "core/NotCopied.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabber.hpp"

namespace Zyvo::Collaboration {

// Hands the view of its object to whoever grabs it; the previous holder's hand lets go. A drop can put the
// object back where it started, on the dropping member only.
class NetworkedGrabbableObject : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(NetworkedGrabbableObject, Platform::Room::NetworkBehaviour)
public:
    NetworkedGrabbableObject() = default;

    Engine::Ref<Interactions::ZyvoGrabbable> _grabbable;
    bool _resetPostionOnDrop = true;
    NotCopied<Engine::Vector3> _startPos;
    NotCopied<Engine::Quaternion> _startRot;

    void OnObjectGrab(Interactions::ZyvoGrabber* grabber, Interactions::ZyvoGrabbable& grabbedObj);
    void OnObjectDrop(Interactions::ZyvoGrabber* grabber, Interactions::ZyvoGrabbable& grabbedObj);
    // Call handler: the member with that actor number takes the view.
    void RPCChangeOwnership(int playerID);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Collaboration

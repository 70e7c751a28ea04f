#pragma once

#include <vector>

#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/NetworkView.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabber.hpp"

namespace Zyvo::Collaboration {

// A dispenser: grabbing it puts a fresh copy of a hidden template into the hand. The copy is made on every
// member under one view id and goes on every member when it is let go. Only creation and removal travel.
class CloneableGrabObject : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(CloneableGrabObject, Platform::Room::NetworkBehaviour)
public:
    CloneableGrabObject() = default;

    Engine::Ref<Interactions::ZyvoGrabbable> _grabbable;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    // The template of the copies (with a network view and a grab component), kept hidden.
    Engine::Ref<Engine::SceneObject> _clone;
    // The views of the copies this member holds.
    NotCopied<std::vector<Engine::Ref<Platform::Room::NetworkView>>> _cloneViews;

    Interactions::ZyvoGrabbable* Grabbable() const { return _grabbable.Get(); }
    Engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }

    void CloneAndGrabObject(Interactions::ZyvoGrabber* grabber, Interactions::ZyvoGrabbable& grabbedObj);
    // Call handlers.
    void CreateCloneOverNetwork(int id);
    void DestroyCloneOverNetwork(int id);
    void OnCloneDropped(Interactions::ZyvoGrabber* grabber, Interactions::ZyvoGrabbable& grabbedObj);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Coroutine GrabNextFrame(Engine::Ref<Interactions::ZyvoGrabbable> grabbable,
                                    Engine::Ref<Interactions::ZyvoGrabber> grabber);
    // A shown copy of the template at the dispenser's pose under it, its view bound to this member's client.
    Platform::Room::NetworkView* MakeCopy(int id, Engine::SceneObject*& copy);
};

}  // namespace Zyvo::Collaboration

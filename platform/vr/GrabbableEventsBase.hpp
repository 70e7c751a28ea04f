#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Platform::Vr {

class Grabbable;
class Grabber;

// A listener of the grabbable on its own object: the grabbable calls it, when it is in the grabbable's
// event-listener list, on every grab and drop and, each frame while held, for each holding hand's trigger,
// grip and face buttons. It keeps the grabbable and the current hand (the hand of the last grab). The
// notifications do nothing here but record that hand; subclasses override them.
class GrabbableEventsBase : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GrabbableEventsBase, Engine::SceneBehaviour)
public:
    GrabbableEventsBase() = default;
    ~GrabbableEventsBase() override;

    // The grabbable listened to: the one on the same object, found in Awake when not set.
    Engine::Ref<Grabbable> grab;
    // The current hand; a copy starts with none.
    NotCopied<Engine::Ref<Grabber>> thisGrabber;

    void Awake() override;

    // Called in this order of slots.
    virtual void OnGrab(Grabber& grabber);
    virtual void OnRelease() {}
    virtual void OnBecomesClosestGrabbable(ControllerHand hand) { (void)hand; }
    virtual void OnNoLongerClosestGrabbable(ControllerHand hand) { (void)hand; }
    virtual void OnBecomesClosestRemoteGrabbable(ControllerHand hand) { (void)hand; }
    virtual void OnNoLongerClosestRemoteGrabbable(ControllerHand hand) { (void)hand; }
    virtual void OnGrip(float value) { (void)value; }
    virtual void OnTrigger(float value) { (void)value; }
    virtual void OnTriggerDown() {}
    virtual void OnTriggerUp() {}
    virtual void OnButton1() {}
    virtual void OnButton1Down() {}
    virtual void OnButton1Up() {}
    virtual void OnButton2() {}
    virtual void OnButton2Down() {}
    virtual void OnButton2Up() {}
    virtual void OnSnapZoneEnter() {}
    virtual void OnSnapZoneExit() {}
};

}  // namespace Zyvo::Platform::Vr

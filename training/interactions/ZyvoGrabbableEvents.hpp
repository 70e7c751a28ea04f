#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "platform/vr/GrabbableEventsBase.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Interactions {

// Turns the grabbable's grab, release and trigger notifications into events that carry the hand. Only the
// hands that came through OnGrab are released by it, each once; the hand of the last grab or reported
// release is the current hand, whose trigger the trigger events report.
class ZyvoGrabbableEvents : public Platform::Vr::GrabbableEventsBase {
    ZYVO_COMPONENT(ZyvoGrabbableEvents, Platform::Vr::GrabbableEventsBase)
public:
    using GrabberDel = Zyvo::Event<Platform::Vr::Grabber*>;

    ZyvoGrabbableEvents() = default;

    GrabberDel OnObjectGrab;
    GrabberDel OnObjectRelease;
    GrabberDel OnTriggerDownEvent;
    GrabberDel OnTriggerUpEvent;

    // Trigger and grab state; a copy starts released.
    NotCopied<bool> _leftControllerTriggerDown;
    NotCopied<bool> _rightControllerTriggerDown;
    // The recorded hands, in grab order.
    NotCopied<std::vector<Engine::Ref<Platform::Vr::Grabber>>> _grabbers;

    void OnGrab(Platform::Vr::Grabber& grabber) override;
    void OnRelease() override;
    void OnTriggerDown() override;
    void OnTriggerUp() override;
};

}  // namespace Zyvo::Interactions

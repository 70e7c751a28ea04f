/*
 * Fills in the listened-to grabbable on waking only when none was assigned, and remembers the last
 * hand that grabbed.
 */
#include "platform/vr/GrabbableEventsBase.hpp"

#include "platform/vr/Grabbable.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Platform::Vr {

GrabbableEventsBase::~GrabbableEventsBase() = default;

void GrabbableEventsBase::Awake() {
    if (!grab) grab = GetComponent<Grabbable>();
}

void GrabbableEventsBase::OnGrab(Grabber& grabber) { thisGrabber = &grabber; }

}  // namespace Zyvo::Platform::Vr

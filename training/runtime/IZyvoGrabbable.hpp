#pragma once

#include "core/Event.hpp"

namespace Zyvo::Training {

class IZyvoGrabbable;

// The hand grabber of the training interactions.
class IZyvoGrabber {
public:
    virtual ~IZyvoGrabber() = default;
    // The grabbable this hand holds now; null when it is empty.
    virtual IZyvoGrabbable* HeldGrabbable() const = 0;
};

// The grab component of the training interactions, which sits beside a DocentraSDKObject or a button. Its
// grab events pass (the grabbing hand, null when it is not a training grabber; the grabbable that raised
// it) to their subscribers in the order subscribed. The component itself is an engine Behaviour: switching
// it off makes it impossible to grab.
class IZyvoGrabbable {
public:
    using GrabDelegate = Zyvo::Event<IZyvoGrabber*, IZyvoGrabbable&>;

    virtual ~IZyvoGrabbable() = default;

    // At least one hand holds it.
    virtual bool IsHeld() const = 0;

    // After a hand has grabbed it.
    GrabDelegate OnObjectGrab;
    // At the start of a grab by a training grabber, before the object is attached to the hand.
    GrabDelegate OnBeforeObjectGrab;
    // A second hand joined the grab of a two-hand object; the joining hand.
    GrabDelegate OnObjectGrabbedWithTwoHands;
    // After a hand has released it.
    GrabDelegate OnObjectRelease;
    // One of two holding hands let go, the other still holds; raised before that hand is detached.
    GrabDelegate OnObjectReleasedWithOneHand;
};

}  // namespace Zyvo::Training

#pragma once

#include "app/shell/ServiceSlot.hpp"

namespace Zyvo::Collaboration {

class CollabInteractableObjectBase;

// The hidden-object list of the collaboration interaction manager (`CollabInteractionManager`), which the
// show and hide handlers of the interactables keep up to date. The manager registers itself when created.
class IHiddenObjectList : public Shell::RegisteredService<IHiddenObjectList> {
public:
    virtual ~IHiddenObjectList() = default;
    // Appends the object unless it is listed; raises the visibility-changed event either way.
    virtual void AddHiddenObject(CollabInteractableObjectBase& obj) = 0;
    // Removes the object when listed; raises the visibility-changed event either way.
    virtual void RemoveHiddenObject(CollabInteractableObjectBase& obj) = 0;
};

}  // namespace Zyvo::Collaboration

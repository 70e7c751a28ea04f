/*
 * Passes the events of a grab component on to the grab and release hooks of the derived classes,
 * and tells the shell when an object must be released, deselected or listed as hidden. A derived
 * class finds the grab component first, then subscribes, and must unsubscribe when it is
 * destroyed. The interaction manager and the hidden-object list may be absent, in which case the
 * steps that need them do nothing.
 */
#include "app/collaboration/CollabInteractableObjectBase.hpp"

#include "app/collaboration/IHiddenObjectList.hpp"
#include "app/shell/InteractionManager.hpp"

namespace Zyvo::Collaboration {

namespace {
// Adding and removing a handler must use the same tag together with the same owner, so both places
// take it from here.
constexpr std::string_view GrabbedTag = "VR_OnInteractableObjectGrabbed";
constexpr std::string_view UngrabbedTag = "VR_OnInteractableObjectUngrabbed";
}  // namespace

void CollabInteractableObjectBase::VR_OnInteractableObjectGrabbed(Interactions::ZyvoGrabber*,
                                                                  Interactions::ZyvoGrabbable&) {
    OnInteractableObjectGrabbed();
}

void CollabInteractableObjectBase::VR_OnInteractableObjectUngrabbed(Interactions::ZyvoGrabber*,
                                                                    Interactions::ZyvoGrabbable&) {
    OnInteractableObjectUngrabbed();
}

void CollabInteractableObjectBase::OnDestroy() {
    // Keeps the interaction manager from holding on to a selection that is about to disappear.
    Shell::InteractionManager* manager = Shell::InteractionManager::INSTANCE();
    if (manager && manager->SelectedObject() == this) manager->DeselectObject();
}

bool CollabInteractableObjectBase::FindGrabComponent() {
    // A component wired in the scene wins; the search runs only while the reference is empty, so
    // repeated calls do no harm.
    if (!_InteractableObject) _InteractableObject = GetComponent<Interactions::ZyvoGrabbable>();
    return static_cast<bool>(_InteractableObject);
}

void CollabInteractableObjectBase::SubscribeToGrabComponent() {
    Interactions::ZyvoGrabbable* grab = _InteractableObject.Get();
    if (!grab) return;
    // The handlers capture this object, so they must be removed before it goes away.
    grab->OnObjectGrab.Add(this, GrabbedTag,
                           Interactions::ZyvoGrabbable::Handler(
                               [this](Platform::Vr::Grabber* hand, Interactions::ZyvoGrabbable& g) {
                                   VR_OnInteractableObjectGrabbed(Interactions::ZyvoGrabber::From(hand), g);
                               }));
    grab->OnObjectRelease.Add(this, UngrabbedTag,
                              Interactions::ZyvoGrabbable::Handler([this](Platform::Vr::Grabber* hand,
                                                                          Interactions::ZyvoGrabbable& g) {
                                  VR_OnInteractableObjectUngrabbed(Interactions::ZyvoGrabber::From(hand), g);
                              }));
}

void CollabInteractableObjectBase::UnsubscribeFromGrabComponent() {
    Interactions::ZyvoGrabbable* grab = _InteractableObject.Get();
    if (!grab) return;
    grab->OnObjectGrab.Remove(this, GrabbedTag);
    grab->OnObjectRelease.Remove(this, UngrabbedTag);
}

void CollabInteractableObjectBase::TryRelease() {
    if (Shell::InteractionManager* manager = Shell::InteractionManager::INSTANCE())
        manager->TryReleaseObject(this);
}

void CollabInteractableObjectBase::TryReleaseAndDeselect() {
    if (Shell::InteractionManager* manager = Shell::InteractionManager::INSTANCE()) {
        // Releasing applies to the selected object, so it has to come before the deselection.
        manager->TryReleaseObject(this);
        manager->TryDeselectObject(this);
    }
}

void CollabInteractableObjectBase::UpdateHiddenObjectList(bool show) {
    IHiddenObjectList* list = IHiddenObjectList::Registered();
    if (!list) return;
    if (show) {
        list->RemoveHiddenObject(*this);
    } else {
        list->AddHiddenObject(*this);
    }
}

}  // namespace Zyvo::Collaboration

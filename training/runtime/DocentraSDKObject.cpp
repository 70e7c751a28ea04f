/*
 * Keeps a process-wide map from training ID to the objects carrying it, and turns grabs, touches,
 * snaps and teleports into a value forwarded to the bound interact job. Initialize lists the
 * object and subscribes to the components beside it; from then on their events, the per-frame poll
 * and trigger contacts end in SetValue, which drops repeats. While an object is listed, _id must
 * name the list it sits in, since LeaveList searches by it, so renames go through
 * ChangeDocentraSDKID. OnDestroy undoes both the listing and the subscriptions.
 */
#include "training/runtime/DocentraSDKObject.hpp"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "core/Text.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKActionLibrary.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Training {

namespace {

// Both arguments must hold a T: the pointer form of any_cast yields null for another type, and the
// result is dereferenced unchecked. ValuesEqual compares the types first.
template <class T>
bool SameAs(const std::any& a, const std::any& b) {
    return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
}

}  // namespace

bool ValuesEqual(const std::any& stored, const std::any& value) {
    if (!stored.has_value() || !value.has_value()) return false;
    if (stored.type() != value.type()) return false;
    const std::type_info& type = value.type();
    if (type == typeid(std::string)) return SameAs<std::string>(stored, value);
    if (type == typeid(bool)) return SameAs<bool>(stored, value);
    if (type == typeid(int)) return SameAs<int>(stored, value);
    if (type == typeid(std::int64_t)) return SameAs<std::int64_t>(stored, value);
    if (type == typeid(float)) return SameAs<float>(stored, value);
    if (type == typeid(double)) return SameAs<double>(stored, value);
    // A type outside this list never compares equal, so SetValue stores and forwards it on every
    // call. A raw const char* would land here; the header's overload wraps it in std::string
    // first.
    return false;
}

DocentraSDKObject::Registry& DocentraSDKObject::Objects() {
    static Registry registry;
    return registry;
}

std::mt19937& DocentraSDKObject::Random() {
    static std::mt19937 random;
    return random;
}

void DocentraSDKObject::LogMissingID(const std::string& id) {
    Engine::Console::LogError("No DocentraSDKObjects found with the ID: " + id);
}

IZyvoGrabbable* DocentraSDKObject::InteractableObject() const {
    return dynamic_cast<IZyvoGrabbable*>(_interactableObject.Get());
}

bool DocentraSDKObject::IsListedUnder(const std::string& id) const {
    auto found = Objects().find(id);
    if (found == Objects().end()) return false;
    const ObjectList& list = *found->second;
    return std::any_of(list.begin(), list.end(), [this](const auto& entry) { return entry.Get() == this; });
}

void DocentraSDKObject::LeaveList() {
    auto found = Objects().find(_id);
    if (found == Objects().end()) return;
    ObjectList& list = *found->second;
    auto entry = std::find_if(list.begin(), list.end(), [this](const auto& e) { return e.Get() == this; });
    if (entry != list.end()) list.erase(entry);
    // Dropping the empty list makes IsDocentraIDPresent false once the last entry leaves. Callers
    // holding the shared_ptr keep the old list, while a later JoinList under the same ID starts a
    // new one.
    if (list.empty()) Objects().erase(found);
}

void DocentraSDKObject::JoinList(const std::string& id) {
    auto& list = Objects()[id];
    if (!list) list = std::make_shared<ObjectList>();
    list->emplace_back(this);
}

void DocentraSDKObject::Awake() {
    // Registration comes before the deactivation below, so an object that starts disabled can
    // still be found by its ID. With an empty ID it stays unregistered until Initialize is called,
    // for example by LoadComponentData.
    if (!_id.empty()) Initialize(_id);
    if (_disableOnAwake) GetSceneObject().SetActive(false);
}

void DocentraSDKObject::Initialize(const std::string& id) {
    if (_initialized) return;
    if (IsListedUnder(id)) {
        Engine::Console::LogError(
            "Trying to add a DocentraSDKObject with ID " + id +
            " but that same object is already in the list. This should not happen! Skipping "
            "initialisation...");
        return;
    }
    _id = id;
    JoinList(id);
    HookSiblings();
    if (_arrow) _arrow->Initialize(*this);
    _initialized = true;
}

void DocentraSDKObject::HookSiblings() {
    Engine::SceneObject& object = GetSceneObject();
    IZyvoGrabbable* grabbable = object.GetComponent<IZyvoGrabbable>();
    _interactableObject = dynamic_cast<Engine::Component*>(grabbable);
    if (grabbable) {
        // The lambdas capture this, so they must be gone before the object is; the owner pointer
        // passed to Add is what RemoveAll(this) in OnDestroy matches. The object's own event is
        // raised before SetValue, so its listeners still read the previous Value().
        grabbable->OnObjectGrab.Add(this, "registry", [this](IZyvoGrabber* grabber, IZyvoGrabbable& source) {
            OnObjectGrab.Raise(grabber, source);
            SetValue("GRABBED");
        });
        grabbable->OnBeforeObjectGrab.Add(this, "registry",
                                          [this](IZyvoGrabber* grabber, IZyvoGrabbable& source) {
                                              OnBeforeObjectGrab.Raise(grabber, source);
                                          });
        grabbable->OnObjectGrabbedWithTwoHands.Add(this, "registry",
                                                   [this](IZyvoGrabber* grabber, IZyvoGrabbable& source) {
                                                       OnObjectGrabbedWithTwoHands.Raise(grabber, source);
                                                       SetValue("GRABBEDWITHBOTHHANDS");
                                                   });
        grabbable->OnObjectRelease.Add(this, "registry",
                                       [this](IZyvoGrabber* grabber, IZyvoGrabbable& source) {
                                           OnObjectRelease.Raise(grabber, source);
                                           SetValue("RELEASED");
                                       });
        grabbable->OnObjectReleasedWithOneHand.Add(this, "registry",
                                                   [this](IZyvoGrabber* grabber, IZyvoGrabbable& source) {
                                                       OnObjectReleasedWithOneHand.Raise(grabber, source);
                                                       SetValue("RELEASEDWITHONEHAND");
                                                   });
    }
    if (auto* zone = object.GetComponent<IZyvoSnapzone>()) {
        zone->SnappedEvent.Add(this, "registry",
                               [this](IZyvoSnapzone&, const ZyvoSnapZoneEventArgs&) { SetValue("SNAPPED"); });
    }
    if (auto* point = object.GetComponent<IZyvoTeleportPoint>()) {
        _teleportPoint = dynamic_cast<Engine::Component*>(point);
        // The ID is read when the teleport happens, so a rename after hooking takes effect. An
        // object with ID Door1 gets the value DOOR1_TELEPORTED, while UpdateTarget still receives
        // the ID as Door1.
        point->TeleporFromOrToPoint.Add(this, "registry",
                                        [this] { SetValue(ToUpperInvariant(_id) + "_TELEPORTED"); });
    }
}

// Repeats stop here, so a poll returning the same text each frame reaches the job once. An empty
// any equals nothing and is forwarded each time. The active flag is not consulted: events store
// and forward values on an inactive object too.
void DocentraSDKObject::SetValue(std::any value) {
    if (_value.has_value() && ValuesEqual(_value, value)) return;
    _value = std::move(value);
    if (auto job = _job.lock()) job->UpdateTarget(_id, _value);
}

void DocentraSDKObject::Update() {
    if (_active && UpdateValue) SetValue(UpdateValue());
}

void DocentraSDKObject::SetEnabled(bool enabled) {
    GetSceneObject().SetActive(enabled);
    _active = enabled;
}

void DocentraSDKObject::Activate() {
    _active = true;
    OnActivate.Raise();
    // An object already in the hand sends no new grab event on activation, so the held state is
    // reported here.
    if (IZyvoGrabbable* grabbable = InteractableObject(); grabbable && grabbable->IsHeld())
        SetValue("GRABBED");
}

void DocentraSDKObject::Deactivate() {
    _active = false;
    OnDeactivate.Raise();
}

void DocentraSDKObject::EnableHighlight(bool useArrows) {
    if (!DocentraConfiguration::ShowFeedback) return;
    if (useArrows) ToggleArrow(true);
    DocentraSDKActionLibrary::StartHighlightObject(GetSceneObject());
}

void DocentraSDKObject::DisableHighlight(bool disableArrows) {
    if (!DocentraConfiguration::ShowFeedback) return;
    DocentraSDKActionLibrary::StopHighlightObject(GetSceneObject());
    if (disableArrows) ToggleArrow(false);
}

void DocentraSDKObject::ToggleArrow(bool state) {
    if (!DocentraConfiguration::ShowFeedback || !_arrow) return;
    if (!_arrow->Initialized()) _arrow->Initialize(*this);
    _arrow->Toggle(state);
}

void DocentraSDKObject::AddArrow(DocentraSDKObjectArrow* arrow) {
    // Replacing an arrow destroys the old one's whole scene object; passing the current arrow
    // again keeps it and only measures its pose anew. Null removes the arrow.
    if (DocentraSDKObjectArrow* current = _arrow.Get(); current && current != arrow)
        Destroy(current->GetSceneObject());
    _arrow = arrow;
    if (arrow) arrow->Initialize(*this);
}

void DocentraSDKObject::ChangeDocentraSDKID(const std::string& newID) {
    // The target list is checked before the object leaves its old one, so a refused rename keeps it listed.
    if (newID != _id && IsListedUnder(newID)) {
        Engine::Console::LogError(
            "Trying to rename a DocentraSDKObject with ID " + _id + " to " + newID +
            " but that same object is already in the list under that ID. This should not "
            "happen! Skipping renaming...");
        return;
    }
    // LeaveList looks under the old _id, so it must run before the assignment. An object not yet
    // initialised only changes its _id. Renaming a listed object to its current ID moves it to the
    // end of the list.
    LeaveList();
    _id = newID;
    if (_initialized) JoinList(newID);
}

void DocentraSDKObject::PopulateFrom(const DocentraSDKObject& other) {
    ChangeDocentraSDKID(other._id);
    AddArrow(other._arrow.Get());
    _trashType = other._trashType;
    _disableOnAwake = other._disableOnAwake;
}

void DocentraSDKObject::OnDestroy() {
    if (_initialized) LeaveList();
    if (auto* grabbable = InteractableObject()) {
        grabbable->OnObjectGrab.RemoveAll(this);
        grabbable->OnBeforeObjectGrab.RemoveAll(this);
        grabbable->OnObjectGrabbedWithTwoHands.RemoveAll(this);
        grabbable->OnObjectRelease.RemoveAll(this);
        grabbable->OnObjectReleasedWithOneHand.RemoveAll(this);
    }
    if (auto* zone = GetSceneObject().GetComponent<IZyvoSnapzone>()) zone->SnappedEvent.RemoveAll(this);
    if (auto* point = dynamic_cast<IZyvoTeleportPoint*>(_teleportPoint.Get()))
        point->TeleporFromOrToPoint.RemoveAll(this);
}

void DocentraSDKObject::OnTriggerEnter(Engine::Collider& other) {
    auto* hand = other.GetSceneObject().GetComponentInParent<Platform::Vr::HandController>(true);
    if (!hand) return;
    OnObjectTouched.Raise(*this, *hand);
    SetValue("TOUCHED");
}

std::shared_ptr<ZyvoComponentSaveData> DocentraSDKObject::SaveComponentData(
    ObjectReferenceStructure&, ActivityPartSaveData&, std::shared_ptr<ZyvoComponentSaveData> derived) {
    // A subclass may pass in its own record; if that is a ZyvoDocentraSDKObjectSaveData, the base
    // fields are filled into it, otherwise a new record is made.
    auto record = std::dynamic_pointer_cast<ZyvoDocentraSDKObjectSaveData>(derived);
    if (!record) record = std::make_shared<ZyvoDocentraSDKObjectSaveData>();
    record->_ID = _id;
    record->_TrashType = _trashType;
    record->_Active = _active;
    return record;
}

void DocentraSDKObject::LoadComponentData(const ZyvoComponentSaveData& saved, ActivityPartSaveData&,
                                          ObjectReferenceStructure&) {
    const auto* record = dynamic_cast<const ZyvoDocentraSDKObjectSaveData*>(&saved);
    if (!record) return;
    std::string id = record->_ID.value_or("");
    // The ID is settled before the activation below, because Activate can call SetValue, which
    // forwards under _id.
    if (!_initialized) {
        Initialize(id);
    } else if (id != _id) {
        ChangeDocentraSDKID(id);
    }
    _trashType = record->_TrashType;
    _active = record->_Active;
    if (_active) {
        Activate();
    } else {
        Deactivate();
    }
}

std::shared_ptr<DocentraSDKObject::ObjectList> DocentraSDKObject::GetDocentraSDKObjects(
    const std::string& id) {
    auto found = Objects().find(id);
    if (found == Objects().end()) {
        LogMissingID(id);
        return nullptr;
    }
    return found->second;
}

void DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
    const std::string& id, const std::function<void(DocentraSDKObject*)>& action) {
    std::shared_ptr<ObjectList> list = GetDocentraSDKObjects(id);
    if (!list) return;
    // The size is read at each step, so objects registered under this ID by the action are visited
    // too, and the local shared_ptr keeps the list alive if its ID is dropped meanwhile. The
    // action receives null for an entry whose object is gone.
    for (std::size_t index = 0; index < list->size(); ++index) action((*list)[index].Get());
}

bool DocentraSDKObject::IsDocentraIDPresent(const std::string& id) { return Objects().contains(id); }

std::string DocentraSDKObject::GetRandomUnusedID() {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::string id;
    do {
        id.clear();
        for (int i = 0; i < 10; ++i) {
            double r = uniform(Random());
            // The draw r lies in [0, 1), so r * 26 is cut to a whole number from 0 to 25: 0.5
            // gives 13, the letter N. The min keeps 26 out should a draw round up to 1.
            int letter = std::min(25, static_cast<int>(r * 26));
            id.push_back(static_cast<char>('A' + letter));
        }
    } while (IsDocentraIDPresent(id));
    return id;
}

// Objects are not told: they keep their _id and _initialized, so a later Initialize returns at
// once, and lists already handed out live on with their holders.
void DocentraSDKObject::DisposeAllDocentraSDKObjects() { Objects() = Registry(); }

void DocentraSDKObject::DisposeAllEmptyDocentraSDKObjects() {
    Engine::Console::Log("DisposeAllEmptyDocentraSDKObjects called!");
    std::vector<std::string> emptied;
    for (auto& [id, list] : Objects()) {
        // Runs backwards, so an erase shifts only entries already checked.
        for (std::size_t i = list->size(); i-- > 0;) {
            if (!(*list)[i]) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (list->empty()) emptied.push_back(id);
    }
    // IDs are erased after the walk, since erasing the current map element inside the range-for
    // would invalidate its iterator.
    for (const std::string& id : emptied) {
        Engine::Console::LogError("Disposing DocentraSDKObject ID '" + id +
                                  "' because all its DocentraSDKObjects were null!");
        Objects().erase(id);
    }
}

}  // namespace Zyvo::Training

#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.hpp"
#include "core/Exceptions.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "platform/vr/HandController.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "training/runtime/DocentraSDKObjectArrow.hpp"
#include "training/runtime/IActivityPartSaveLoadable.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"
#include "training/runtime/TrashType.hpp"

namespace Zyvo::Training {

class IZyvoSnapzone;
class IZyvoTeleportPoint;

// The training identity of a scene object: an ID under which the flow finds it, and a value that the
// learner's actions set and that goes on to the interact job bound to the object. Several objects may share
// an ID; every operation by ID works on all of them, in registration order. The registry lives for the
// whole process.
class DocentraSDKObject : public Engine::SceneBehaviour, public IActivityPartSaveLoadable {
    ZYVO_COMPONENT(DocentraSDKObject, Engine::SceneBehaviour)
public:
    using ObjectList = std::vector<Engine::Ref<DocentraSDKObject>>;
    using UpdateValueDel = std::function<std::any()>;
    // (the object, the hand that touched it)
    using TouchDelegate = Zyvo::Event<DocentraSDKObject&, Platform::Vr::HandController&>;

    DocentraSDKObject() = default;

    // Set in the scene.
    std::string _id;
    Engine::Ref<DocentraSDKObjectArrow> _arrow;
    TrashType _trashType = TrashType::None;
    bool _disableOnAwake = false;

    // Polled every frame while active.
    UpdateValueDel UpdateValue;
    Zyvo::Event<> OnActivate;
    Zyvo::Event<> OnDeactivate;
    TouchDelegate OnObjectTouched;
    IZyvoGrabbable::GrabDelegate OnObjectGrab;
    IZyvoGrabbable::GrabDelegate OnBeforeObjectGrab;
    IZyvoGrabbable::GrabDelegate OnObjectGrabbedWithTwoHands;
    IZyvoGrabbable::GrabDelegate OnObjectRelease;
    IZyvoGrabbable::GrabDelegate OnObjectReleasedWithOneHand;

    const std::string& ID() const { return _id; }
    bool Active() const { return _active; }
    bool Initialized() const { return _initialized; }
    Engine::SceneObject& SceneObject() const { return GetSceneObject(); }
    const std::any& Value() const { return _value; }
    std::shared_ptr<Simulator::Engine::InteractJob> Job() const { return _job.lock(); }
    void SetJob(const std::shared_ptr<Simulator::Engine::InteractJob>& job) { _job = job; }
    TrashType GetTrashType() const { return _trashType; }
    void SetTrashType(TrashType type) { _trashType = type; }
    DocentraSDKObjectArrow* Arrow() const { return _arrow.Get(); }
    void SetArrow(DocentraSDKObjectArrow* arrow) { _arrow = arrow; }
    IZyvoGrabbable* InteractableObject() const;
    bool DisableOnAwake() const { return _disableOnAwake; }

    // Registers under the ID and hooks the grab, snap and teleport components beside it; at most once.
    virtual void Initialize(const std::string& id);
    virtual void Activate();
    virtual void Deactivate();
    virtual void OnDisposeInTrash() {}

    // A changed value is stored and forwarded to the bound interact job as (ID, value).
    void SetValue(std::any value);
    void SetValue(const char* value) { SetValue(std::any(std::string(value))); }
    void SetValue(std::string value) { SetValue(std::any(std::move(value))); }
    void SetEnabled(bool enabled);
    void EnableHighlight(bool useArrows);
    void DisableHighlight(bool disableArrows);
    void ToggleArrow(bool state);
    void AddArrow(DocentraSDKObjectArrow* arrow);
    void ChangeDocentraSDKID(const std::string& newID);
    void PopulateFrom(const DocentraSDKObject& other);

    std::shared_ptr<ZyvoComponentSaveData> SaveComponentData(
        ObjectReferenceStructure& structure, ActivityPartSaveData& parent,
        std::shared_ptr<ZyvoComponentSaveData> derived) override;
    void LoadComponentData(const ZyvoComponentSaveData& record, ActivityPartSaveData& parent,
                           ObjectReferenceStructure& structure) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // A hand entering the object's trigger touches it.
    void OnTriggerEnter(Engine::Collider& other) override;

    // The list of the ID itself (later registrations show in it); null, with an error line, when absent.
    static std::shared_ptr<ObjectList> GetDocentraSDKObjects(const std::string& id);
    // Runs the action on every entry of the ID's list, re-reading the list at each step.
    static void ExecuteFunctionOnDocentraSDKObjects(const std::string& id,
                                                    const std::function<void(DocentraSDKObject*)>& action);
    static bool IsDocentraIDPresent(const std::string& id);
    // Ten capital letters that are no registered ID.
    static std::string GetRandomUnusedID();
    static void DisposeAllDocentraSDKObjects();
    static void DisposeAllEmptyDocentraSDKObjects();
    // The first T on the objects of the ID; ArgumentOutOfRangeException when the ID is absent or none has
    // one.
    template <class T>
    static T& GetSpecificComponentOnDocentraSDKObject(const std::string& id);

    static void LogMissingID(const std::string& id);

private:
    using Registry = std::map<std::string, std::shared_ptr<ObjectList>, std::less<>>;
    static Registry& Objects();
    static std::mt19937& Random();
    // Takes the object off its ID's list; drops the ID when its list is then empty.
    void LeaveList();
    void JoinList(const std::string& id);
    bool IsListedUnder(const std::string& id) const;
    void HookSiblings();

    // Run-time state and the components found in Awake; a copy finds its own.
    NotCopied<std::weak_ptr<Simulator::Engine::InteractJob>> _job;
    NotCopied<std::any> _value;
    NotCopied<bool> _active;
    NotCopied<bool> _initialized;
    NotCopied<Engine::Ref<Engine::Component>> _interactableObject;
    NotCopied<Engine::Ref<Engine::Component>> _teleportPoint;
};

// Value equality of the registry: texts by their characters, numbers and flags by type and value; an empty
// value equals nothing.
bool ValuesEqual(const std::any& stored, const std::any& value);

template <class T>
T& DocentraSDKObject::GetSpecificComponentOnDocentraSDKObject(const std::string& id) {
    auto found = Objects().find(id);
    if (found == Objects().end()) {
        throw ArgumentOutOfRangeException::For("id", "No DocentraSDKObjects found with the ID: " + id);
    }
    for (const auto& entry : *found->second) {
        if (DocentraSDKObject* object = entry.Get()) {
            if (T* component = object->GetSceneObject().template GetComponent<T>()) return *component;
        }
    }
    std::string typeName = Engine::detail::QualifiedTypeName(typeid(T));
    typeName = typeName.substr(typeName.rfind('.') + 1);
    throw ArgumentOutOfRangeException::For(
        "id", "No component of type " + typeName + " exists on DocentraSDKObjects found with the ID: " + id);
}

}  // namespace Zyvo::Training

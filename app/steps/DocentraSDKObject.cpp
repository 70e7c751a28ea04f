/*
 * Keeps one process-wide map from ID to the components registered under it, and carries each
 * component's value on to its bound interact job. Initialize takes the component out of its old
 * lists, enters it under its ID and hooks the grab events of a nested part on the same object.
 * Values come from those events, from the polled UpdateValue or from callers, and all of them pass
 * through SetValue, which tells the job of changes only. OnDestroy undoes both the hooks and the
 * entries.
 */
#include "app/steps/DocentraSDKObject.hpp"

#include <algorithm>

#include "app/steps/NestedWorkPart.hpp"
#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Work {

DocentraSDKObject::Registry& DocentraSDKObject::Objects() {
    static Registry registry;
    return registry;
}

std::mt19937& DocentraSDKObject::Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

std::string DocentraSDKObject::ValueText() const {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing.
    if (const auto* text = std::any_cast<std::string>(&_value)) return *text;
    return {};
}

INestedWorkPart* DocentraSDKObject::InteractableObject() const { return _part.Get(); }

void DocentraSDKObject::Awake() {
    if (_initializeOnCreation) Initialize();
}

void DocentraSDKObject::Initialize(const std::string& id) {
    _id = id;
    Initialize();
}

void DocentraSDKObject::Initialize() {
    if (_id.empty()) throw ArgumentException::For("_id", "A DocentraSDKObject needs an ID to be registered.");
    // One entry per object: an object initialised again moves to its new ID instead of staying listed twice.
    LeaveLists();
    // The first object of an ID creates its list here; later ones are appended, which keeps the
    // registration order.
    Objects()[_id].emplace_back(this);
    HookPart();
}

void DocentraSDKObject::HookPart() {
    // A repeated Initialize would otherwise leave the handlers on the former part or add them
    // twice.
    UnhookPart();
    _part = FindNestedPart(GetSceneObject());
    if (INestedWorkPart* part = _part.Get()) {
        part->OnObjectGrabbed().Add(this, "grab", [this] { SetValue("GRABBED"); });
        part->OnObjectUngrabbed().Add(this, "ungrab", [this] { SetValue("UNGRABBED"); });
    }
}

void DocentraSDKObject::UnhookPart() {
    if (INestedWorkPart* part = _part.Get()) {
        part->OnObjectGrabbed().RemoveAll(this);
        part->OnObjectUngrabbed().RemoveAll(this);
    }
    _part.Reset();
}

void DocentraSDKObject::LeaveLists() {
    Registry& registry = Objects();
    for (auto entry = registry.begin(); entry != registry.end();) {
        ObjectList& list = entry->second;
        std::erase_if(list,
                      [this](const Engine::Ref<DocentraSDKObject>& object) { return object.Get() == this; });
        // erase returns the following entry, so the loop stays valid. An ID whose last object
        // leaves vanishes from the map, and IsIDPresent then turns false for it.
        entry = list.empty() ? registry.erase(entry) : std::next(entry);
    }
}

void DocentraSDKObject::SetJob(const std::shared_ptr<Simulator::Engine::InteractJob>& job) {
    if (!job) throw ArgumentNullException::For("value");
    _job = job;
    job->UpdateTarget(_id, _value);
}

void DocentraSDKObject::UnbindJob(const Simulator::Engine::InteractJob& job) {
    // The job is compared first, so a late unbind by a former job leaves a newer binding in place.
    if (_job.lock().get() == &job) _job.reset();
}

void DocentraSDKObject::SetValue(std::any value) {
    // The first value passes whatever it is; after that a second "GRABBED" in a row stops here and
    // the job is not told again.
    if (_value.has_value() && Training::ValuesEqual(_value, value)) return;
    _value = std::move(value);
    if (auto job = _job.lock()) job->UpdateTarget(_id, _value);
}

void DocentraSDKObject::SetEnabled(bool enabled) {
    GetSceneObject().SetActive(enabled);
    _active = enabled;
}

void DocentraSDKObject::Activate() {
    _active = true;
    OnActivate.Raise();
}

void DocentraSDKObject::Deactivate() {
    _active = false;
    OnDeactivate.Raise();
}

void DocentraSDKObject::Update() {
    if (_active && UpdateValue) SetValue(UpdateValue());
}

void DocentraSDKObject::OnDestroy() {
    UnhookPart();
    LeaveLists();
}

std::optional<DocentraSDKObject::ObjectList> DocentraSDKObject::GetDocentraSDKObjects(const std::string& id) {
    auto found = Objects().find(id);
    if (found == Objects().end()) {
        Engine::Console::LogError(MissingIDMessage(id));
        return std::nullopt;
    }
    return found->second;
}

DocentraSDKObject* DocentraSDKObject::First(const std::string& id) {
    auto found = Objects().find(id);
    if (found == Objects().end() || found->second.empty()) return nullptr;
    return found->second.front().Get();
}

void DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
    const std::string& id, const std::function<void(DocentraSDKObject&)>& action) {
    auto found = Objects().find(id);
    if (found == Objects().end()) throw ArgumentException(MissingIDMessage(id));
    // A copy: an action may register or destroy objects.
    ObjectList objects = found->second;
    for (const auto& object : objects) {
        // An entry whose reference has become null by its turn, perhaps through an earlier action,
        // is skipped.
        if (DocentraSDKObject* live = object.Get()) action(*live);
    }
}

bool DocentraSDKObject::IsIDPresent(const std::string& id) { return Objects().contains(id); }

std::string DocentraSDKObject::GetRandomUnusedID() {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::string id;
    do {
        id.clear();
        // The draw lies in [0, 1), so the sum runs from 65 to just below 91 and is cut to a whole
        // letter code: 0.0 gives 65 'A', 0.5 gives 78 'N', 0.999 gives 90 'Z'.
        for (int i = 0; i < 10; ++i)
            id.push_back(static_cast<char>(static_cast<int>(uniform(Random()) * 26 + 65)));
    } while (IsIDPresent(id));
    return id;
}

void DocentraSDKObject::RemoveDocentraSDKObjects(const std::string& id) {
    if (auto found = Objects().find(id); found != Objects().end()) Objects().erase(found);
}

// Only the entries go: the components keep their ID, value and job, but are not found by ID until
// they are initialised again.
void DocentraSDKObject::DisposeAllDocentraSDKObjects() { Objects() = Registry{}; }

}  // namespace Zyvo::Work

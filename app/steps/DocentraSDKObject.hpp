#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/steps/NestedWorkPart.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "simulation/kernel/InteractJob.hpp"

namespace Zyvo::Work {

// The work session's identity of a scene object: an ID under which the step trees find it, and a value set by
// the learner's actions that goes on to the interact job bound to the object. Several objects may share an
// ID; operations by ID reach all of them in registration order. The registry lives for the whole process.
class DocentraSDKObject : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DocentraSDKObject, Engine::SceneBehaviour)
public:
    using ObjectList = std::vector<Engine::Ref<DocentraSDKObject>>;

    DocentraSDKObject() = default;

    // Set on the component.
    std::string _id;
    bool _initializeOnCreation = false;
    std::string defaultValue = "No value assigned";

    // Polled once per frame while active.
    std::function<std::any()> UpdateValue;
    Zyvo::Event<> OnActivate;
    Zyvo::Event<> OnDeactivate;

    const std::string& ID() const { return _id; }
    const std::any& Value() const { return _value; }
    // The value as text when it is one; empty otherwise.
    std::string ValueText() const;
    bool IsActive() const { return _active; }
    // The nested part on the same object, found at registration; null for none.
    INestedWorkPart* InteractableObject() const;

    // The bound job, null once it has gone.
    std::shared_ptr<Simulator::Engine::InteractJob> Job() const { return _job.lock(); }
    // Binds the job and tells it the object's (ID, current value) at once.
    void SetJob(const std::shared_ptr<Simulator::Engine::InteractJob>& job);
    // Forgets the job when it is the bound one.
    void UnbindJob(const Simulator::Engine::InteractJob& job);

    virtual void Initialize(const std::string& id);
    virtual void Initialize();
    virtual void Activate();
    virtual void Deactivate();

    // A value equal to the current one changes nothing; otherwise it is stored and the bound job is told.
    void SetValue(std::any value);
    void SetValue(const char* value) { SetValue(std::any(std::string(value))); }
    void SetValue(std::string value) { SetValue(std::any(std::move(value))); }
    // The scene object's active state and the object's part in the step, without events.
    void SetEnabled(bool enabled);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The objects of the ID, or none with an error in the log.
    static std::optional<ObjectList> GetDocentraSDKObjects(const std::string& id);
    // The first live object of the ID, or null (no log).
    static DocentraSDKObject* First(const std::string& id);
    // Runs the action on each object of the ID in order; an absent ID is an ArgumentException.
    static void ExecuteFunctionOnDocentraSDKObjects(const std::string& id,
                                                    const std::function<void(DocentraSDKObject&)>& action);
    static bool IsIDPresent(const std::string& id);
    // Ten capital letters that are no registered ID.
    static std::string GetRandomUnusedID();
    static void RemoveDocentraSDKObjects(const std::string& id);
    static void DisposeAllDocentraSDKObjects();

    static std::string MissingIDMessage(const std::string& id) {
        return "No DocentraSDKObjects found with the ID: " + id;
    }

private:
    using Registry = std::map<std::string, ObjectList, std::less<>>;
    static Registry& Objects();
    static std::mt19937& Random();
    void LeaveLists();
    void HookPart();
    void UnhookPart();

    // A copy keeps the value but binds no job, is inactive and finds its own part.
    NotCopied<std::weak_ptr<Simulator::Engine::InteractJob>> _job;
    std::any _value;
    NotCopied<bool> _active;
    NotCopied<Engine::Ref<INestedWorkPart>> _part;
};

}  // namespace Zyvo::Work

#pragma once

// More stand-ins for what the room, the tools and the session give the shell: for the tests of the players,
// the rig, the camera movers and the front ends' managers.

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "core/Exceptions.hpp"
#include "core/NotCopied.hpp"
#include "engine/Color.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "platform/room/CustomTypes.hpp"

namespace Zyvo::Shell::Testing {

// The room's interaction singleton: records the remote-grab and unhide calls; the test raises the visibility
// event; hands out a teleport particle blueprint.
class FakeCollabInteractionManager : public Engine::SceneBehaviour, public ICollabInteractionManager {
    ZYVO_COMPONENT(FakeCollabInteractionManager, Engine::SceneBehaviour)
public:
    FakeCollabInteractionManager() = default;

    NotCopied<std::vector<std::string>> calls;
    std::vector<std::string>* log = nullptr;  // shared with other fakes to check the order of calls
    Engine::Ref<Engine::ParticleSystem> particleBlueprint;
    Zyvo::Event<ICollabInteractableObject&> visibility;

    Zyvo::Event<ICollabInteractableObject&>& OnObjectVisibilityChanged() override { return visibility; }
    void StartTractorBeam(ICollabInteractableObject& object, bool needGrip) override {
        Record("StartTractorBeam " + SceneObjectOf(&object)->Name() + (needGrip ? " grip" : " no-grip"));
    }
    void StopTractorBeam() override { Record("StopTractorBeam"); }
    void UnhideLastObject() override { Record("UnhideLastObject"); }
    void UnhideAllObjects() override { Record("UnhideAllObjects"); }
    Engine::ParticleSystem* GetTeleportParticleBlueprint() const override { return particleBlueprint.Get(); }

    void Awake() override { Register(this); }
    void OnDestroy() override { Unregister(this); }

private:
    void Record(std::string call) {
        if (log) log->push_back(call);
        calls.push_back(std::move(call));
    }
};

// A room manager with a nameplate blueprint.
class NameplateRoomManager : public FakeRoomManager {
    ZYVO_COMPONENT(NameplateRoomManager, FakeRoomManager)
public:
    NameplateRoomManager() = default;
    Engine::Ref<Engine::SceneObject> nameplate;
    Engine::SceneObject* NameplateBlueprint() const override { return nameplate.Get(); }
};

class FakeReplayManager : public IReplayManager {
public:
    FakeReplayManager() { Register(this); }
    ~FakeReplayManager() override { Unregister(this); }
    FakeReplayManager(const FakeReplayManager&) = delete;
    FakeReplayManager& operator=(const FakeReplayManager&) = delete;
    bool replaying = true;
    bool IsReplaying() const override { return replaying; }
};

class FakeModelImporter : public IModelImporter {
public:
    FakeModelImporter() { Register(this); }
    ~FakeModelImporter() override { Unregister(this); }
    FakeModelImporter(const FakeModelImporter&) = delete;
    FakeModelImporter& operator=(const FakeModelImporter&) = delete;
    Zyvo::Event<> finished;
    Zyvo::Event<>& OnFinishedLoadingFile() override { return finished; }
};

class FakeObjectDataManager : public IObjectDataManager {
public:
    FakeObjectDataManager() { Register(this); }
    ~FakeObjectDataManager() override { Unregister(this); }
    FakeObjectDataManager(const FakeObjectDataManager&) = delete;
    FakeObjectDataManager& operator=(const FakeObjectDataManager&) = delete;
    std::vector<std::pair<std::string, ParameterFlags>> added;
    ParameterFlags GetParameterFlags(Engine::SceneObject&) override { return ParameterFlags::None; }
    void AddParameterFlags(Engine::SceneObject& object, ParameterFlags flags) override {
        added.emplace_back(object.Name(), flags);
    }
};

class FakePlayerPointerTrigger : public Engine::SceneBehaviour, public IPlayerPointerTrigger {
    ZYVO_COMPONENT(FakePlayerPointerTrigger, Engine::SceneBehaviour)
public:
    FakePlayerPointerTrigger() = default;
    NotCopied<int> clicks;
    void TriggerEvent() override { ++clicks; }
};

// The session information: who the instructor is.
class FakeSessionInfo : public ISessionInfoProvider {
public:
    FakeSessionInfo() { Register(this); }
    ~FakeSessionInfo() override { Unregister(this); }
    FakeSessionInfo(const FakeSessionInfo&) = delete;
    FakeSessionInfo& operator=(const FakeSessionInfo&) = delete;
    std::string instructor;
    bool HasSessionInfo() const override { return true; }
    std::string JobOrderID() const override { return {}; }
    std::string Instructor() const override { return instructor; }
};

// A camera mover without input of its own, so that the standalone player has a rig to follow.
class StillMover : public NonXRController {
    ZYVO_COMPONENT(StillMover, NonXRController)
public:
    StillMover() = default;
    StillMover(const StillMover& other) : NonXRController(other) {}
    float PlayerRotationMultiplier() const override { return 1; }
    float PlayerMovementMultiplier() const override { return 1; }
    void UpdateRotation() override {}
    void UpdatePosition() override {}
    void Awake() override { TakeInstance(); }
};

// A world's options on another platform than the desktop.
inline Engine::RuntimeOptions OnPlatform(Engine::RuntimePlatform platform) {
    Engine::RuntimeOptions options;
    options.platform = platform;
    return options;
}

// The room's colour type, as the collaboration subsystem registers it.
inline void RegisterColorType() {
    Platform::Room::CustomTypes::Register<Engine::Color>(
        67,
        [](const Engine::Color& c) {
            Platform::Room::ByteArray bytes(16);
            const float values[4] = {c.r, c.g, c.b, c.a};
            std::memcpy(bytes.data(), values, 16);
            return bytes;
        },
        [](std::span<const std::uint8_t> bytes) {
            if (bytes.size() != 16) throw FormatException("a colour is 16 bytes");
            float values[4];
            std::memcpy(values, bytes.data(), 16);
            return Engine::Color(values[0], values[1], values[2], values[3]);
        });
}

}  // namespace Zyvo::Shell::Testing

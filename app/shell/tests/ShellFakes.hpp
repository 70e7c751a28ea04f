#pragma once

// Stand-ins for the services that the work session, the room and the tools register with the shell, for
// tests that drive the shell alone. Each records what it was asked.

#include <string>
#include <utility>
#include <vector>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Shell::Testing {

// The room manager: the test raises the join and leave events.
class FakeRoomManager : public Engine::SceneBehaviour, public ICollabNetworkManager {
    ZYVO_COMPONENT(FakeRoomManager, Engine::SceneBehaviour)
public:
    FakeRoomManager() = default;

    Zyvo::Event<> joined, left;
    NotCopied<int> gathers;
    NotCopied<std::vector<CollabConnectedEntityBase*>> created;

    Zyvo::Event<>& OnJoinedRoom() override { return joined; }
    Zyvo::Event<>& OnLeftRoom() override { return left; }
    void OnPlayerCreated(CollabConnectedEntityBase& entity) override { created.push_back(&entity); }
    Engine::SceneObject* NameplateBlueprint() const override { return nullptr; }
    void GatherPlayers() override { ++gathers; }

    void Awake() override { Register(this); }
    void OnDestroy() override { Unregister(this); }
};

// A networked interactable; `nested` makes it a part of a nested model.
class FakeInteractable : public Engine::SceneBehaviour, public ICollabInteractableObject {
    ZYVO_COMPONENT(FakeInteractable, Engine::SceneBehaviour)
public:
    FakeInteractable() = default;

    NotCopied<int> resets;
    NotCopied<std::vector<bool>> showHides;

    void ResetTransform() override { ++resets; }
    void ShowHideObject(bool show) override { showHides.push_back(show); }
};

class FakeNestedPart : public FakeInteractable, public INestedInteractableObject {
    ZYVO_COMPONENT(FakeNestedPart, FakeInteractable)
public:
    FakeNestedPart() = default;

    bool hasParent = false, hasChildren = false;
    NotCopied<int> reassembles, disassembles;

    bool CanBeAssembled() const override { return hasParent; }
    bool CanBeDisassembled() const override { return hasChildren; }
    void ReassembleParent() override { ++reassembles; }
    void Disassemble() override { ++disassembles; }
};

// The work session's highlight helper: records each call as (+/-, object name, flags).
class FakeHighlightLibrary : public IHighlightLibrary {
public:
    FakeHighlightLibrary() { Register(this); }
    ~FakeHighlightLibrary() override { Unregister(this); }
    FakeHighlightLibrary(const FakeHighlightLibrary&) = delete;
    FakeHighlightLibrary& operator=(const FakeHighlightLibrary&) = delete;

    std::vector<std::string> calls;
    void StartHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) override {
        calls.push_back("+" + object.Name() + ":" + std::to_string(static_cast<int>(flags)));
    }
    void StopHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) override {
        calls.push_back("-" + object.Name() + ":" + std::to_string(static_cast<int>(flags)));
    }
};

// A root menu that records the operations the managers call.
class FakeRootMenu : public RootMenuBase {
    ZYVO_COMPONENT(FakeRootMenu, RootMenuBase)
public:
    FakeRootMenu() = default;

    NotCopied<std::vector<std::string>> calls;
    void OpenCreateNoteMenu() override { calls.push_back("OpenCreateNoteMenu"); }
    void OpenNotesMenu() override { calls.push_back("OpenNotesMenu"); }
    void TryOpenObjectMenu() override { calls.push_back("TryOpenObjectMenu"); }
    void TryCloseObjectMenu() override { calls.push_back("TryCloseObjectMenu"); }
    void OpenParticipantsMenu() override { calls.push_back("OpenParticipantsMenu"); }
    void CloseMenu(bool playAnimation) override {
        calls.push_back(playAnimation ? "CloseMenu(true)" : "CloseMenu(false)");
    }
};

// A UI controller without a front end of its own: its root menu is set by the test.
class FakeUIController : public BaseUIController {
    ZYVO_COMPONENT(FakeUIController, BaseUIController)
public:
    FakeUIController() = default;
    void Initialize() override {}
};

// A pointer whose ray is its direction object's pose.
class FakePointer : public Engine::SceneBehaviour, public ICollabPointer {
    ZYVO_COMPONENT(FakePointer, Engine::SceneBehaviour)
public:
    FakePointer() = default;
    Engine::Ref<Engine::Transform> direction;
    Engine::RaycastHit hit;
    bool isHit = false;
    NotCopied<std::vector<std::string>> calls;
    Engine::Transform* DirectionPointerTransform() const override { return direction.Get(); }
    bool IsHit() const override { return isHit; }
    const Engine::RaycastHit& RaycastHit() const override { return hit; }
    void ShowPointer(HighlightInteractionFlags flags) override {
        calls.push_back("show " + std::to_string(static_cast<int>(flags)));
    }
    void HidePointer(HighlightInteractionFlags flags) override {
        calls.push_back("hide " + std::to_string(static_cast<int>(flags)));
    }
};

// The placement editor.
class FakeIngameEditor : public IIngameEditor {
public:
    FakeIngameEditor() { Register(this); }
    ~FakeIngameEditor() override { Unregister(this); }
    FakeIngameEditor(const FakeIngameEditor&) = delete;
    FakeIngameEditor& operator=(const FakeIngameEditor&) = delete;
    std::vector<std::string> calls;
    void EnableEditMode() override { calls.push_back("EnableEditMode"); }
    void DisableEditMode() override { calls.push_back("DisableEditMode"); }
    void SpawnPedestal() override { calls.push_back("SpawnPedestal"); }
    void SpawnVideoPanel() override { calls.push_back("SpawnVideoPanel"); }
};

}  // namespace Zyvo::Shell::Testing

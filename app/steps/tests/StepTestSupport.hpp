#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/DynamicInstructionBoard.hpp"
#include "app/steps/InstructionManager.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "app/steps/StaticInstructionBoard.hpp"
#include "app/steps/WorkStepHooks.hpp"
#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/testing/World.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Work::Testing {

// A nested model part that records the room requests made of it and is grabbed and released by the test.
class FakeNestedPart : public Engine::SceneBehaviour, public INestedWorkPart {
    ZYVO_COMPONENT(FakeNestedPart, Engine::SceneBehaviour)
public:
    FakeNestedPart() = default;

    int id = 0;
    bool active = true;
    Engine::Vector3 startLocalPosition = Engine::Vector3::Zero();
    // What the test did and saw; a copy starts in no hand, without a parent or requests.
    NotCopied<bool> held;
    NotCopied<FakeNestedPart*> parent;
    NotCopied<std::vector<std::string>> requests;
    Zyvo::Event<> grabbed, ungrabbed, ownerChanged;

    void Grab() {
        held = true;
        grabbed.Raise();
    }
    void Release() {
        held = false;
        ungrabbed.Raise();
    }

    Engine::SceneObject& PartObject() const override { return GetSceneObject(); }
    int PartID() const override { return id; }
    Zyvo::Event<>& OnObjectGrabbed() override { return grabbed; }
    Zyvo::Event<>& OnObjectUngrabbed() override { return ungrabbed; }
    bool IsHeld() const override { return held; }
    void DropFromHand() override {
        requests.push_back("drop");
        Release();
    }
    bool ObjectIsActive() const override { return active; }
    INestedWorkPart* ParentPart() const override { return parent; }
    Engine::Vector3 StartLocalPosition() const override { return startLocalPosition; }
    void Disassemble() override { requests.push_back("disassemble " + std::to_string(id)); }
    void Reassemble() override { requests.push_back("reassemble " + std::to_string(id)); }
    void SetIsInteractable(bool interactable) override {
        requests.push_back(std::string("interactable ") + (interactable ? "true" : "false"));
    }
    void ResetTransform() override { requests.push_back("reset"); }
    void RequestOwnership(int actorNumber) override {
        requests.push_back("owner " + std::to_string(actorNumber));
    }
    Zyvo::Event<>& OnOwnerChanged() override { return ownerChanged; }
};

// A left click on the button; nothing while it is hidden.
void Press(Engine::Button& button);

// An engine world, an empty registry, and the model's object table as a map the test fills.
class StepTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A part object with a box collider, a rigid body and a renderer, registered in the model's object table.
    FakeNestedPart& CreatePart(const std::string& uid, Engine::Transform* parent = nullptr);
    // The instruction manager with both boards, the marker, a video player and the complete-step button.
    InstructionManager& CreateBoards();

    std::unique_ptr<Engine::Testing::World> world;
    std::map<std::string, Engine::SceneObject*> modelObjects;
};

// A work directive of one step: the node type, the properties as (id, values, children) and the material
// specifications as (id, material definition id).
struct PropertySpec {
    PropertySpec(std::string id_, std::vector<std::string> values_ = {},
                 std::vector<PropertySpec> children_ = {})
        : id(std::move(id_)), values(std::move(values_)), children(std::move(children_)) {}
    std::string id;
    std::vector<std::string> values;
    std::vector<PropertySpec> children;
};
Isa95::B2MML::v0600::WorkDirectiveType Directive(
    const std::string& id, const std::string& nodeType, const std::vector<PropertySpec>& properties,
    const std::vector<std::pair<std::string, std::string>>& materials = {});

}  // namespace Zyvo::Work::Testing

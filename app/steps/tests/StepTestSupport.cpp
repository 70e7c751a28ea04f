/*
 * Sets up the world, the scene objects and the directives that the step tests work on. CreatePart
 * enters each part in modelObjects, and the lookup hook installed by SetUp reads that map, which
 * is how step code finds the parts. CreateBoards wires up both instruction boards and their
 * manager, and Directive turns nested property specs into a B2MML work directive. The id registry
 * and the hooks are static, so they have to be cleared around each test.
 */
#include "app/steps/tests/StepTestSupport.hpp"

#include "app/work/StepExecutorHooks.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/WorkflowSpecification.hpp"

namespace Zyvo::Work::Testing {

namespace B2 = Isa95::B2MML::v0600;

// Calls the click handler directly, so the button needs no pointer position or hit test.
void Press(Engine::Button& button) {
    Engine::PointerEventData pointer(nullptr);
    button.OnPointerClick(pointer);
}

void StepTest::SetUp() {
    DocentraSDKObject::DisposeAllDocentraSDKObjects();
    world = std::make_unique<Engine::Testing::World>();
    // Looks into the map on each call, so parts created later are found too, and an unknown id
    // gives null. The lambda holds a pointer to the fixture and therefore must not outlive it.
    WorkStepHooks::GetSceneObjectByIdentifier = [this](const std::string& id) -> Engine::SceneObject* {
        auto found = modelObjects.find(id);
        return found == modelObjects.end() ? nullptr : found->second;
    };
}

// The world goes first, so that no component is left that could use the registry or the hooks once
// they are cleared. The hooks must be reset because they may refer to this fixture or to objects
// of the destroyed world.
void StepTest::TearDown() {
    world.reset();
    DocentraSDKObject::DisposeAllDocentraSDKObjects();
    WorkStepHooks::GetSceneObjectByIdentifier = nullptr;
    WorkStepHooks::CreatedObjectsParent = nullptr;
    StepExecutorHooks::FinishJob = nullptr;
    StepExecutorHooks::SetInstructionOnBoard = nullptr;
}

// The uid serves as object name and as map key. Using it twice creates two objects, but the lookup
// hook then returns the newer one.
FakeNestedPart& StepTest::CreatePart(const std::string& uid, Engine::Transform* parent) {
    FakeNestedPart* part = nullptr;
    world->Build([&] {
        Engine::SceneObject& object = world->Create(uid, parent);
        object.AddComponent<Engine::BoxCollider>();
        // As the model import makes them.
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetIsKinematic(true);
        // Each part gets its own material, so changing the material of one part does not show on
        // another.
        object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
            &Engine::Assets::Create<Engine::Material>());
        // Added last, when collider, body and renderer are already on the object.
        part = &object.AddComponent<FakeNestedPart>();
    });
    // Taken before the part is entered in the map, so the first part gets 0 and the next one 1.
    part->id = static_cast<int>(modelObjects.size());
    modelObjects[uid] = &part->GetSceneObject();
    return *part;
}

InstructionManager& StepTest::CreateBoards() {
    InstructionManager* manager = nullptr;
    world->Build([&] {
        // Wires what both boards have in common. The board gets a registry object with the given
        // id, and its text, images and button become children, so they move and hide with it.
        auto board = [&](BaseInstructionBoard& b, const std::string& id) {
            auto& registry = b.GetSceneObject().AddComponent<DocentraSDKObject>();
            registry._id = id;
            b._docentraSDKObj = &registry;
            b._instructionText = &world->Create(id + " text", &b.GetTransform()).AddComponent<Engine::Text>();
            b._infoImage = &world->Create("info", &b.GetTransform()).AddComponent<Engine::Image>();
            b._warningImage = &world->Create("warning", &b.GetTransform()).AddComponent<Engine::Image>();
            b._criticalImage = &world->Create("critical", &b.GetTransform()).AddComponent<Engine::Image>();
            b._confirmationButton =
                &world->Create("confirm", &b.GetTransform()).AddComponent<Engine::Button>();
        };
        auto& fixed = world->Create("Static board").AddComponent<StaticInstructionBoard>();
        board(fixed, "StaticBoard");
        fixed._instructionPanel = &world->Create("Instruction panel", &fixed.GetTransform());
        fixed._mainPanel = &world->Create("Main panel", &fixed.GetTransform());
        fixed._quitPanel = &world->Create("Quit panel", &fixed.GetTransform());
        fixed._quitToggle = &world->Create("Quit", &fixed.GetTransform()).AddComponent<Engine::Toggle>();
        fixed._yesQuitButton = &world->Create("Yes", &fixed.GetTransform()).AddComponent<Engine::Button>();
        fixed._noQuitButton = &world->Create("No", &fixed.GetTransform()).AddComponent<Engine::Button>();
        auto& floating = world->Create("Dynamic board").AddComponent<DynamicInstructionBoard>();
        board(floating, "DynamicBoard");
        auto& marker = world->Create("Marker").AddComponent<DocentraSDKObject>();
        // A position away from the origin, so that anchoring to the marker differs from anchoring
        // to nothing.
        marker.GetTransform().SetPosition({1, 2, 3});
        auto& managerObject = world->Create("Instructions");
        // The manager comes after the boards and the marker because its callback needs their
        // addresses.
        manager = &managerObject.AddComponent<InstructionManager>([&](InstructionManager& m) {
            m._staticInstructionBoard = &fixed;
            m._dynamicInstructionBoard = &floating;
            m._fakeMarker = &marker;
            m._videoPlayer = &managerObject.AddComponent<Engine::VideoPlayer>();
            m._completeStepButton = &world->Create("Complete step").AddComponent<Engine::Button>();
        });
    });
    return *manager;
}

namespace {

// Calls itself for the children, so specs may be nested to any depth. Empty values or children
// leave the optional field unset instead of storing an empty list: {"Part", {"MS1"}} gets one
// value and no child properties, which is what the "no children" case relies on.
B2::WorkflowSpecificationPropertyType Property(const PropertySpec& spec) {
    B2::WorkflowSpecificationPropertyType property;
    property.ID.emplace().Value = spec.id;
    if (!spec.values.empty()) {
        std::vector<B2::ValueType> values;
        for (const std::string& text : spec.values) {
            B2::ValueType value;
            value.ValueString.emplace().Value = text;
            values.push_back(value);
        }
        property.Value = values;
    }
    if (!spec.children.empty()) {
        std::vector<B2::WorkflowSpecificationPropertyType> children;
        for (const PropertySpec& child : spec.children) children.push_back(Property(child));
        property.Property = children;
    }
    return property;
}

}  // namespace

// Wraps all properties in a single node of a single workflow. An empty node type and an empty
// material list leave their fields unset, so that tests can produce incomplete directives.
B2::WorkDirectiveType Directive(const std::string& id, const std::string& nodeType,
                                const std::vector<PropertySpec>& properties,
                                const std::vector<std::pair<std::string, std::string>>& materials) {
    B2::WorkDirectiveType directive;
    directive.ID.emplace().Value = id;
    B2::WorkflowSpecificationNodeType node;
    if (!nodeType.empty()) node.NodeType.emplace().Value = nodeType;
    std::vector<B2::WorkflowSpecificationPropertyType> list;
    for (const PropertySpec& spec : properties) list.push_back(Property(spec));
    node.Property = list;
    B2::WorkflowSpecificationType workflow;
    workflow.Node = std::vector<B2::WorkflowSpecificationNodeType>{node};
    directive.WorkflowSpecification = std::vector<B2::WorkflowSpecificationType>{workflow};
    if (!materials.empty()) {
        std::vector<B2::OpMaterialSpecificationType> specifications;
        // Each pair becomes one entry: {"MS1", "A-7-uID42"} gets the ID "MS1" and a single
        // definition id "A-7-uID42". The order of the pairs is kept, which matters to tests that
        // list "MS10" before "MS1".
        for (const auto& [msId, definition] : materials) {
            B2::OpMaterialSpecificationType specification;
            specification.ID.emplace().Value = msId;
            B2::MaterialDefinitionIDType definitionId;
            definitionId.Value = definition;
            specification.MaterialDefinitionID = std::vector<B2::MaterialDefinitionIDType>{definitionId};
            specifications.push_back(specification);
        }
        directive.MaterialSpecification = specifications;
    }
    return directive;
}

}  // namespace Zyvo::Work::Testing

/*
 * Tests saving the edits made to a scene and restoring them onto a fresh copy of that scene. An
 * ObjectReferenceStructure ties GUIDs to scene objects and components, ActivityPartSaveData holds
 * the reference trees and component records, and ActivityPartSaveLoader looks up the data for a
 * part and applies it through its own structure. The order is fixed: GUIDs are mapped first,
 * records are turned into text by ToSaveableData, and only then is LoadObjects called. Other tests
 * call SaveData and LoadData directly for single components, or feed the loader saves that it must
 * refuse without touching the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/World.hpp"
#include "portal/SessionManager.hpp"
#include "training/runtime/ActivityPartSaveLoader.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;
using Engine::SceneObject;

// The scene as built: Pump with a box collider, and a Cover under it.
SceneObject& BuildScene(Engine::Testing::World& world) {
    SceneObject* pump = nullptr;
    world.Build([&] {
        pump = &world.Create("Pump");
        pump->AddComponent<Engine::BoxCollider>();
        // MapOnto pairs objects by position in the hierarchy, so two calls of this function must
        // create the same children and components in the same order.
        world.Create("Cover", &pump->GetTransform());
    });
    return *pump;
}

// Maps the GUIDs of a structure onto a second copy of the same hierarchy, as a scene's own structure does.
void MapOnto(const SceneObjectReferenceStructure& node, SceneObject& object, ObjectReferenceStructure& into) {
    into._sceneObjectsIDDictionary.Add(node.GUID(), Engine::Ref<SceneObject>(object));
    // Index of the next component to pair. Skipped kinds have no GUID in the node, so they are
    // stepped over: if component 1 is skipped, the first GUID goes to component 0 and the second
    // to component 2.
    std::size_t next = 0;
    for (const std::string& guid : node.ComponentGUIDList()) {
        while (ObjectReferenceStructure::IsSkipped(object.GetComponentAt(next))) ++next;
        into._componentsIDDictionary.Add(guid, Engine::Ref<Engine::Component>(object.GetComponentAt(next++)));
    }
    // Children are paired by index alone and names are not compared, so the object needs at least
    // as many children as the node, in the same order.
    for (std::size_t i = 0; i < node.ChildrenReferenceStructureList().size(); ++i) {
        MapOnto(*node.ChildrenReferenceStructureList()[i], object.GetTransform().GetChild(i).GetSceneObject(),
                into);
    }
}

// Carries the save from the first scene to the second: the records as text, the reference trees,
// and the GUIDs of what was destroyed.
struct Captured {
    std::string xml;
    std::vector<std::shared_ptr<SceneObjectReferenceStructure>> roots;
    std::vector<std::string> destroyedObjects, destroyedComponents;
    // The tree recorded before the edits. It gives the second scene the same GUIDs that the save
    // refers to.
    std::shared_ptr<SceneObjectReferenceStructure> asBuiltRoot;
};

class RestoreTest : public Testing::TrainingTest {};

TEST_F(RestoreTest, CapturedStateIsRestoredOntoTheSceneAsBuilt) {
    Captured captured;
    {
        SceneObject& pump = BuildScene(world);
        ObjectReferenceStructure asBuilt;
        // Must run before the edits below, because the save is made by comparing the edited scene
        // with this structure.
        asBuilt.AddSceneObject(pump, nullptr);
        captured.asBuiltRoot = asBuilt._sceneObjectReferenceStructures.front();
        // The author's changes: a bigger collider, the cover gone, a new handle with a new grip under it.
        pump.GetComponent<Engine::BoxCollider>()->SetSize({2, 3, 4});
        // Removes Cover at once. With the deferred Destroy it would still be under Pump when the
        // save is created a few lines later, as no step runs in between.
        Engine::Object::DestroyImmediate(&pump.GetTransform().GetChild(0).GetSceneObject());
        world.Build([&] {
            SceneObject& handle = world.Create("Handle", &pump.GetTransform());
            handle.GetTransform().SetLocalPosition({0, 1, 0});
            SceneObject& grip = world.Create("Grip", &handle.GetTransform());
            grip.GetTransform().SetLocalPosition({0, 0.5f, 0});
            grip.AddComponent<DocentraSDKObject>([](DocentraSDKObject& o) { o._id = "grip"; });
        });
        auto& data = Engine::Assets::Create<ActivityPartSaveData>("Part1Save");
        // Handle hangs under Pump, which the as-built structure knows, while Grip hangs under
        // Handle, which it does not. That is why one message is expected and not two.
        data.CreateFromObjectReferenceStructure({&pump}, asBuilt);
        // The as-built structure cannot name the new parent; the captured structure then does.
        EXPECT_EQ(
            world.Console().Messages(LogType::Error),
            std::vector<std::string>{"Trying to save parent of Grip but we could not find its id in the "
                                     "dictionary. Saving as empty..."});
        // Fills _xmlComponents from the component records, so it has to come before the text is
        // copied.
        data.ToSaveableData();
        captured.xml = data._xmlComponents;
        captured.roots = data._referenceStructureList;
        captured.destroyedObjects = data._destroyedSceneObjectIDList;
        captured.destroyedComponents = data._destroyedComponentIDList;
        EXPECT_EQ(captured.destroyedObjects.size(), 1u);
        // Cover was created without further components, so the one destroyed component is its
        // Transform.
        EXPECT_EQ(captured.destroyedComponents.size(), 1u);
        // The first Pump has to go before the second is built. From here on the test works from
        // captured alone.
        Engine::Object::DestroyImmediate(&pump);
    }
    ResetState();
    Engine::Testing::World& second = world;
    SceneObject& pump = BuildScene(second);
    ActivityPartSaveLoader* loader = nullptr;
    second.Build([&] { loader = &second.Create("Loader").AddComponent<ActivityPartSaveLoader>(); });
    // Gives the loader its GUID mapping. Without it the saved GUIDs for Pump and its collider
    // would lead to nothing in this scene.
    MapOnto(*captured.asBuiltRoot, pump, *loader->_objectReferenceStructure);
    auto& part = Engine::Assets::Create<DocentraActivityPart>("Part1");
    auto& data = Engine::Assets::Create<ActivityPartSaveData>("Part1Save");
    // Only the text is handed over and _componentDictionary is left alone, so the loader has to
    // rebuild the records from the XML.
    data._xmlComponents = captured.xml;
    data._referenceStructureList = captured.roots;
    data._destroyedSceneObjectIDList = captured.destroyedObjects;
    data._destroyedComponentIDList = captured.destroyedComponents;
    loader->_savedActivityPartDictionary.Add(Engine::Ref<DocentraActivityPart>(part),
                                             Engine::Ref<ActivityPartSaveData>(data));

    loader->LoadObjects(&part);
    // The checks look at the scene one step after the load, when deferred work such as Destroy has
    // been carried out.
    second.Step();
    EXPECT_TRUE(
        second.Console().Contains(LogType::Log, "<color=green>Succesfully </color>loaded activity part."));
    EXPECT_EQ(pump.GetComponent<Engine::BoxCollider>()->Size(), Engine::Vector3(2, 3, 4));
    // Handle in place of Cover leaves one child. If Cover had survived there would be two.
    ASSERT_EQ(pump.GetTransform().ChildCount(), 1u);
    Engine::Transform& handle = pump.GetTransform().GetChild(0);
    EXPECT_EQ(handle.GetSceneObject().Name(), "Handle");
    ASSERT_EQ(handle.ChildCount(), 1u);
    Engine::Transform& grip = handle.GetChild(0);
    EXPECT_EQ(grip.GetSceneObject().Name(), "Grip");
    // World height adds up along the parents: 1 for Handle plus 0.5 for Grip gives 1.5. The sum is
    // right only if both local positions and the parent link were restored.
    EXPECT_NEAR(grip.Position().y, 1.5f, 1e-5f);
    ASSERT_TRUE(DocentraSDKObject::IsDocentraIDPresent("grip"));
    // Compares addresses, so the ID has to lead to the very object that the load created.
    EXPECT_EQ(&DocentraSDKObject::GetDocentraSDKObjects("grip")->front()->GetSceneObject(),
              &grip.GetSceneObject());
}

TEST_F(RestoreTest, PartsWithoutDataAndUnknownKindsAreReported) {
    ActivityPartSaveLoader* loader = nullptr;
    world.Build([&] { loader = &world.Create("Loader").AddComponent<ActivityPartSaveLoader>(); });
    auto& part = Engine::Assets::Create<DocentraActivityPart>("Lonely");
    // A part with no entry in the dictionary is logged and the call returns normally, unlike the
    // unusable save further down, which throws.
    loader->LoadObjects(&part);
    EXPECT_TRUE(world.Console().Contains(LogType::Error,
                                         "No saved data for activity part: Lonely, not loading anything."));

    auto& data = Engine::Assets::Create<ActivityPartSaveData>("Bad");
    auto record = std::make_shared<SceneBehaviourSaveData>();
    record->SetAssemblyQualifiedName("Elsewhere.Injected");
    data._componentDictionary->Add("c1", record);
    data.ToSaveableData();
    auto node = std::make_shared<SceneObjectReferenceStructure>();
    node->_name = "New";
    node->_guid = "n1";
    // Marks the object as one the loader has to create together with its components. Creating a
    // component needs its type name, and the one in this record names no known type.
    node->_isNew = true;
    node->_isActive = true;
    node->_componentGUIDList = {"c1"};
    data._referenceStructureList = {node};
    loader->_savedActivityPartDictionary.Add(Engine::Ref<DocentraActivityPart>(part),
                                             Engine::Ref<ActivityPartSaveData>(data));
    EXPECT_THROW(loader->LoadObjects(&part), FormatException);
}

TEST_F(RestoreTest, DispatchPicksTheRecordByKind) {
    SceneObject* object = nullptr;
    world.Build([&] {
        object = &world.Create("Thing");
        object->AddComponent<Testing::FakePlayerHead>();
        object->AddComponent<DocentraSDKObject>([](DocentraSDKObject& o) { o._id = "thing"; });
    });
    auto& data = Engine::Assets::Create<ActivityPartSaveData>("Save");
    ObjectReferenceStructure structure;
    // Output of SaveData, which replaces it with a record of the class that fits the component.
    std::shared_ptr<ZyvoComponentSaveData> record;
    DocentraSDKExtensionMethods::SaveData(*object->GetComponent<Testing::FakePlayerHead>(), data, structure,
                                          "", "", record);
    // FakePlayerHead has no record class of its own and falls back to the general one, which keeps
    // the concrete type as a name.
    EXPECT_EQ(record->ClassName(), "SceneBehaviourSaveData");
    EXPECT_EQ(record->AssemblyQualifiedName(),
              object->GetComponent<Testing::FakePlayerHead>()->GetType().FullName());
    DocentraSDKExtensionMethods::SaveData(*object->GetComponent<DocentraSDKObject>(), data, structure, "", "",
                                          record);
    auto saved = std::dynamic_pointer_cast<ZyvoDocentraSDKObjectSaveData>(record);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->_ID, "thing");
    // Changes the record so that it differs from the live component. The new ID in the table and
    // the active state can then only come from LoadData.
    saved->_ID = "renamed";
    saved->_Active = true;
    DocentraSDKExtensionMethods::LoadData(object->GetComponent<DocentraSDKObject>(), saved, data, structure);
    EXPECT_TRUE(DocentraSDKObject::IsDocentraIDPresent("renamed"));
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("thing"));
    EXPECT_TRUE(object->GetComponent<DocentraSDKObject>()->Active());
    // A null record and then a null component are both tolerated without an exception, and the two
    // calls together log the message once.
    DocentraSDKExtensionMethods::LoadData(object->GetComponent<DocentraSDKObject>(), nullptr, data,
                                          structure);
    DocentraSDKExtensionMethods::LoadData(nullptr, saved, data, structure);
    EXPECT_EQ(world.Console().Count(LogType::Error, "Tried loading data from Component which was null"), 1u);
}

TEST_F(RestoreTest, BodyAndJointRecordsAreAppliedToTheSolver) {
    // A slider whose drive pulls it 0.3 m along x, with its rotation frozen and its collisions off, saved
    // from one object and restored onto a plain one.
    auto make = [&](const char* name, Engine::Vector3 at, bool configured) {
        SceneObject& object = world.Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        auto& joint = object.AddComponent<Engine::ConfigurableJoint>();
        // The plain object has the same components in their default setup, so the restored
        // settings have somewhere to go and are not there beforehand.
        if (!configured) return &object;
        body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        body.SetDetectCollisions(false);
        joint.yMotion = joint.zMotion = Engine::ConfigurableJointMotion::Locked;
        joint.xDrive = {50, 10, 1000};
        joint.targetPosition = {0.3f, 0, 0};
        joint.massScale = 2;
        joint.projectionMode = Engine::JointProjectionMode::PositionOnly;
        joint.projectionDistance = 0.5f;
        return &object;
    };
    SceneObject *source = nullptr, *target = nullptr, *wall = nullptr;
    world.Build([&] {
        source = make("Source", {0, 0, 0}, true);
        // Placed 5 m away from the source, so the expected end at 5.3 shows that the restored
        // drive works from the target's own position.
        target = make("Target", {5, 0, 0}, false);
        wall = &world.Create("Wall");
        // The wall spans x from 5.175 to 5.225. The target is 0.2 wide and has to travel from 5 to
        // 5.3, so with collisions on it would be stopped with its centre near 5.075.
        wall->GetTransform().SetPosition({5.2f, 0, 0});
        wall->AddComponent<Engine::BoxCollider>().SetSize({0.05f, 2, 2});
    });
    auto& data = Engine::Assets::Create<ActivityPartSaveData>("Save");
    ObjectReferenceStructure structure;
    for (auto* component : std::vector<Engine::Component*>{
             source->GetComponent<Engine::Rigidbody>(), source->GetComponent<Engine::ConfigurableJoint>()}) {
        // Declared inside the loop so that it starts out null each time. The assertion then proves
        // that this very call produced a record.
        std::shared_ptr<ZyvoComponentSaveData> record;
        DocentraSDKExtensionMethods::SaveData(*component, data, structure, "", "", record);
        ASSERT_TRUE(record);
        // Picks the component of the same kind on the target. One branch is cast to Component*
        // because the two derived pointer types have no common type for the conditional operator.
        Engine::Component* onto =
            component == source->GetComponent<Engine::Rigidbody>()
                ? static_cast<Engine::Component*>(target->GetComponent<Engine::Rigidbody>())
                : target->GetComponent<Engine::ConfigurableJoint>();
        DocentraSDKExtensionMethods::LoadData(onto, record, data, structure);
    }
    auto* body = target->GetComponent<Engine::Rigidbody>();
    auto* joint = target->GetComponent<Engine::ConfigurableJoint>();
    EXPECT_TRUE(body->FreezeRotation());
    EXPECT_FALSE(body->DetectCollisions());
    EXPECT_EQ(joint->massScale, 2);
    EXPECT_EQ(joint->projectionMode, Engine::JointProjectionMode::PositionOnly);
    body->SetAngularVelocity({0, 3, 0});  // frozen: no turn
    // Gives the drive time to settle. Without the restored freeze, a spin of 3 radians per second
    // would also show up as a turn by then.
    world.StepSeconds(3);
    // Driven 0.3 m along x, through the wall it no longer meets, and not turned.
    EXPECT_NEAR(target->GetTransform().Position().x, 5.3f, 0.01f);
    EXPECT_NEAR(Engine::Quaternion::Angle(target->GetTransform().Rotation(), Engine::Quaternion::Identity()),
                0, 0.01f);
}

// Saves that do not fit the scene are refused whole, before any scene object is touched.
TEST_F(RestoreTest, SavesThatDoNotFitAreRefusedBeforeTheSceneChanges) {
    struct Case {
        const char* name;
        // Only a fragment of the expected exception text, so the parts around it may change
        // without breaking the case.
        const char* message;
        // Adds to the save of a pump whose collider is mapped as "box" and whose object is "pump".
        std::function<void(ActivityPartSaveData&, SceneObjectReferenceStructure& pumpNode)> edit;
    };
    // Builds a bare reference node. With isNew false its GUID must already be mapped in the
    // loader's structure; with isNew true the loader is asked to create the object.
    auto node = [](const char* guid, const char* name, bool isNew) {
        auto made = std::make_shared<SceneObjectReferenceStructure>();
        made->_guid = guid;
        made->_name = name;
        made->_path = name;
        made->_isNew = isNew;
        made->_isActive = true;
        return made;
    };
    // The record names the Transform type whatever GUID it is stored under. The first case uses
    // this to give a collider the wrong kind of record, the last to pass in a number that is not
    // finite.
    auto transformRecord = [](float x) {
        auto record = std::make_shared<ZyvoTransformSaveData>();
        record->SetAssemblyQualifiedName(Engine::Transform::StaticType().FullName());
        record->_position = {x, 0, 0};
        record->_scale = {1, 1, 1};
        return record;
    };
    const Case cases[] = {
        {"a record of another kind",
         "is a 'Zyvo.Engine.BoxCollider' but its saved record is a ZyvoTransformSaveData",
         [&](ActivityPartSaveData& data, SceneObjectReferenceStructure& pumpNode) {
             pumpNode._componentGUIDList = {"box"};
             data._componentDictionary->Add("box", transformRecord(1));
         }},
        {"a portal component added by the save", "is not a kind that a save may add",
         [&](ActivityPartSaveData& data, SceneObjectReferenceStructure& pumpNode) {
             // Unlike the unknown kind in the next case, this type does exist. It is refused
             // because a save may add only certain kinds, and the GUID "session" is not mapped, so
             // the component would have to be added.
             auto record = std::make_shared<SceneBehaviourSaveData>();
             record->SetAssemblyQualifiedName(Portal::SessionManager::StaticType().FullName());
             pumpNode._componentGUIDList = {"session"};
             data._componentDictionary->Add("session", record);
         }},
        {"an unknown kind", "of the unknown kind 'Elsewhere.Injected'",
         [&](ActivityPartSaveData& data, SceneObjectReferenceStructure& pumpNode) {
             auto record = std::make_shared<SceneBehaviourSaveData>();
             record->SetAssemblyQualifiedName("Elsewhere.Injected");
             pumpNode._componentGUIDList = {"c1"};
             data._componentDictionary->Add("c1", record);
         }},
        {"an object that is not in the scene",
         "The scene object 'Ghost' (GUID 'ghost') is not in this scene.",
         [&](ActivityPartSaveData& data, SceneObjectReferenceStructure&) {
             data._referenceStructureList.push_back(node("ghost", "Ghost", false));
         }},
        {"a parent that is not in the scene", "The parent 'nowhere' of the scene object 'New'",
         [&](ActivityPartSaveData& data, SceneObjectReferenceStructure&) {
             // The node itself is acceptable as a new object. Only its parent GUID, which is
             // neither mapped nor part of the save, makes the restore fail.
             auto made = node("new", "New", true);
             made->_parentGUID = "nowhere";
             data._referenceStructureList.push_back(made);
         }},
        {"a held component without a record", "has no entry in the saved records",
         [&](ActivityPartSaveData&, SceneObjectReferenceStructure& pumpNode) {
             // The GUID is mapped to the collider, but nothing is put into the record dictionary,
             // so the node refers to a record that does not exist.
             pumpNode._componentGUIDList = {"box"};
         }},
        {"a number that is not finite", "that is not a finite number: NaN",
         [&](ActivityPartSaveData& data, SceneObjectReferenceStructure& pumpNode) {
             // The GUID is mapped to Pump's Transform and the record is of the matching kind,
             // which leaves the NaN as the only reason to refuse.
             pumpNode._componentGUIDList = {"transform"};
             data._componentDictionary->Add("transform", transformRecord(NAN));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so old state and console messages are cleared before the
        // scene is built again.
        ResetState();
        world.Console().Clear();
        SceneObject& pump = BuildScene(world);
        ActivityPartSaveLoader* loader = nullptr;
        world.Build([&] { loader = &world.Create("Loader").AddComponent<ActivityPartSaveLoader>(); });
        ObjectReferenceStructure& structure = *loader->_objectReferenceStructure;
        // These three GUIDs are the ones the edits above rely on. Any other GUID is unknown to the
        // scene unless the save itself brings it in as a new object.
        structure._sceneObjectsIDDictionary.Add("pump", Engine::Ref<SceneObject>(pump));
        structure._componentsIDDictionary.Add(
            "box", Engine::Ref<Engine::Component>(pump.GetComponent<Engine::BoxCollider>()));
        structure._componentsIDDictionary.Add("transform",
                                              Engine::Ref<Engine::Component>(&pump.GetTransform()));
        auto& part = Engine::Assets::Create<DocentraActivityPart>("Part");
        auto& data = Engine::Assets::Create<ActivityPartSaveData>("Save");
        auto pumpNode = node("pump", "Pump", false);
        pumpNode->_isActive = false;
        // A change that must not happen: the pump switched off and a new object made.
        data._referenceStructureList = {pumpNode, node("made", "Made", true)};
        // Runs after the list is set, so nodes the edit appends come behind the two valid changes.
        // A loader that checked while applying would already have switched Pump off and made the
        // new object. It also has to run before ToSaveableData, or the edited records would not
        // reach the text.
        c.edit(data, *pumpNode);
        data.ToSaveableData();
        loader->_savedActivityPartDictionary.Add(Engine::Ref<DocentraActivityPart>(part),
                                                 Engine::Ref<ActivityPartSaveData>(data));
        try {
            loader->LoadObjects(&part);
            // Records the failure without leaving the test, so the scene checks and the remaining
            // cases still run.
            ADD_FAILURE() << "the save was restored";
        } catch (const FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // The save asks for Pump to be inactive and for an object named Made. Finding neither
        // shows that the refusal came before the first change.
        EXPECT_TRUE(pump.ActiveSelf());
        EXPECT_EQ(Engine::SceneObject::Find("Made"), nullptr);
        // Clears away this round's objects so that the next case does not find them. Destroy is
        // deferred, so the step after it is needed to finish the removal.
        world.Build([&] {
            Engine::Object::Destroy(&pump);
            Engine::Object::Destroy(&loader->GetSceneObject());
        });
        world.Step();
    }
}

}  // namespace
}  // namespace Zyvo::Training

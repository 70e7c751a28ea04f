/*
 * Drives the marker pen, the markable area and line, the trash can, the item boundaries and the
 * nameplate through a simulated world, and checks the effect on objects, registry values and
 * bodies. The marking, trash and boundary fixtures build their props in the constructor and step
 * the world once, so a test body starts with components that have already run a frame. Tests then
 * place an object by its transform and step again, because contacts and positions are judged
 * during a step. The configuration and the object registry are static state that outlives a test,
 * so the common base fixture clears both when it is destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/ItemBoundaries.hpp"
#include "training/interactions/Marking.hpp"
#include "training/interactions/Nameplate.hpp"
#include "training/interactions/TrashCan.hpp"
#include "training/interactions/tests/GrabRig.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Vector3;
using Training::DocentraSDKObject;
using Training::TrashType;

// The value is a std::any, so an unset one becomes "" here, and one holding something other than a
// std::string makes any_cast throw. A test that must tell "unset" from "empty text" has to ask
// has_value() itself, as the thrown-back paper test does.
std::string ValueOf(const DocentraSDKObject& object) {
    return object.Value().has_value() ? std::any_cast<std::string>(object.Value()) : "";
}

// A registry object that counts its disposals.
class Disposable : public DocentraSDKObject {
    ZYVO_COMPONENT(Disposable, DocentraSDKObject)
public:
    Disposable() = default;
    // A count rather than a flag, so that an item disposed of twice would show up as 2.
    int disposed = 0;
    void OnDisposeInTrash() override { ++disposed; }
};

// The rig's hands (its part stays clear of the props); the rig starts from an empty configuration and
// registry.
class PropsTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the registry is emptied while
    // the rig and its world still exist.
    ~PropsTest() override { Reset(); }
    static void Reset() {
        Training::DocentraConfiguration::Reset();
        DocentraSDKObject::DisposeAllDocentraSDKObjects();
    }

    // A small solid box with a kinematic body at `at`.
    Engine::SceneObject& Solid(const std::string& name, Vector3 at) {
        // The position is set before the collider and the body are added, so the object never has
        // a collider at the default place, where the trigger volumes of these tests sit.
        Engine::SceneObject& object = world.Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        // Matters once a test makes the body dynamic: with gravity on, the thrown paper would pick
        // up a downward speed as well.
        body.SetUseGravity(false);
        return object;
    }
    // A prop whose trigger volume is on a child object at the origin, heard through the prop's body.
    template <class Prop>
    Prop& WithTrigger(const std::string& id, Engine::SceneObject*& trigger) {
        // The prop gets a body here because its trigger sits on a child, and the contact has to
        // reach the prop through that body.
        Engine::SceneObject& object = Solid(id, {0, 0, 0});
        // Leaves the child's trigger as the one enabled collider of the prop, so a touch cannot be
        // caused by the prop's own solid box.
        object.GetComponent<Engine::BoxCollider>()->SetEnabled(false);
        // The pointer is handed back through the reference parameter, and must be set before the
        // callback below copies it into _triggerArea.
        trigger = &world.Create(id + "Trigger", &object.GetTransform());
        trigger->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        return object.AddComponent<Prop>([&](Prop& p) {
            p._id = id;
            p._triggerArea = trigger;
        });
    }
    // Makes one complete visit: in at the origin, one step, out to (5, 5, 5), one more step.
    // Without the second half the toucher would stay inside the volume, and the next Touch would
    // not be a fresh entry.
    void Touch(Engine::SceneObject& toucher) {
        toucher.GetTransform().SetPosition({0, 0, 0});
        world.Step();
        toucher.GetTransform().SetPosition({5, 5, 5});
        world.Step();
    }

    Testing::GrabRig rig;
    Engine::Testing::World& world = rig.world;
};

// Puts an area and a line at the same origin, so a touch passes through the place of both. A test
// chooses the one it is about by activating it.
class MarkingTest : public PropsTest {
protected:
    MarkingTest() {
        world.Build([&] {
            area = &WithTrigger<MarkableArea>("Area", areaTrigger);
            // Set after the component was added but still inside Build, ahead of the first Step.
            // The first test expects the text to be switched off once that step has run.
            area->_tmp = &area->GetSceneObject().AddComponent<Engine::TextMesh>();
            Engine::SceneObject& lineObject = world.Create("Line");
            line = &WithTrigger<MarkableLine>("LineProp", lineTrigger);
            line->GetTransform().SetPosition({0, 0, 0});
            line->_line = &lineObject;
            pen = &Solid("Pen", {5, 5, 5});
            // The Marker component is what sets the pen apart from the hand: both are otherwise
            // the same solid kinematic box starting at (5, 5, 5).
            pen->AddComponent<Marker>([](Marker& m) { m._id = "Pen"; });
            penTip = &world.Create("Tip", &pen->GetTransform());
            hand = &Solid("Hand", {5, 5, 5});
        });
        world.Step();
    }
    MarkableArea* area = nullptr;
    MarkableLine* line = nullptr;
    Engine::SceneObject *areaTrigger = nullptr, *lineTrigger = nullptr, *pen = nullptr, *penTip = nullptr,
                        *hand = nullptr;
};

// Walks through the refusals before the success: the pen on an inactive area, then an object
// without a Marker on an active one, then the pen on the active area. Each refusal leaves the area
// unmarked, so the final mark can come from the last touch alone.
TEST_F(MarkingTest, OnlyThePenMarksAnActiveArea) {
    EXPECT_FALSE(areaTrigger->ActiveSelf());
    EXPECT_FALSE(area->_tmp->Enabled());
    Touch(*pen);
    EXPECT_FALSE(area->IsMarked());
    area->Activate();
    EXPECT_TRUE(areaTrigger->ActiveSelf());
    Touch(*hand);
    EXPECT_FALSE(area->IsMarked());
    Touch(*pen);
    EXPECT_TRUE(area->IsMarked());
    EXPECT_TRUE(area->_tmp->Enabled());
    EXPECT_EQ(ValueOf(*area), "MARKED");
    area->Deactivate();
    EXPECT_FALSE(areaTrigger->ActiveSelf());
    // Deactivating takes away the trigger but keeps the text, so a finished mark stays visible.
    EXPECT_TRUE(area->_tmp->Enabled());
}

// Saves a marked, active area and loads the record into a second area that was built under another
// identifier and never touched. Whatever the second area shows afterwards must therefore come from
// the record.
TEST_F(MarkingTest, AMarkedAreaIsRestoredWithItsText) {
    area->Activate();
    Touch(*pen);
    Training::ObjectReferenceStructure structure;
    Training::ActivityPartSaveData parent;
    auto record = area->SaveComponentData(structure, parent, nullptr);
    // SaveComponentData returns the record through a more general type. The cast gives null for
    // any other kind of record, and the ASSERT below stops the test before it is dereferenced.
    auto* saved = dynamic_cast<Training::ZyvoMarkableAreaSaveData*>(record.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->IsMarked());
    EXPECT_TRUE(saved->_Active);
    EXPECT_EQ(saved->_ID, "Area");

    MarkableArea* fresh = nullptr;
    Engine::SceneObject* freshTrigger = nullptr;
    world.Build([&] {
        fresh = &WithTrigger<MarkableArea>("Other", freshTrigger);
        fresh->_tmp = &fresh->GetSceneObject().AddComponent<Engine::TextMesh>();
    });
    // Lets the new area run its first frame, which leaves an area unmarked with its text and
    // trigger off. Loading afterwards shows that the record overrides that starting state.
    world.Step();
    // The argument order differs from saving: the parent comes before the structure here and after
    // it there.
    fresh->LoadComponentData(*record, parent, structure);
    EXPECT_TRUE(fresh->IsMarked());
    EXPECT_TRUE(fresh->_tmp->Enabled());
    EXPECT_TRUE(fresh->Active());
    EXPECT_TRUE(freshTrigger->ActiveSelf());
    // The identifier is part of the record too: "Other" is replaced by "Area".
    EXPECT_EQ(fresh->ID(), "Area");
}

TEST_F(MarkingTest, LineAppearsWhenThePenTouchesItAndCanBeHiddenAgain) {
    // An ASSERT, since a line visible from the start would make the later checks meaningless.
    ASSERT_FALSE(line->_line->ActiveSelf());
    line->Activate();
    Touch(*hand);
    EXPECT_FALSE(line->_line->ActiveSelf());
    Touch(*pen);
    EXPECT_TRUE(line->_line->ActiveSelf());
    EXPECT_EQ(ValueOf(*line), "MARKED");
    line->DisableMarking();
    EXPECT_FALSE(line->_line->ActiveSelf());
}

TEST_F(MarkingTest, PenHighlightsWhileActive) {
    Marker* marker = pen->GetComponent<Marker>();
    marker->Activate();
    EXPECT_TRUE(marker->Active());
    marker->Deactivate();
    EXPECT_FALSE(marker->Active());
}

// Sets up a can that takes PMD items, with one matching item (cup) and one of another type
// (paper), both waiting at x = 5 outside the can's trigger.
class TrashCanTest : public PropsTest {
protected:
    TrashCanTest() {
        world.Build([&] {
            Engine::SceneObject& canObject = world.Create("Can");
            canObject.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            Engine::Transform& out = world.Create("Out").GetTransform();
            out.SetPosition({0, 2, 3});
            // A quarter turn about x brings the up axis of this transform onto world z. The paper
            // is expected to leave with a velocity of 5 along z, so the throw follows the up axis
            // of _direction, not its forward axis.
            out.SetRotation(Engine::Quaternion::Euler(90, 0, 0));
            can = &canObject.AddComponent<TrashCan>([&](TrashCan& c) {
                c._id = "Can";
                c._trashType = TrashType::PMD;
                c._direction = &out;
            });
            cup = &Item("Cup", TrashType::PMD);
            paper = &Item("Paper", TrashType::Rest);
        });
        world.Step();
    }
    Disposable& Item(const std::string& id, TrashType type) {
        Engine::SceneObject& object = Solid(id, {5, 0, 0});
        // The test that uses the hand changes this to Kinematic before gripping; the others move
        // items by their transform.
        object.AddComponent<Platform::Vr::Grabbable>().grabPhysics = Platform::Vr::GrabPhysics::None;
        return object.AddComponent<Disposable>([&](Disposable& d) {
            d._id = id;
            d._trashType = type;
        });
    }
    // Unlike Touch, this leaves the item where it is after one step, because the can itself
    // decides where it ends up: hidden, or moved to the way out.
    void Throw(DocentraSDKObject& item) {
        item.GetTransform().SetPosition({0, 0, 0});
        world.Step();
    }
    TrashCan* can = nullptr;
    Disposable* cup = nullptr;
    Disposable* paper = nullptr;
    Platform::Vr::Grabber* hand = rig.right;
};

TEST_F(TrashCanTest, ItemsOfItsTypeAreHiddenAndDisposedOf) {
    // The hand takes the cup (which it carries as its child) and puts it into the can.
    auto& grabbable = *cup->GetComponent<Platform::Vr::Grabbable>();
    grabbable.grabPhysics = Platform::Vr::GrabPhysics::Kinematic;
    ASSERT_TRUE(rig.GripAt(*hand, grabbable));
    rig.Carry(*hand, grabbable, can->GetTransform().Position());
    // Nothing in the test opens the hand: the can must take the cup out of it, or the hand would
    // go on holding a hidden object.
    EXPECT_EQ(hand->HeldGrabbable(), nullptr);
    EXPECT_FALSE(cup->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ValueOf(*cup), "CLEANEDUP");
    EXPECT_EQ(cup->disposed, 1);
    EXPECT_EQ(can->ObjectsInTrashCan(), (std::vector<DocentraSDKObject*>{cup}));
    // Going over the collected objects again must not change the value of an item that is already
    // cleaned up.
    can->LoopObjectsInTrashCan();
    EXPECT_EQ(ValueOf(*cup), "CLEANEDUP");
}

TEST_F(TrashCanTest, OtherTypesAreThrownBackOut) {
    // Only a dynamic body can be thrown.
    paper->GetComponent<Engine::Rigidbody>()->SetIsKinematic(false);
    Throw(*paper);
    EXPECT_TRUE(paper->GetSceneObject().ActiveSelf());
    EXPECT_EQ(paper->disposed, 0);
    // Checked on the std::any directly: a rejected item must have no value at all, which ValueOf
    // would report as "".
    EXPECT_FALSE(paper->Value().has_value());
    // The paper is still exactly at the way out, so the step that threw it has not yet moved it
    // with its new velocity.
    EXPECT_EQ(paper->GetTransform().Position(), Vector3(0, 2, 3));
    Vector3 velocity = paper->GetComponent<Engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.z, 5, 1e-4f);
    EXPECT_TRUE(can->ObjectsInTrashCan().empty());
}

// Places a box of bounds, a respawn point and a loose item. The item names the other two by
// identifier, which is why both carry a DocentraSDKObject.
class BoundariesTest : public PropsTest {
protected:
    BoundariesTest() {
        world.Build([&] {
            Engine::SceneObject& box = world.Create("Box");
            box.GetTransform().SetPosition({10, 0, 0});
            box.AddComponent<ItemBoundaries>([](ItemBoundaries& b) {
                // The centre is relative to the box object: (10, 0, 0) plus (0, 1, 0) gives (10,
                // 1, 0) in the world. With a size of 4 the box spans x from 8 to 12, y from -1 to
                // 3 and z from -2 to 2. The respawn point (10, 1, 1) lies inside, so an item put
                // back there is not sent back again.
                b._bounds = Engine::Bounds({0, 1, 0}, {4, 4, 4});
            });
            box.AddComponent<DocentraSDKObject>([](DocentraSDKObject& o) { o._id = "Box"; });
            Engine::SceneObject& spawn = world.Create("Spawn");
            spawn.GetTransform().SetPosition({10, 1, 1});
            spawn.AddComponent<DocentraSDKObject>([](DocentraSDKObject& o) { o._id = "Spawn"; });
            Engine::SceneObject& itemObject = world.Create("Item");
            itemObject.GetTransform().SetPosition({10, 1, 0});
            itemObject.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
            body = &itemObject.AddComponent<Engine::Rigidbody>();
            body->SetUseGravity(false);
            itemObject.AddComponent<Platform::Vr::Grabbable>().grabPhysics = Platform::Vr::GrabPhysics::None;
            item = &itemObject.AddComponent<StayInItemBoundaries>([](StayInItemBoundaries& s) {
                s._boundsDocentraID = "Box";
                s._respawnPointDocentraID = "Spawn";
            });
        });
        world.Step();
    }
    StayInItemBoundaries* item = nullptr;
    Engine::Rigidbody* body = nullptr;
    Platform::Vr::Grabber* hand = rig.right;
};

TEST_F(BoundariesTest, ALooseItemOutsideTheBoxIsPutBackAtOnceAndStopped) {
    ASSERT_NE(item->Bounds(), nullptr);
    EXPECT_EQ(item->Bounds()->Boundaries().center, Vector3(10, 1, 0));
    // One unit beyond the edge at x = 12.
    item->GetTransform().SetPosition({13, 1, 0});
    body->SetVelocity({1, 0, 0});
    world.Step();
    EXPECT_EQ(item->GetTransform().Position(), Vector3(10, 1, 1));
    // The speed must go as well, since without gravity or drag to stop it the item would drift out
    // of the box again.
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
}

TEST_F(BoundariesTest, AHeldItemIsPutBackWhenItIsLetGo) {
    // The hand carries the item (as its child) out of the box and holds it there.
    auto& grabbable = *item->GetComponent<Platform::Vr::Grabbable>();
    grabbable.grabPhysics = Platform::Vr::GrabPhysics::Kinematic;
    // Eight units beyond the edge. The three steps after this would be more than enough to put a
    // loose item back, so staying there shows that holding suspends the rule.
    rig.Carry(*hand, grabbable, {20, 0, 0});
    world.Step(3);
    EXPECT_NEAR(Vector3::Distance(item->GetTransform().Position(), {20, 0, 0}), 0, 1e-4f);
    rig.Ungrip(*hand);
    world.Step();
    EXPECT_EQ(item->GetTransform().Position(), Vector3(10, 1, 1));
}

// A failed lookup is logged with the missing identifier and leaves Bounds() null. The component
// must cope with that null in later frames and leave the object alone, however far away it is.
TEST_F(BoundariesTest, AnUnknownBoxIdentifierLeavesTheItemWithoutABox) {
    StayInItemBoundaries* lost = nullptr;
    world.Build([&] {
        lost = &world.Create("Lost").AddComponent<StayInItemBoundaries>(
            [](StayInItemBoundaries& s) { s._boundsDocentraID = "Nowhere"; });
    });
    world.Step();
    EXPECT_EQ(lost->Bounds(), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "No DocentraSDKObjects found with the ID: Nowhere"));
    lost->GetTransform().SetPosition({100, 0, 0});
    world.Step();
    EXPECT_EQ(lost->GetTransform().Position(), Vector3(100, 0, 0));
}

// Follows a label from its first frame to its anchor, then checks that it turns with the head,
// takes new text and can be hidden and shown again through its attachment.
TEST_F(PropsTest, NameplateGlidesToItsAnchorAndFacesAwayFromTheHead) {
    Nameplate* label = nullptr;
    NameplateAttach* attach = nullptr;
    Engine::Transform* head = nullptr;
    Engine::Transform* anchor = nullptr;
    BezierSpline* curve = nullptr;
    world.Build([&] {
        head = &world.Create("Head").GetTransform();
        world.Create("References")
            .AddComponent<Training::DocentraSDKReferenceManager>(
                [&](Training::DocentraSDKReferenceManager& m) { m._headTransform = head; });
        Engine::SceneObject& plate = world.Create("Label");
        plate.AddComponent<Engine::TextMesh>();
        Engine::Transform& end = world.Create("End", &plate.GetTransform()).GetTransform();
        label = &plate.AddComponent<Nameplate>([&](Nameplate& n) { n._destinationTransform = &end; });
        Engine::SceneObject& object = world.Create("Attach");
        object.GetTransform().SetPosition({0, 1, 5});
        anchor = &world.Create("Anchor", &object.GetTransform()).GetTransform();
        // The anchor therefore sits at (0, 2, 5) in the world, one unit above the object that owns
        // it.
        anchor->SetLocalPosition({0, 1, 0});
        curve = &object.AddComponent<BezierSpline>();
        attach = &object.AddComponent<NameplateAttach>([&](NameplateAttach& a) {
            a._nameplate = label;
            a._lerpTransform = anchor;
            a._bezier = curve;
        });
    });
    world.Step(1, 0.1);
    EXPECT_EQ(curve->DestinationTransform(), label->DestinationTransform());
    // 30 % of the way in a frame of 0.1 s.
    EXPECT_NEAR(label->GetTransform().Position().z, 1.5f, 1e-4f);
    // If each frame leaves 70 % of the distance, 41 frames leave about 5.4 * 0.7^41, far below the
    // tolerance of 0.001.
    world.Step(40, 0.1);
    EXPECT_NEAR(Vector3::Distance(label->GetTransform().Position(), anchor->Position()), 0, 1e-3f);
    Vector3 away = (label->GetTransform().Position() - head->Position()).Normalized();
    EXPECT_NEAR(Vector3::Angle(label->GetTransform().Forward(), away), 0, 0.1f);
    // Beside the label at the same height, so the direction away from the head becomes (-1, 0, 0).
    // One frame has to be enough: the turn is not eased like the position.
    head->SetPosition({4, 2, 5});
    world.Step(1, 0.1);
    away = (label->GetTransform().Position() - head->Position()).Normalized();
    EXPECT_NEAR(Vector3::Angle(label->GetTransform().Forward(), away), 0, 0.1f);

    attach->ChangeText("Valve");
    EXPECT_EQ(label->Text(), "Valve");
    attach->SetActive(false);
    EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
    label->GetTransform().SetPosition({50, 0, 0});
    attach->SetActive(true);
    // Showing the label again puts it at once on the attachment's own position, not on the anchor
    // at (0, 2, 5) and not where it was left. From there it can glide out anew.
    EXPECT_EQ(label->GetTransform().Position(), Vector3(0, 1, 5));
}

}  // namespace
}  // namespace Zyvo::Interactions

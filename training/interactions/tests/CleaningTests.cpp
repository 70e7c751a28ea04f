/*
 * Checks cloths, the dispenser that hands them out and the cylindrical area cleaned by turning a
 * sleeve, with the hands of a shared grab rig. The base fixture builds cloths and clears the
 * static configuration and object registry afterwards. Two derived fixtures add a dispenser box
 * and a pipe with a turnable joint. Tests grip, let go and twist through the rig, and step its
 * world where time or a frame matters. The cloth's state links the parts: it sets the cloth's
 * value, identifier and material, and the dispenser's value follows it.
 */
#include <gtest/gtest.h>

#include "engine/Assets.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "training/interactions/ClothDispenser.hpp"
#include "training/interactions/CylindricalCleanableArea.hpp"
#include "training/interactions/tests/RotatingTestSupport.hpp"
#include "training/runtime/InstructionJSON.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;
using Testing::ValueOf;
using ClothState = CleaningCloth::ClothState;

// The rig's hands with cloths of their own: each a grabbable that holds still in the hand.
class ClothTest : public ::testing::Test {
protected:
    // The configuration and the registry are static, so a translation or identifier left by one
    // test would show up in the next. The rig is a member and still exists while this body runs.
    ~ClothTest() override {
        Training::DocentraConfiguration::Reset();
        Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
    }

    // Builds a cloth that is grabbable and has a material for each state. With active set to false
    // the finished object is switched off within the same build, which is how the dispenser gets
    // its blueprint. The name goes to the object, whereas the identifier is CleanCloth for every
    // cloth made here.
    template <class Cloth = CleaningCloth>
    Cloth& MakeCloth(const std::string& name, Vector3 at, bool active = true) {
        Cloth* made = nullptr;
        rig.world.Build([&] {
            Engine::SceneObject& object = rig.world.Create(name);
            object.GetTransform().SetPosition(at);
            object.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
            // Without gravity a cloth stays where it was put or let go, so a hand can find it
            // again after many frames.
            object.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
            object.AddComponent<ZyvoGrabbable>([](ZyvoGrabbable& g) {
                g.grabPhysics = Platform::Vr::GrabPhysics::None;
                g.secondaryGrabBehavior = Platform::Vr::SecondaryGrabBehavior::DualGrab;
            });
            // The flat mesh is a child of its own, so it can be hidden while the cloth object with
            // its collider and grabbable stays active.
            Engine::SceneObject& flat = rig.world.Create(name + "Flat", &object.GetTransform());
            auto& renderer = flat.AddComponent<Engine::MeshRenderer>();
            made = &object.AddComponent<Cloth>([&](Cloth& c) {
                c._id = "CleanCloth";
                c._cleanMat = clean;
                c._ligthlyUsedMat = lightlyUsed;
                c._usedMat = used;
                c._wetMat = wet;
                c._meshRenderer = &renderer;
            });
            if (!active) object.SetActive(false);
        });
        return *made;
    }
    // Each call creates a separate material, which lets the tests tell the states apart by
    // comparing pointers.
    static Engine::Material* NewMaterial() { return &Engine::Assets::Create<Engine::Material>("Standard"); }

    Testing::GrabRig rig;
    Engine::Material* clean = NewMaterial();
    Engine::Material* lightlyUsed = NewMaterial();
    Engine::Material* used = NewMaterial();
    Engine::Material* wet = NewMaterial();
};

TEST_F(ClothTest, EachStateShowsInTheValueTheIdentifierAndTheMaterial) {
    CleaningCloth& cloth = MakeCloth("Cloth", {0, 0, 0});
    // Clean follows Used, so its row proves that the identifier and the material change back. The
    // last row casts a bare number to the enum, and the cloth must end up as Clean.
    struct Case {
        ClothState state;
        const char* value;
        const char* id;
        Engine::Material* material;
    } cases[] = {
        {ClothState::Wet, "WET", "WetCloth", wet},
        {ClothState::LightlyUsed, "LIGHTLYUSED", "LightlyUsedCloth", lightlyUsed},
        {ClothState::Used, "USED", "UsedCloth", used},
        {ClothState::Clean, "CLEAN", "CleanCloth", clean},
        {static_cast<ClothState>(6), "CLEAN", "CleanCloth", clean},
    };
    // One cloth goes through all rows in turn, so each row also tests the change from the state
    // before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        cloth.SetClothState(c.state);
        EXPECT_EQ(ValueOf(cloth), c.value);
        EXPECT_EQ(cloth.ID(), c.id);
        EXPECT_EQ(cloth._meshRenderer->SharedMaterial(), c.material);
    }
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::Clean);
}

TEST_F(ClothTest, CleaningTurnsACleanClothLightlyUsedThenUsed) {
    CleaningCloth& cloth = MakeCloth("Cloth", {0, 0, 0});
    cloth.OnAreaCleaned();
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::LightlyUsed);
    // A second cleaned sub-area does not wear the cloth further. It takes the report that all
    // areas are cleaned to make it Used.
    cloth.OnAreaCleaned();
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::LightlyUsed);
    cloth.OnAllAreasCleaned();
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::Used);
    EXPECT_EQ(cloth.ID(), "UsedCloth");
    // The registry must find the cloth under its new identifier, not just the cloth itself return
    // it.
    EXPECT_TRUE(Training::DocentraSDKObject::IsDocentraIDPresent("UsedCloth"));
    // A wet cloth is not worn by cleaning, so the same report leaves its state alone.
    cloth.SetClothState(ClothState::Wet);
    cloth.OnAllAreasCleaned();
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::Wet);
}

TEST_F(ClothTest, ADryingClothTurnsClean15SecondsAfterItWasLastLetGo) {
    CleaningCloth& cloth = MakeCloth("Cloth", {0, 0, 0});
    cloth.SetClothState(ClothState::Wet);
    cloth.StartDrying();
    // Ten of the 15 seconds pass before the cloth is picked up.
    rig.world.StepSeconds(10, 0.1);
    ASSERT_TRUE(rig.GripAt(*rig.right, *cloth.GetComponent<ZyvoGrabbable>()));
    // By now 30 seconds have gone by since drying started, but a cloth in the hand must not turn
    // clean.
    rig.world.StepSeconds(20, 0.1);
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::Wet);
    rig.Ungrip(*rig.right);
    // Letting go starts the full time again. If the first ten seconds counted, the cloth would be
    // clean after 5 more, so being wet after 14.5 rules that out.
    rig.world.StepSeconds(14.5, 0.1);
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::Wet);
    // The total of 15.5 seconds is past the limit. Half a second of margin on either side keeps
    // the test independent of rounding in steps of 0.1.
    rig.world.StepSeconds(1, 0.1);
    EXPECT_EQ(cloth.CurrentClothState(), ClothState::Clean);
    EXPECT_FALSE(cloth.IsDrying());
}

// Adds a box holding a dispenser that allows two cloths, with an inactive cloth far below as the
// blueprint. The first frame is stepped in the constructor, so tests find a dispenser that has
// already started.
class DispenserTest : public ClothTest {
protected:
    DispenserTest() {
        // MakeCloth runs a build of its own, so it is called before the one that sets up the box
        // and not inside it.
        CleaningCloth& blueprint = MakeCloth("Blueprint", {0, -10, 0}, false);
        rig.world.Build([&] {
            Engine::SceneObject& box = rig.world.Create("Box");
            box.GetTransform().SetPosition({0, 1, 1});
            box.AddComponent<Engine::BoxCollider>();
            box.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
            auto& boxGrabbable = box.AddComponent<ZyvoGrabbable>(
                [](ZyvoGrabbable& g) { g.grabPhysics = Platform::Vr::GrabPhysics::None; });
            text = &rig.world.Create("Warning").AddComponent<Engine::TextMesh>();
            spawn = &rig.world.Create("Spawn").GetTransform();
            spawn->SetPosition({0, 1, 1.2f});
            dispenser = &box.AddComponent<ClothDispenser>([&](ClothDispenser& d) {
                d._id = "Dispenser";
                d._grabbable = &boxGrabbable;
                d._clothBlueprint = &blueprint;
                d._infotext = text;
                d._spawnPos = spawn;
                d._maxNumberCloths = 2;
            });
        });
        rig.world.Step();
    }
    ZyvoGrabbable& Box() { return *dispenser->GetComponent<ZyvoGrabbable>(); }
    // The right hand's grip closes on the box; a frame follows, as between two grabs of a learner.
    void TakeCloth() {
        // The hand is not opened here. Whatever it ends up holding, a cloth or the box, has to be
        // let go with Ungrip before the next grab.
        rig.GripOn(*rig.right, Box());
        rig.world.Step();
    }

    ClothDispenser* dispenser = nullptr;
    Engine::TextMesh* text = nullptr;
    Engine::Transform* spawn = nullptr;
};

TEST_F(DispenserTest, GrabbingTheBoxPutsANewClothInTheHand) {
    // No parent for spawned cloths is set in the fixture, which must be logged but must not stop
    // the dispenser from working.
    EXPECT_TRUE(
        rig.world.Console().Contains(LogType::Log, "SpawnedClothParent of Box's ClothDispencer is null!"));
    EXPECT_FALSE(text->Enabled());
    TakeCloth();
    ASSERT_EQ(dispenser->SpawnedCloths().size(), 1u);
    CleaningCloth* cloth = dispenser->SpawnedCloths()[0];
    // The grip closed on the box, but the hand must end up holding the new cloth and the box must
    // be free again.
    EXPECT_EQ(rig.right->HeldGrabbable(), cloth->GetComponent<ZyvoGrabbable>());
    EXPECT_FALSE(Box().BeingHeld());
    EXPECT_EQ(cloth->Dispenser(), dispenser);
    EXPECT_EQ(ValueOf(*dispenser), "CLEANCLOTHGRABBED");

    // The dispenser takes over the new state of a cloth it handed out, though nothing is called on
    // the dispenser itself.
    cloth->SetClothState(ClothState::Used);
    EXPECT_EQ(ValueOf(*dispenser), "USED");
    rig.Ungrip(*rig.right);
    rig.world.Step();
    // Picking up a cloth already handed out adds GRABBED to the name of its state, whereas the
    // first grab from the box gave CLEANCLOTHGRABBED.
    ASSERT_TRUE(rig.GripAt(*rig.right, *cloth->GetComponent<ZyvoGrabbable>()));
    EXPECT_EQ(ValueOf(*dispenser), "USEDGRABBED");
}

TEST_F(DispenserTest, AFullDispenserWarnsUntilAClothIsThrownAway) {
    TakeCloth();
    rig.Ungrip(*rig.right);
    TakeCloth();
    rig.Ungrip(*rig.right);
    ASSERT_EQ(dispenser->SpawnedCloths().size(), 2u);
    // Two cloths are out and the limit is 2, so the third grab yields none. The hand keeps the box
    // and the warning appears.
    TakeCloth();
    EXPECT_EQ(dispenser->SpawnedCloths().size(), 2u);
    EXPECT_TRUE(Box().BeingHeld());
    EXPECT_TRUE(text->Enabled());
    // This fixture sets no translation table, so the built-in text is shown and the missing entry
    // is logged as an error.
    EXPECT_EQ(text->text, "Clean up the other cloths first.");
    EXPECT_TRUE(rig.world.Console().Contains(LogType::Error, "No translation found, showing default text"));
    // The shake waits 0.015 s per step, so frames of that length keep it to half a second.
    rig.world.StepSeconds(11, 0.015);
    EXPECT_TRUE(text->Enabled());
    EXPECT_LT(text->color.a, 1);
    rig.world.StepSeconds(3, 0.015);
    EXPECT_FALSE(text->Enabled());

    // The hand still holds the box from the refused grab and has to let it go, or the next grip
    // would not be a new grab.
    rig.Ungrip(*rig.right);
    // Throwing a cloth away frees its place. The count returns to 2 with the box not held, so a
    // new cloth has replaced the old one.
    dispenser->SpawnedCloths()[0]->OnDisposeInTrash();
    rig.world.Step();
    TakeCloth();
    EXPECT_EQ(dispenser->SpawnedCloths().size(), 2u);
    EXPECT_FALSE(Box().BeingHeld());
}

TEST_F(DispenserTest, TheWarningIsTranslated) {
    auto table = std::make_shared<Training::InstructionJSON>();
    auto entry = std::make_shared<Training::InstructionData>();
    // The text is found in two steps: the key selects the entry, and the name of the current
    // language selects the text in it. The language's name must therefore equal the dictionary
    // key, here English.
    entry->_Key = ClothDispenser::FullKey;
    entry->_TranslationsDic["English"] = "Tidy up first.";
    table->_InstructionDictionary[entry->_Key] = entry;
    auto language = std::make_shared<Training::LanguageInfo>();
    language->_Name = "English";
    // Both settings are static and are undone by the Reset in the destructor of ClothTest.
    Training::DocentraConfiguration::_InstructionJSON = table;
    Training::DocentraConfiguration::_Language = language;
    dispenser->DisplayErrorMessage(ClothDispenser::FullKey);
    EXPECT_EQ(text->text, "Tidy up first.");
}

// A cylinder at (0, 1, 2) whose turnable joint turns about z; a cylindrical cloth with its target.
class CylinderTest : public ClothTest {
protected:
    // Places the sleeve close to the joint but not on it, so a grab is needed before it snaps in.
    // The area needs 30 degrees of turning and finds its cloth by the identifier that MakeCloth
    // assigns.
    CylinderTest() {
        cloth = &MakeCloth<CleaningClothCylindrical>("Sleeve", {0.05f, 1, 1.9f});
        rig.world.Build([&] {
            auto sleeve = [&](const char* name) {
                Engine::SceneObject& object = rig.world.Create(name, &cloth->GetTransform());
                // Both sleeve meshes start hidden, so seeing the inside one active later shows
                // that snapping switched it on.
                object.SetActive(false);
                return &object.AddComponent<Engine::MeshRenderer>();
            };
            cloth->_inside = sleeve("Inside");
            cloth->_outside = sleeve("Outside");
            Engine::SceneObject& tip = rig.world.Create("Tip", &cloth->GetTransform());
            cloth->_target = &tip.AddComponent<ZyvoTurnableJointTarget>(
                [&](auto& t) { t._grabbable = cloth->GetComponent<ZyvoGrabbable>(); });
            Engine::SceneObject& fixture = rig.world.Create("Fixture");
            fixture.GetTransform().SetPosition({0, 1, 2});
            Engine::Transform& anchor = rig.world.Create("Anchor", &fixture.GetTransform()).GetTransform();
            joint = &fixture.AddComponent<ZyvoTurnableJoint>([&](ZyvoTurnableJoint& j) {
                j._localRotationAnchor = &anchor;
                j._localRotationAxis = {0, 0, 1};
                j._handLocalRotationAxis = {0, 0, 1};
                j._suppressReminder = true;
            });
            Engine::SceneObject& pipe = rig.world.Create("Pipe");
            pipe.GetTransform().SetPosition({0, 1, 2});
            area = &pipe.AddComponent<CylindricalCleanableArea>([&](CylindricalCleanableArea& a) {
                a._id = "Pipe";
                a._turnableJoint = joint;
                a._targetClothDocentraID = "CleanCloth";
                a._totalRotationNeeded = 30;
                // This offset is what lowers the snapped cloth: the anchor is at height 1, so the
                // cloth hangs at 1 - 0.2 = 0.8.
                a._clothCenteOffset = 0.2f;
                a._paperScale = 1.5f;
            });
        });
        area->AreaCleaned.Add([this](CylindricalCleanableArea&) { ++cleanings; });
        rig.world.Step();
    }
    void Twist(ZyvoGrabber& hand, float degrees) { Testing::Twist(rig, hand, degrees); }
    // The hand's grip takes the sleeve beside the anchor, where it snaps in once the joint's delay (which
    // counts from time 0) is over.
    void GrabAndSnap(ZyvoGrabber& hand) {
        // A failed ASSERT leaves just this helper and not the test that called it, so a test that
        // depends on the snap can check IsTargetSnapped again.
        ASSERT_TRUE(rig.GripAt(hand, *cloth->GetComponent<ZyvoGrabbable>()));
        ASSERT_TRUE(rig.world.StepUntil([&]() -> bool { return joint->IsTargetSnapped; }, 100));
    }

    CleaningClothCylindrical* cloth = nullptr;
    ZyvoTurnableJoint* joint = nullptr;
    CylindricalCleanableArea* area = nullptr;
    int cleanings = 0;
};

TEST_F(CylinderTest, TurningTheSleeveFarEnoughCleansTheCylinderOnce) {
    // The cloth is already chosen and its target handed to the joint before the area is activated.
    EXPECT_EQ(area->ClosestCloth(), cloth);
    EXPECT_EQ(joint->Target(), cloth->Target());
    area->Activate();
    GrabAndSnap(*rig.right);
    ASSERT_TRUE(joint->IsTargetSnapped);
    EXPECT_EQ(joint->LocalRotationAxis(), Vector3(0, 0, 1));
    // The raised target point leaves the cloth hanging that much lower on the anchor.
    EXPECT_NEAR(cloth->GetTransform().Position().y, 0.8f, 1e-4f);
    // While the cloth is snapped in, the rolled mesh stands in for the flat one, scaled by the
    // area's factor of 1.5.
    EXPECT_TRUE(cloth->_inside->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(cloth->_meshRenderer->GetSceneObject().ActiveSelf());
    EXPECT_EQ(cloth->_inside->GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    // 20 degrees fall short of the 30 needed. The next twist goes past them, and the event must
    // come once.
    Twist(*rig.right, 20);
    EXPECT_EQ(cleanings, 0);
    Twist(*rig.right, 35);
    EXPECT_EQ(cleanings, 1);
    EXPECT_EQ(ValueOf(*area), "CLEANED");
    // Finishing undoes the setup: the joint lets go and forgets its target, the area's object is
    // switched off and the flat mesh returns.
    EXPECT_FALSE(joint->IsTargetSnapped);
    EXPECT_EQ(joint->Target(), nullptr);
    EXPECT_FALSE(area->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(cloth->_inside->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(cloth->_meshRenderer->GetSceneObject().ActiveSelf());
    // Further turns of the span report nothing more.
    area->ToolRotated(50);
    // The direct call reports 50 degrees, more than the area needs, yet the count must stay at 1.
    EXPECT_EQ(cleanings, 1);
}

// The same joint gives the right hand (0, 0, 1), so the sign depends on which hand holds the
// sleeve.
TEST_F(CylinderTest, ALeftHandTurnsAboutTheNegatedAxis) {
    area->Activate();
    GrabAndSnap(*rig.left);
    EXPECT_EQ(joint->LocalRotationAxis(), Vector3(0, 0, -1));
}

TEST_F(CylinderTest, AGroupCompletesOnDistinctAreasOnly) {
    std::vector<CylindricalCleanableArea*> others;
    CylindricalCleanableAreaGroup* group = nullptr;
    rig.world.Build([&] {
        // The two extra areas are bare and are reported by hand. They are created before the
        // group, whose setup reads them from the vector.
        for (const char* name : {"Second", "Third"}) {
            others.push_back(&rig.world.Create(name).AddComponent<CylindricalCleanableArea>());
        }
        group = &rig.world.Create("Group").AddComponent<CylindricalCleanableAreaGroup>([&](auto& g) {
            g._id = "Pipes";
            g._areas = {area, others[0], others[1]};
        });
    });
    // Three reports equal the number of areas in the group, so a group that merely counted reports
    // would be complete here. It must have no value yet.
    group->OnAreaCleaned(*others[0]);
    group->OnAreaCleaned(*others[0]);
    group->OnAreaCleaned(*others[0]);
    EXPECT_FALSE(group->Value().has_value());
    group->OnAreaCleaned(*others[1]);
    // Five more degrees of nothing would not help: two distinct areas are in, and the third has to
    // be the real one.
    EXPECT_EQ(group->AreasCleaned(), 2);
    area->Activate();
    GrabAndSnap(*rig.right);
    // A single twist beyond 30 degrees cleans the last area. The test does not report it to the
    // group, so the group must learn of it from the area.
    Twist(*rig.right, 35);
    EXPECT_EQ(ValueOf(*group), "CLEANED");
    // Completing the group leaves the cloth Used, the state OnAllAreasCleaned leads to, and not
    // just LightlyUsed.
    EXPECT_EQ(cloth->CurrentClothState(), ClothState::Used);
}

}  // namespace
}  // namespace Zyvo::Interactions

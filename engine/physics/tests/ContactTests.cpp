/*
 * Checks which enter, stay and exit callbacks the physics step sends, to whom and in what order. A
 * typical test sets up colliders inside world.Build, changes one thing, lets the world step and
 * compares the recorded list with the exact one expected. Since a Stay comes with each further
 * step in contact, the number of steps is part of every expected list. The helper types supply a
 * shared scene, a handler that throws and a journal written by several objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/tests/ContactLog.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using PhysicsTests::ContactLog;
using Strings = std::vector<std::string>;

namespace {

// A trigger box of size 2 at the origin and a small kinematic ball to the left of it, both logging.
struct TriggerScene {
    Testing::World world;
    SceneObject* box = nullptr;
    SceneObject* ball = nullptr;
    BoxCollider* boxCollider = nullptr;
    SphereCollider* ballCollider = nullptr;
    ContactLog* boxLog = nullptr;
    ContactLog* ballLog = nullptr;

    // With trigger false the box is solid, and the same movements give Collision callbacks instead
    // of Trigger ones.
    explicit TriggerScene(bool trigger = true) {
        world.Build([&] {
            box = &world.Create("Box");
            boxCollider = &box->AddComponent<BoxCollider>();
            boxCollider->SetSize({2, 2, 2});
            boxCollider->SetIsTrigger(trigger);
            boxLog = &box->AddComponent<ContactLog>();
            ball = &world.Create("Ball");
            ball->GetTransform().SetPosition({-3, 0, 0});
            ballCollider = &ball->AddComponent<SphereCollider>();
            ballCollider->SetRadius(0.25f);
            // This is the only Rigidbody in the scene, and the pair reports nothing without one.
            // Being kinematic, the ball is not moved by gravity or contacts, so MoveBallTo alone
            // decides where it is.
            ball->AddComponent<Rigidbody>().SetIsKinematic(true);
            ballLog = &ball->AddComponent<ContactLog>();
        });
    }
    // Runs one step per call, so calling it twice with the same position inside the box gives an
    // Enter and then a Stay.
    void MoveBallTo(float x) {
        ball->GetTransform().SetPosition({x, 0, 0});
        world.Step();
    }
};

}  // namespace

TEST(Contacts, SphereThroughTriggerGivesEnterStaysExitOnBothSides) {
    TriggerScene scene;
    // Steps of 0.5 are exact in binary, so x really takes the values -1 and 1 on which the
    // expected list depends. The exit comes at 1.5, where the ball's left side is at 1.25.
    for (float x = -3; x <= 3; x += 0.5f) scene.MoveBallTo(x);
    // Inside while x + 0.25 > -1 and x - 0.25 < 1: at -1, -0.5, 0, 0.5 and 1.
    EXPECT_EQ(scene.boxLog->entries, (Strings{"TriggerEnter Ball", "TriggerStay Ball", "TriggerStay Ball",
                                              "TriggerStay Ball", "TriggerStay Ball", "TriggerExit Ball"}));
    EXPECT_EQ(scene.ballLog->Folded(), (Strings{"TriggerEnter Box", "TriggerStay Box", "TriggerExit Box"}));
}

TEST(Contacts, LeavingTheContactByDisablingDeactivatingOrDestroyingGivesExit) {
    enum class How { DisableCollider, DeactivateObject, DestroyObject, RemoveBody };
    for (How how : {How::DisableCollider, How::DeactivateObject, How::DestroyObject, How::RemoveBody}) {
        SCOPED_TRACE(static_cast<int>(how));
        TriggerScene scene;
        // The two calls leave an Enter and a Stay in the log before the contact is ended.
        scene.MoveBallTo(0);
        scene.MoveBallTo(0);
        switch (how) {
            case How::DisableCollider:
                scene.ballCollider->SetEnabled(false);
                break;
            case How::DeactivateObject:
                scene.ball->SetActive(false);
                break;
            case How::DestroyObject:
                Object::Destroy(scene.ball);
                break;
            case How::RemoveBody:
                // The ball keeps its collider, but now neither side has a body, which ends the
                // contact like the other ways do.
                Object::Destroy(scene.ball->GetComponent<Rigidbody>());
                break;
        }
        // Three steps rather than one show that the Exit comes once and that nothing follows it.
        scene.world.Step(3);
        // Destroying acts at the end of the frame, after that frame's step.
        Strings expected{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"};
        // The first of the three steps still finds the ball in place and adds a Stay, giving
        // Enter, Stay, Stay, Exit. Disabling and deactivating act before that step, so it already
        // reports the Exit.
        if (how == How::DestroyObject || how == How::RemoveBody)
            expected.insert(expected.begin() + 1, "TriggerStay Ball");
        // Only the box's log is read, because the ball and its log are gone in the DestroyObject
        // case.
        EXPECT_EQ(scene.boxLog->entries, expected);
    }
}

TEST(Contacts, ReenabledColliderEntersAgain) {
    TriggerScene scene;
    scene.MoveBallTo(0);
    scene.ballCollider->SetEnabled(false);
    // The step between the two switches is what lets the contact end; each state lasts one step,
    // so no Stay appears.
    scene.world.Step();
    scene.ballCollider->SetEnabled(true);
    scene.world.Step();
    EXPECT_EQ(scene.boxLog->entries, (Strings{"TriggerEnter Ball", "TriggerExit Ball", "TriggerEnter Ball"}));
}

TEST(Contacts, TurningASolidIntoATriggerEndsTheCollisionAndStartsTheOverlap) {
    TriggerScene scene(false);
    scene.MoveBallTo(0.5f);
    scene.MoveBallTo(0.5f);
    // The ball does not move from here on. One step ends the old kind of contact and begins the
    // new one, the Exit standing before the Enter.
    scene.boxCollider->SetIsTrigger(true);
    scene.world.Step();
    scene.boxCollider->SetIsTrigger(false);
    scene.world.Step();
    EXPECT_EQ(scene.boxLog->entries,
              (Strings{"CollisionEnter Ball", "CollisionStay Ball", "CollisionExit Ball", "TriggerEnter Ball",
                       "TriggerExit Ball", "CollisionEnter Ball"}));
    const Collision& first = scene.boxLog->collisions.front();
    ASSERT_EQ(first.ContactCount(), 1);
    // Seen from the box's log, thisCollider is the box's own collider, while rigidbody belongs to
    // the other side.
    EXPECT_EQ(first.GetContact(0).thisCollider.Get(), scene.boxCollider);
    EXPECT_EQ(first.rigidbody.Get(), scene.ball->GetComponent<Rigidbody>());
    // Index 2 is the third collision callback. It matches the third entry only because no trigger
    // callback came before it.
    EXPECT_TRUE(scene.boxLog->collisions[2].contacts.empty());  // exit
}

TEST(Contacts, LayerMatrixAndIgnoredPairsFilterContacts) {
    TriggerScene scene;
    scene.ball->SetLayer(8);
    // Set as (8, 0) and read back as (0, 8): the order of the two layers does not matter. The box
    // is on layer 0.
    Physics::IgnoreLayerCollision(8, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
    scene.MoveBallTo(0);
    EXPECT_TRUE(scene.boxLog->entries.empty());

    // Passing false lifts the rule again, and the unmoved ball enters at the next step.
    Physics::IgnoreLayerCollision(0, 8, false);
    scene.world.Step();
    EXPECT_EQ(scene.boxLog->entries, (Strings{"TriggerEnter Ball"}));

    // Ignoring a pair that already overlaps counts as leaving: the first of the two steps gives
    // the Exit, the second nothing.
    Physics::IgnoreCollision(*scene.boxCollider, *scene.ballCollider);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*scene.ballCollider, *scene.boxCollider));
    scene.world.Step(2);
    EXPECT_EQ(scene.boxLog->entries, (Strings{"TriggerEnter Ball", "TriggerExit Ball"}));
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), Zyvo::ArgumentOutOfRangeException);
}

TEST(Contacts, SettingsBelongToTheRunningEngine) {
    {
        // The inner block ends the first world before the second begins, so values still set in
        // the second could only have leaked from one engine to the next.
        Testing::World first;
        Physics::IgnoreLayerCollision(3, 4);
        Physics::SetGravity({0, -1, 0});
    }
    Testing::World second;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

TEST(Contacts, StaticCollidersNeverMeetEachOther) {
    Testing::World world;
    ContactLog* log = nullptr;
    world.Build([&] {
        auto& a = world.Create("A");
        // Both objects stay at the origin and overlap, and one is a trigger, so the empty log is
        // due to the missing Rigidbody alone.
        a.AddComponent<BoxCollider>().SetIsTrigger(true);
        log = &a.AddComponent<ContactLog>();
        world.Create("B").AddComponent<SphereCollider>();
    });
    world.Step(2);
    EXPECT_TRUE(log->entries.empty());
}

TEST(Contacts, ChildCollidersReportToTheirBodyToo) {
    Testing::World world;
    ContactLog *rootLog = nullptr, *childLog = nullptr;
    world.Build([&] {
        world.Create("Zone").AddComponent<BoxCollider>().SetIsTrigger(true);
        auto& root = world.Create("Hand");
        // The finger sits at its parent's position, so its sphere spans y from 0.4 to 0.6 and
        // reaches into the zone, whose top is at 0.5. The root has no collider and hears of the
        // contact only through its Rigidbody.
        root.GetTransform().SetPosition({0, 0.5f, 0});
        root.AddComponent<Rigidbody>().SetIsKinematic(true);
        rootLog = &root.AddComponent<ContactLog>();
        auto& finger = world.Create("Finger", &root.GetTransform());
        finger.AddComponent<SphereCollider>().SetRadius(0.1f);
        childLog = &finger.AddComponent<ContactLog>();
    });
    world.Step();
    EXPECT_EQ(rootLog->entries, (Strings{"TriggerEnter Zone"}));
    EXPECT_EQ(childLog->entries, (Strings{"TriggerEnter Zone"}));
}

namespace {
class Thrower : public SceneBehaviour {
    ZYVO_COMPONENT(Thrower, SceneBehaviour)
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("contact handler failed"); }
};
}  // namespace

TEST(Contacts, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    TriggerScene scene;
    // Added after the scene's own log and before a second one, so the exception falls between two
    // listeners on the same object.
    scene.box->AddComponent<Thrower>();
    scene.box->AddComponent<ContactLog>();
    scene.MoveBallTo(0);
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Exception, "contact handler failed"));
    EXPECT_EQ(scene.box->GetComponents<ContactLog>()[1]->entries, (Strings{"TriggerEnter Ball"}));
    EXPECT_EQ(scene.ballLog->entries, (Strings{"TriggerEnter Box"}));
}

namespace {
// One list for all JournalLog objects, which makes the order between different objects visible.
// The handlers write through it unchecked, so it must point to a live vector during every step.
std::vector<std::string>* sharedJournal = nullptr;
class JournalLog : public SceneBehaviour {
    ZYVO_COMPONENT(JournalLog, SceneBehaviour)
public:
    void OnTriggerEnter(Collider& other) override { sharedJournal->push_back(Name() + "+" + other.Name()); }
    void OnTriggerExit(Collider& other) override { sharedJournal->push_back(Name() + "-" + other.Name()); }
};
}  // namespace

TEST(Contacts, OneStepReportsExitsFirstThenEntersInEnableOrder) {
    std::vector<std::string> journal;
    sharedJournal = &journal;
    Testing::World world;
    SceneObject* mover = nullptr;
    world.Build([&] {
        for (const char* name : {"Z1", "Z2", "Z3"}) {
            auto& zone = world.Create(name);
            // The digit in the name picks the x position: Z1 at 0, Z2 at 5, Z3 at 10.
            zone.GetTransform().SetPosition({name[1] == '1' ? 0.0f : (name[1] == '2' ? 5.0f : 10.0f), 0, 0});
            zone.AddComponent<BoxCollider>().SetIsTrigger(true);
            zone.AddComponent<JournalLog>();
        }
        mover = &world.Create("M");
        mover->AddComponent<Rigidbody>().SetIsKinematic(true);
        mover->AddComponent<BoxCollider>().SetSize({6, 1, 1});  // spans Z2 and Z3 from x = 7.5
        mover->AddComponent<JournalLog>();
    });
    world.Step();  // overlaps Z1 at the origin
    // The mover now covers x from 4.5 to 10.5, so a single step has to report leaving Z1 and
    // entering both Z2 and Z3.
    mover->GetTransform().SetPosition({7.5f, 0, 0});
    world.Step();
    sharedJournal = nullptr;
    // The mover was created last, so within each pair the zone speaks before it.
    EXPECT_EQ(journal, (Strings{"Z1+M", "M+Z1", "Z1-M", "M-Z1", "Z2+M", "M+Z2", "Z3+M", "M+Z3"}));
}

TEST(Contacts, DynamicBallComesToRestOnTheFloorWithOneEnterAndUpwardNormals) {
    Testing::World world;
    SceneObject* ball = nullptr;
    ContactLog* log = nullptr;
    world.Build([&] {
        auto& floor = world.Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({10, 1, 10});
        ball = &world.Create("Ball");
        ball->GetTransform().SetPosition({0, 2, 0});
        ball->AddComponent<SphereCollider>().SetRadius(0.5f);
        ball->AddComponent<Rigidbody>();
        log = &ball->AddComponent<ContactLog>();
    });
    world.StepSeconds(3);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->Velocity().Magnitude(), 0, 0.1f);
    // A bounce would show up as an Exit and a second Enter, since folding joins only neighbouring
    // repeats.
    EXPECT_EQ(log->Folded(), (Strings{"CollisionEnter Floor", "CollisionStay Floor"}));
    // The last callback is a Stay and so has a contact to read; an exit carries none. The normal
    // points from the floor towards the logging ball.
    const ContactPoint& contact = log->collisions.back().GetContact(0);
    EXPECT_NEAR(contact.normal.y, 1, 1e-3f);
    EXPECT_NEAR(contact.point.y, 0, 0.02f);
}

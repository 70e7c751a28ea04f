/*
 * Checks the static table that lists DocentraSDKObject components under their IDs, and how such a
 * component turns events on its scene object into values for an attached InteractJob. The tests
 * create objects with MakeObject, drive them through fake interactables or direct calls, then read
 * the table, a job's finish count or the console. GetDocentraSDKObjects hands out the live list,
 * and several tests append to it by hand to reach states that normal registration refuses. Destroy
 * takes effect in world.Step(), so the table is read only after that step.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>

#include "core/Exceptions.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;
using Simulator::Engine::InteractJob;
using Simulator::Engine::SimContext;
using Testing::FakeGrabbable;
using Testing::FakePlayerHead;
using Testing::FakeSnapzone;
using Testing::FakeTeleportPoint;

// An interact job that records every value the registry forwards to it.
struct BoundJob {
    explicit BoundJob(SimContext& context, const std::string& id, const std::string& value)
        : job(std::make_shared<InteractJob>(&context, "")) {
        job->AddTarget(id, value);
        // The handler captures this, so a BoundJob must stay where it was constructed: a copy or
        // move would leave the shared job counting into the old object.
        job->JobFinished.Add([this](auto&) { ++finished; });
    }
    std::shared_ptr<InteractJob> job;
    // Counts JobFinished only, so a forwarded value that does not finish the job leaves no trace
    // here.
    int finished = 0;
};

class RegistryTest : public Testing::TrainingTest {
protected:
    // Jobs take the address of this context, so it lives in the fixture and outlasts the locals of
    // a test body.
    SimContext context{SimContext::SimTimeMaster::STAGE3D};
};

TEST_F(RegistryTest, SharedIdReachesEveryObjectInRegistrationOrderAndEachForwardsItsValues) {
    DocentraSDKObject& first = MakeObject("First", "valve");
    DocentraSDKObject& second = MakeObject("Second", "valve");
    std::vector<std::string> visited;
    DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
        "valve", [&](DocentraSDKObject* object) { visited.push_back(object->SceneObject().Name()); });
    // The order matters as well as the content: the vectors compare equal only if First,
    // registered earlier, is visited earlier.
    EXPECT_EQ(visited, (std::vector<std::string>{"First", "Second"}));

    BoundJob bound(context, "valve", "SNAPPED");
    first.SetJob(bound.job);
    second.SetJob(bound.job);
    // Only second gets a value, although both objects share the ID and the job. One finish shows
    // that first adds no forward of its own.
    second.SetValue("SNAPPED");
    EXPECT_EQ(bound.finished, 1);
    EXPECT_EQ(std::any_cast<std::string>(second.Value()), "SNAPPED");
}

TEST_F(RegistryTest, RepeatedValueIsForwardedOnceUntilTheFlowResetsIt) {
    DocentraSDKObject& zone = MakeObject<FakeSnapzone>("Zone", "zone");
    BoundJob bound(context, "zone", "SNAPPED");
    zone.SetJob(bound.job);
    auto* snapzone = zone.GetComponent<FakeSnapzone>();
    snapzone->Snap();
    snapzone->Snap();
    EXPECT_EQ(bound.finished, 1);
    // Storing a different value in between makes the next snap count as a change: the count is 1
    // after two snaps and 2 after the third.
    zone.SetValue("");
    snapzone->Snap();
    EXPECT_EQ(bound.finished, 2);
}

TEST_F(RegistryTest, GrabEventsArePassedOnAndSetTheirValues) {
    DocentraSDKObject& tool = MakeObject<FakeGrabbable>("Tool", "tool");
    std::vector<std::string> values;
    auto job = std::make_shared<InteractJob>(&context, "");
    // None of the events below produces this value, so the job is attached but its target is not
    // met.
    job->AddTarget("tool", "never");
    tool.SetJob(job);
    int grabs = 0, beforeGrabs = 0;
    bool valueSetBeforeEvent = false;
    tool.OnObjectGrab.Add([&](IZyvoGrabber*, IZyvoGrabbable&) {
        // Looks at the first grab only. By the second grab the value already holds "RELEASED", so
        // has_value() would no longer tell whether the handler ran before the value was set.
        if (++grabs == 1) valueSetBeforeEvent = tool.Value().has_value();
    });
    tool.OnBeforeObjectGrab.Add([&](IZyvoGrabber*, IZyvoGrabbable&) { ++beforeGrabs; });
    auto* grabbable = tool.GetComponent<FakeGrabbable>();
    // The cast throws std::bad_any_cast if the value is empty or not a std::string, so recording
    // also checks the stored type.
    auto record = [&] { values.push_back(std::any_cast<std::string>(tool.Value())); };
    grabbable->Grab();
    record();
    grabbable->Release();
    record();
    grabbable->Grab();
    record();
    // The two-hand events are raised directly and do not pass through Grab(), which is why both
    // grab counters end at 2 while five values are recorded.
    grabbable->OnObjectGrabbedWithTwoHands.Raise(nullptr, *grabbable);
    record();
    grabbable->OnObjectReleasedWithOneHand.Raise(nullptr, *grabbable);
    record();
    EXPECT_EQ(values, (std::vector<std::string>{"GRABBED", "RELEASED", "GRABBED", "GRABBEDWITHBOTHHANDS",
                                                "RELEASEDWITHONEHAND"}));
    EXPECT_EQ(grabs, 2);
    EXPECT_EQ(beforeGrabs, 2);
    EXPECT_FALSE(valueSetBeforeEvent);
}

TEST_F(RegistryTest, ActivatingAnObjectThatIsAlreadyHeldReportsGrabbed) {
    DocentraSDKObject& tool = MakeObject<FakeGrabbable>("Tool", "tool");
    // The flag is set without raising a grab event, so the "GRABBED" that finishes the job has to
    // come from reading the held state.
    tool.GetComponent<FakeGrabbable>()->held = true;
    BoundJob bound(context, "tool", "GRABBED");
    tool.SetJob(bound.job);
    int activations = 0;
    tool.OnActivate.Add([&] { ++activations; });
    tool.Activate();
    EXPECT_TRUE(tool.Active());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(bound.finished, 1);
}

TEST_F(RegistryTest, TeleportPointSetsTheUpperCasedIdFollowedByTeleported) {
    DocentraSDKObject& door = MakeObject<FakeTeleportPoint>("Door", "door");
    // The ID "door" becomes "DOOR" and gets the suffix, giving "DOOR_TELEPORTED". No job is
    // attached, so the value is stored even with nothing to forward it to.
    door.GetComponent<FakeTeleportPoint>()->TeleporFromOrToPoint.Raise();
    EXPECT_EQ(std::any_cast<std::string>(door.Value()), "DOOR_TELEPORTED");
}

TEST_F(RegistryTest, ValueEqualityComparesTextsByCharactersAndNumbersByTypeAndValue) {
    EXPECT_TRUE(ValuesEqual(std::string("A"), std::string("A")));
    EXPECT_FALSE(ValuesEqual(std::string("A"), std::string("a")));
    EXPECT_TRUE(ValuesEqual(3, 3));
    // Here int meets float. The numbers are equal, but the types held by the two std::any differ,
    // and that alone makes the values unequal.
    EXPECT_FALSE(ValuesEqual(3, 3.0f));
    EXPECT_FALSE(ValuesEqual(std::string("A"), std::any()));
}

TEST_F(RegistryTest, EmptyIdIsRegisteredOnlyWhenInitialized) {
    DocentraSDKObject& late = MakeObject("Late", "");
    EXPECT_FALSE(late.Initialized());
    late.Initialize("late");
    EXPECT_TRUE(DocentraSDKObject::IsDocentraIDPresent("late"));
    // The object is already initialized, so this second call changes nothing. Moving to another ID
    // takes ChangeDocentraSDKID.
    late.Initialize("other");
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("other"));
}

TEST_F(RegistryTest, RenamingMovesTheObjectAndDropsAnEmptiedId) {
    DocentraSDKObject& object = MakeObject("Object", "old");
    object.ChangeDocentraSDKID("new");
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("old"));
    // Asserted rather than expected, because the next line dereferences the list and its first
    // entry.
    ASSERT_TRUE(DocentraSDKObject::IsDocentraIDPresent("new"));
    EXPECT_EQ(DocentraSDKObject::GetDocentraSDKObjects("new")->front().Get(), &object);
}

TEST_F(RegistryTest, RefusedRenameKeepsTheObjectInItsOldList) {
    DocentraSDKObject& object = MakeObject("Object", "a");
    MakeObject("Other", "b");
    // Puts the object into the target list by hand, so the rename finds it there already and
    // refuses. The refusal must come before the object leaves list "a", or it would be lost from
    // both.
    DocentraSDKObject::GetDocentraSDKObjects("b")->emplace_back(object);
    object.ChangeDocentraSDKID("b");
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Trying to rename a DocentraSDKObject with ID a to b"));
    EXPECT_EQ(object.ID(), "a");
    ASSERT_TRUE(DocentraSDKObject::IsDocentraIDPresent("a"));
    EXPECT_EQ(DocentraSDKObject::GetDocentraSDKObjects("a")->front().Get(), &object);
}

TEST_F(RegistryTest, DestroyedObjectsLeaveTheRegistry) {
    DocentraSDKObject& object = MakeObject("Object", "gone");
    Engine::Object::Destroy(object.SceneObject());
    world.Step();
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("gone"));
}

TEST_F(RegistryTest, DisposeAllForgetsEveryIdWhileTheObjectsLiveOn) {
    DocentraSDKObject& object = MakeObject("Object", "kept");
    DocentraSDKObject::DisposeAllDocentraSDKObjects();
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("kept"));
    // The object still counts as initialized after the table was emptied, so Initialize does not
    // list it again. A rename does, as the lines below show.
    object.Initialize("kept");
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("kept"));
    object.ChangeDocentraSDKID("again");
    EXPECT_TRUE(DocentraSDKObject::IsDocentraIDPresent("again"));
}

TEST_F(RegistryTest, DisposeAllEmptySweepsListsOfDestroyedObjects) {
    DocentraSDKObject& object = MakeObject("Object", "swept");
    auto list = DocentraSDKObject::GetDocentraSDKObjects("swept");
    list->emplace_back(object);  // a stale second entry, as a destroyed scene leaves behind
    Engine::Object::Destroy(object.SceneObject());
    world.Step();
    // Destruction took out one of the two entries, and the stale one keeps the ID present. Without
    // this check the sweep could pass with nothing to remove.
    ASSERT_TRUE(DocentraSDKObject::IsDocentraIDPresent("swept"));
    DocentraSDKObject::DisposeAllEmptyDocentraSDKObjects();
    EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent("swept"));
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error,
        "Disposing DocentraSDKObject ID 'swept' because all its DocentraSDKObjects were null!"));
}

TEST_F(RegistryTest, RandomUnusedIdsAreTenCapitalLetters) {
    MakeObject("Object", "taken");
    for (int i = 0; i < 50; ++i) {
        std::string id = DocentraSDKObject::GetRandomUnusedID();
        ASSERT_EQ(id.size(), 10u);
        for (char c : id) EXPECT_TRUE(c >= 'A' && c <= 'Z');
        // Drawing an ID does not reserve it. It stays absent from the table until an object is
        // registered under it.
        EXPECT_FALSE(DocentraSDKObject::IsDocentraIDPresent(id));
    }
}

TEST_F(RegistryTest, MissingIdsAreLoggedAndComponentLookupsFailWithTheirTexts) {
    EXPECT_EQ(DocentraSDKObject::GetDocentraSDKObjects("nowhere"), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "No DocentraSDKObjects found with the ID: nowhere"));
    MakeObject("Plain", "head");
    try {
        DocentraSDKObject::GetSpecificComponentOnDocentraSDKObject<FakePlayerHead>("head");
        // FAIL() returns from the test, so the lookups after the catch block run only if the
        // exception was thrown.
        FAIL();
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(
            error.what(),
            "No component of type FakePlayerHead exists on DocentraSDKObjects found with the ID: head");
    }
    EXPECT_THROW(DocentraSDKObject::GetSpecificComponentOnDocentraSDKObject<FakePlayerHead>("absent"),
                 ArgumentOutOfRangeException);
}

TEST_F(RegistryTest, RegistrationOfAnObjectAlreadyListedIsRefused) {
    MakeObject("Owner", "x");
    DocentraSDKObject& object = MakeObject("Object", "");
    // The object was made with an empty ID and is not initialized yet. Listing it by hand makes
    // Initialize meet its own entry, refuse, and leave it uninitialized.
    DocentraSDKObject::GetDocentraSDKObjects("x")->emplace_back(object);
    object.Initialize("x");
    EXPECT_FALSE(object.Initialized());
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error,
        "Trying to add a DocentraSDKObject with ID x but that same object is already in the list."));
}

}  // namespace
}  // namespace Zyvo::Training

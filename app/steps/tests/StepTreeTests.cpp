/*
 * Sends work directives through a job handler in an offline room and checks the job tree that
 * comes out of them. A test hands a directive to OnStepRecieved, runs the world so the jobs can
 * start, then plays the learner by grabbing parts, entering zones or pressing the confirmation
 * button. The outcome is read from the board text, the console, the requests recorded by the fake
 * parts and the DocentraSDKObject found under a part's id. The fixture's room client joins through
 * JoinRoom, without which a step stays unscheduled.
 */
#include <gtest/gtest.h>

#include "app/steps/DocentraSDKActionLibrary.hpp"
#include "app/steps/JobHandler.hpp"
#include "app/steps/PlaceableZone.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Work {
namespace {

using Testing::Directive;
using Testing::FakeNestedPart;
using Testing::PropertySpec;

// The boards, a job handler in the offline room and a model of a housing with a cover part.
class StepTreeTest : public Testing::StepTest {
protected:
    // The base set-up comes first because the boards and parts are built in its world. The housing
    // is created before the cover, which needs its transform as parent.
    void SetUp() override {
        StepTest::SetUp();
        manager = &CreateBoards();
        housing = &CreatePart("uID0");
        cover = &CreatePart("uID1", &housing->GetTransform());
        // The transform parent alone does not fill ParentPart(); the fake answers from this field.
        cover->parent = housing;
        // The assembled place (0, 1, 0) differs from where the cover now lies, (3, 0, 0), so a
        // ghost put at the current position would be noticed.
        cover->startLocalPosition = {0, 1, 0};
        cover->GetTransform().SetLocalPosition({3, 0, 0});
        world->Build([&] {
            auto& object = world->Create("Job system");
            auto& view = object.AddComponent<Platform::Room::NetworkView>();
            // The view gets its client and id before the job handler is added to the same object.
            view.SetClient(client);
            view.SetViewId(10);
            handler = &object.AddComponent<JobHandler>();
        });
        world->Step();
    }
    void TearDown() override {
        // Offline mode ends and the world runs once more before the base class tears down, so the
        // handler can still react to the change.
        client.SetOfflineMode(false);
        world->Step();
        StepTest::TearDown();
    }
    // Leaves the client inside a room, with the world run after each change so that the handler
    // sees it. A failing ASSERT_TRUE returns from this helper only, not from the test that called
    // it.
    void JoinRoom() {
        client.SetOfflineMode(true);
        world->Step();
        ASSERT_TRUE(client.JoinOrCreateRoom("Local Room"));
        world->Step();
        ASSERT_TRUE(client.InRoom());
    }
    PlaceableZone& CreateLocation(const std::string& id) {
        // The pointer is filled inside the build callback, which has run by the time Build
        // returns.
        PlaceableZone* zone = nullptr;
        world->Build([&] {
            auto& object = world->Create(id);
            // Away from the housing and the cover, so a part that was moved to the zone can be
            // told from one that stayed where it was.
            object.GetTransform().SetPosition({5, 0, 5});
            zone = &object.AddComponent<PlaceableZone>();
            zone->InitializeZone(&object.GetTransform(), "", id, false, true);
        });
        return *zone;
    }
    // Carries the part into the zone in the learner's hand.
    void Carry(FakeNestedPart& part, PlaceableZone& zone) {
        // The grab comes first so that the part already reports IsHeld() when its collider enters.
        // The trigger is called directly; the part itself is not moved, and the world must be run
        // afterwards for the jobs to go on.
        part.Grab();
        zone.OnTriggerEnter(*part.GetSceneObject().GetComponent<Engine::Collider>());
    }
    // A finished tree keeps its top job until FinishJob() or the next step, so "done" means the
    // top job exists but has nothing running or left. With no job at all this is false, which is
    // why tests that call FinishJob() check CurrentJob() instead.
    bool TreeDone() const {
        const auto& top = handler->CurrentJob();
        return top && top->NumberOfRemainingJobs() == 0 && !top->CurrentJob();
    }
    // The text may be a fragment of the message: "assemble job started" also counts the line that
    // has colour tags around it.
    std::size_t Logged(std::string_view text) const {
        return world->Console().Count(Engine::LogType::Log, text);
    }
    std::string BoardText() const { return manager->_staticInstructionBoard->Text(); }
    bool CollidersOn(FakeNestedPart& part) const {
        return part.GetSceneObject().GetComponent<Engine::Collider>()->Enabled();
    }

    // A step's Part property names a specification such as MS1; this table leads from there to
    // M-uID1 and so to the part registered as uID1.
    static const inline std::vector<std::pair<std::string, std::string>> Materials{{"MS0", "M-uID0"},
                                                                                   {"MS1", "M-uID1"}};

    Platform::Room::RoomClient client;
    InstructionManager* manager = nullptr;
    JobHandler* handler = nullptr;
    FakeNestedPart* housing = nullptr;
    FakeNestedPart* cover = nullptr;
};

// Follows one assemble step from start to clean-up: the part is freed and brought to the table,
// guides appear at its assembled place, and carrying it into the ghost ends the tree.
TEST_F(StepTreeTest, AnAssembleStepShowsItsTargetsAndEndsWhenThePartIsInItsGhost) {
    JoinRoom();
    PlaceableZone& spawn = CreateLocation("Table 2");
    cover->active = false;
    // Two Part properties are given on purpose. The cover comes first with a moving hologram; the
    // housing comes second and must cause no further requests.
    handler->OnStepRecieved(Directive("S1", "assemble",
                                      {{"Instruction", {"Fit the <b>cover</b>"}},
                                       {"Location", {"Table 2"}},
                                       {"Part",
                                        {"MS1"},
                                        {{"strategy", {"MovingAnimation"}},
                                         {"move_distance", {"0.1"}},
                                         {"move_direction", {"0", "1", "0"}}}},
                                       {"Part", {"MS0"}, {{"strategy", {"StaticAnimation"}}}}},
                                      Materials));
    world->Step(2);
    EXPECT_EQ(Logged("<color=yellow>assemble job started.</color>"), 1u);
    EXPECT_EQ(BoardText(), "Fit the cover");
    // Taken apart down to the part, made grabbable, and asked for by this member.
    EXPECT_EQ(housing->requests, std::vector<std::string>{"disassemble 0"});
    // The order matters here. The 1 in "reassemble 1" is the part's id, while the 1 in "owner 1"
    // is the actor number of this member.
    EXPECT_EQ(cover->requests, (std::vector<std::string>{"reassemble 1", "interactable true", "owner 1"}));
    // The fake only records the ownership request, so the test has to raise the event itself. Only
    // then is the cover expected at the table.
    cover->ownerChanged.Raise();
    EXPECT_EQ(cover->GetTransform().Position(), spawn.GetTransform().Position());
    // Ownership may change more than once; the checks below must hold after a repeated event too.
    cover->ownerChanged.Raise();

    // The ghost and the hologram stand at the assembled place; the hologram rises into it.
    DocentraSDKObject* ghost = DocentraSDKObject::First("uID1PLACEABLE_ZONE");
    DocentraSDKObject* hologram = DocentraSDKObject::First("uID1HOLOGRAM");
    ASSERT_TRUE(ghost && hologram);
    EXPECT_EQ(ghost->GetTransform().Position(), Engine::Vector3(0, 1, 0));
    // The ghost is the place to enter, so its collider is a trigger, and it must not act as a
    // model part itself. The hologram is only to be looked at and has no collider.
    EXPECT_TRUE(ghost->GetSceneObject().GetComponent<Engine::Collider>()->IsTrigger());
    EXPECT_EQ(ghost->GetComponent<FakeNestedPart>(), nullptr);
    EXPECT_EQ(hologram->GetSceneObject().GetComponent<Engine::Collider>(), nullptr);
    auto* renderer = hologram->GetSceneObject().GetComponent<Engine::MeshRenderer>();
    // The two guides share the place but differ in opacity, 0.2 for the hologram and 0.4 for the
    // ghost.
    EXPECT_FLOAT_EQ(renderer->GetMaterials().front()->GetFloat("_Opacity"), 0.2f);
    EXPECT_FLOAT_EQ(
        ghost->GetSceneObject().GetComponent<Engine::MeshRenderer>()->GetMaterials().front()->GetFloat(
            "_Opacity"),
        0.4f);
    // With a move distance of 0.1 along y and an assembled height of 1, the hologram travels from
    // 0.9 up to 1. The small tolerance absorbs float rounding at the lower end.
    EXPECT_LT(hologram->GetTransform().Position().y, 1.0f);
    EXPECT_GE(hologram->GetTransform().Position().y, 0.9f - 1e-4f);
    EXPECT_TRUE(DocentraSDKObject::First("uID1")->IsActive());

    // Both objects are destroyed when the step ends, so the raw pointers must not be used after
    // that. The Ref turns false instead and shows that they are gone.
    Engine::Ref<Engine::SceneObject> ghostObject(&ghost->GetSceneObject());
    Engine::Ref<Engine::SceneObject> hologramObject(&hologram->GetSceneObject());
    // The ghost has a PlaceableZone of its own, so the helper used for tables works on it as well.
    Carry(*cover, *ghost->GetSceneObject().GetComponent<PlaceableZone>());
    world->Step(2);
    EXPECT_EQ(DocentraSDKObject::First("uID1")->ValueText(), "ASSEMBLED");
    EXPECT_FALSE(ghostObject);
    EXPECT_FALSE(hologramObject);
    EXPECT_FALSE(CollidersOn(*cover));
    EXPECT_FALSE(DocentraSDKObject::First("uID1")->IsActive());
    EXPECT_TRUE(TreeDone());
    // Only the first part takes part.
    EXPECT_EQ(housing->requests, std::vector<std::string>{"disassemble 0"});
}

// The step names no Location, so the zone with the id "Table 1" is used and a sentence about it is
// added to the instruction.
TEST_F(StepTreeTest, ADisassembleStepWaitsForTheDefaultTable) {
    JoinRoom();
    PlaceableZone& table = CreateLocation("Table 1");
    handler->OnStepRecieved(Directive(
        "S1", "disassemble",
        {{"Instruction", {"Take the cover off"}}, {"Part", {"MS1"}, {{"strategy", {"0"}}}}}, Materials));
    world->Step(2);
    EXPECT_EQ(BoardText(), "Take the cover off\nPlace it on Table 1.");
    // The zone is told which part it waits for, and the cover's collider must stay on until then
    // or it could not enter the zone.
    EXPECT_EQ(table._targetuID, "uID1");
    EXPECT_TRUE(CollidersOn(*cover));
    EXPECT_FALSE(TreeDone());
    Carry(*cover, table);
    world->Step();
    EXPECT_TRUE(TreeDone());
    EXPECT_FALSE(CollidersOn(*cover));
}

// The parts are listed as housing, cover, bolt but grabbed as bolt, housing, cover.
TEST_F(StepTreeTest, AnUnfastenStepEndsWhenEveryPartHasBeenGrabbedInAnyOrder) {
    JoinRoom();
    FakeNestedPart& bolt = CreatePart("uID2");
    // These definition ids have no "M-" in front, unlike those in Materials, and must lead to the
    // same parts.
    handler->OnStepRecieved(Directive("S1", "unfasten",
                                      {{"Instruction", {"Loosen"}},
                                       {"movie", {"loosen.mp4"}},
                                       {"Part", {"MS0"}, {{"strategy", {"0"}}}},
                                       {"Part", {"MS1"}, {{"strategy", {"0"}}}},
                                       {"Part", {"MS2"}, {{"strategy", {"1"}}}}},
                                      {{"MS0", "uID0"}, {"MS1", "uID1"}, {"MS2", "uID2"}}));
    world->Step(2);
    EXPECT_EQ(manager->_videoPlayer->Url(), "");
    // Each grabbed part is switched off while the tree goes on waiting. The cover is a child of
    // the housing, so its own grab must still count after the housing was switched off.
    for (FakeNestedPart* part : {&bolt, housing}) {
        part->Grab();
        world->Step();
        EXPECT_FALSE(part->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(TreeDone());
    }
    cover->Grab();
    world->Step();
    EXPECT_TRUE(TreeDone());
}

// The confirmation value " True " has spaces and a capital letter and must still be read as true.
// The log line therefore waits for the press.
TEST_F(StepTreeTest, ANotifyStepWithConfirmationLogsAfterThePress) {
    JoinRoom();
    handler->OnStepRecieved(Directive(
        "S1", "notify",
        {{"Instruction", {"Wear gloves"}}, {"RequiresConfirmation", {" True "}}, {"Level", {"warning"}}}));
    world->Step(2);
    EXPECT_EQ(BoardText(), "Wear gloves");
    EXPECT_TRUE(manager->_staticInstructionBoard->_warningImage->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Logged("notify job started"), 0u);
    Testing::Press(*manager->_staticInstructionBoard->_confirmationButton);
    world->Step();
    EXPECT_EQ(Logged("notify job started"), 1u);
    EXPECT_TRUE(TreeDone());

    // A confirmation text that is no boolean leaves an empty top job, which still ends normally.
    handler->OnStepRecieved(Directive(
        "S2", "notify", {{"Instruction", {"x"}}, {"RequiresConfirmation", {"maybe"}}, {"Level", {"info"}}}));
    world->Step();
    ASSERT_TRUE(handler->CurrentJob());
    // The failure to read "maybe" is logged as an exception and does not escape from
    // OnStepRecieved, and FinishJob() can then clear the job as usual.
    EXPECT_TRUE(world->Console().Contains(Engine::LogType::Exception, "maybe"));
    handler->FinishJob();
    EXPECT_FALSE(handler->CurrentJob());
}

// The directive has neither a Part property nor materials. The board then asks for the next step
// and shows the critical image, while the instruction and the movie still reach the learner.
TEST_F(StepTreeTest, AStepWhosePartsCannotBeReadWaitsToBeEndedFromOutside) {
    JoinRoom();
    handler->OnStepRecieved(
        Directive("S1", "assemble", {{"Instruction", {"Fit the seal"}}, {"movie", {"seal.mp4"}}}));
    world->Step(1, 100);
    EXPECT_EQ(BoardText(), "Fit the seal\nStart next step?");
    EXPECT_TRUE(manager->_staticInstructionBoard->_criticalImage->GetSceneObject().ActiveSelf());
    EXPECT_EQ(manager->_videoPlayer->Url(), "seal.mp4");
    // A much longer run must not end the step by itself; only FinishJob() does.
    world->Step(50, 1000);
    EXPECT_FALSE(TreeDone());
    handler->FinishJob();
    EXPECT_FALSE(handler->CurrentJob());
}

// The early step is kept, not dropped: there is no job and the board keeps its first text until
// the room is joined, then the same step starts without being sent again.
TEST_F(StepTreeTest, AStepThatArrivesBeforeTheRoomIsScheduledOnceJoined) {
    handler->OnStepRecieved(
        Directive("S1", "notify",
                  {{"Instruction", {"Hello"}}, {"RequiresConfirmation", {"false"}}, {"Level", {"info"}}}));
    world->Step(3);
    EXPECT_FALSE(handler->CurrentJob());
    EXPECT_EQ(BoardText(), "No instruction received yet.");
    JoinRoom();
    world->Step();
    EXPECT_EQ(BoardText(), "Hello");
}

// Ending a step early must undo its waiting, or a later grab would still be taken as part of the
// old step.
TEST_F(StepTreeTest, EndingAWaitingStepReleasesTheObjectsItWaitedOn) {
    JoinRoom();
    handler->OnStepRecieved(
        Directive("S1", "unfasten",
                  {{"Instruction", {"Loosen"}}, {"movie", {"m"}}, {"Part", {"MS1"}, {{"strategy", {"0"}}}}},
                  Materials));
    world->Step(2);
    DocentraSDKObject* object = DocentraSDKObject::First("uID1");
    ASSERT_TRUE(object->IsActive());
    ASSERT_TRUE(object->Job());
    handler->FinishJob();
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(object->Job());
    // In a running unfasten step this grab would switch the cover off; here it has to stay on.
    cover->Grab();
    world->Step();
    EXPECT_TRUE(cover->GetSceneObject().ActiveSelf());
}

// Covers both cases of a step arriving while another one runs: the same id S1 leaves the tree
// alone, and S2 replaces it.
TEST_F(StepTreeTest, TheSameStepAgainKeepsItsTreeAndANewOneCleansUpTheOldOne) {
    JoinRoom();
    auto assemble = Directive(
        "S1", "assemble", {{"Instruction", {"Fit"}}, {"Part", {"MS1"}, {{"strategy", {"1"}}}}}, Materials);
    handler->OnStepRecieved(assemble);
    world->Step(2);
    ASSERT_TRUE(DocentraSDKObject::IsIDPresent("uID1PLACEABLE_ZONE"));
    // A room call fetched the step this member already runs.
    handler->FinishJobAndRequestNextStepRPC();
    handler->OnStepRecieved(assemble);
    world->Step(2);
    // A count of 1 shows that the tree was not built a second time, since a new one would have
    // logged its start again.
    EXPECT_EQ(Logged("assemble job started"), 1u);
    EXPECT_TRUE(handler->CurrentJob());

    // The next step ends the first one's tree, and its clean-up removes the ghost and the highlight.
    handler->OnStepRecieved(
        Directive("S2", "notify",
                  {{"Instruction", {"Done"}}, {"RequiresConfirmation", {"false"}}, {"Level", {"info"}}}));
    world->Step(2);
    // The old step never saw its part placed, so these guides are removed by the clean-up and not
    // by a normal end.
    EXPECT_FALSE(DocentraSDKObject::IsIDPresent("uID1PLACEABLE_ZONE"));
    EXPECT_EQ(DocentraSDKActionLibrary::HighlightReasons(cover->GetSceneObject()),
              HighlightInteractionFlags::None);
    EXPECT_EQ(BoardText(), "Done");
}

}  // namespace
}  // namespace Zyvo::Work

/*
 * Drives the instruction boards through the executor hooks, through jobs built by the
 * InstructionManager and through button presses, then checks which text, icons, panels and buttons
 * are shown. The fixture creates the boards before the JobHandler, whose kernel runs the jobs.
 * Building a job can already switch the boards, but the text arrives when the job runs, so checks
 * on the text of a job come after Run.
 */
#include <gtest/gtest.h>

#include "app/steps/JobHandler.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "app/work/StepExecutorHooks.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Work {
namespace {

using Simulator::Engine::CombinedJobController;

class BoardTest : public Testing::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        manager = &CreateBoards();
        world->Build([&] { handler = &world->Create("Jobs").AddComponent<JobHandler>(); });
        world->Step();
        fixed = manager->_staticInstructionBoard.Get();
        floating = manager->_dynamicInstructionBoard.Get();
    }

    // Runs the job on the handler's kernel; true once it has finished.
    bool Run(const std::shared_ptr<CombinedJobController>& job, int frames = 3) {
        // The flag is shared because the listener stays on the job after Run returns: a job that
        // waits for a confirmation finishes later and would otherwise write to a dead local.
        auto finished = std::make_shared<bool>(false);
        job->JobFinished.Add([finished](Simulator::Engine::IJob&) { *finished = true; });
        handler->Context()->Engine()->ScheduleJobAfter(job, 0);
        world->Step(frames);
        return *finished;
    }
    bool Shown(const Engine::Ref<Engine::Image>& image) const { return image->GetSceneObject().ActiveSelf(); }

    InstructionManager* manager = nullptr;
    JobHandler* handler = nullptr;
    StaticInstructionBoard* fixed = nullptr;
    DynamicInstructionBoard* floating = nullptr;
};

TEST_F(BoardTest, TheLevelPicksOneIconAndAnUnknownLevelOnlyTheText) {
    EXPECT_EQ(fixed->Text(), "No instruction received yet.");
    struct Case {
        NotifyLevel level;
        bool info, warning, critical;
    };
    // The order matters. The unknown level 5 comes right after info and expects the info icon to
    // be still shown, because such a level changes the text and leaves the icons as they were.
    for (Case c :
         {Case{NotifyLevel::warning, false, true, false}, Case{NotifyLevel::critical, false, false, true},
          Case{NotifyLevel::info, true, false, false},
          Case{static_cast<NotifyLevel>(5), true, false, false}}) {
        StepExecutorHooks::SetInstructionOnBoard("Level " + std::to_string(static_cast<int>(c.level)),
                                                 c.level);
        EXPECT_EQ(fixed->Text(), "Level " + std::to_string(static_cast<int>(c.level)));
        EXPECT_EQ(Shown(fixed->_infoImage), c.info);
        EXPECT_EQ(Shown(fixed->_warningImage), c.warning);
        EXPECT_EQ(Shown(fixed->_criticalImage), c.critical);
    }
}

TEST_F(BoardTest, AMarkerAnchoredInstructionFloatsAboveTheMarkerAndFollowsIt) {
    ARStepProperty property{"Open the valve",
                            AR_Strategy::MarkerAnchoring,
                            &DocentraSDKObject::First("FakeMarker")->GetTransform(),
                            {0, 0.25f, 0}};
    auto job = manager->GetInstructionJob(handler->Context(), property, NotifyLevel::info, false);
    // The boards change while the job is built.
    EXPECT_FALSE(fixed->_instructionPanel->ActiveSelf());
    EXPECT_TRUE(floating->GetSceneObject().ActiveSelf());
    EXPECT_EQ(floating->Text(), "");
    ASSERT_TRUE(Run(job));
    EXPECT_EQ(floating->Text(), "Open the valve");
    // The marker's place (1, 2, 3) plus the offset (0, 0.25, 0).
    EXPECT_EQ(floating->GetTransform().Position(), Engine::Vector3(1, 2.25f, 3));

    Engine::Transform* marker = property.target.Get();
    marker->SetPosition({1, 2, 4});
    world->Step(1, 0.05);
    // Half of the way at speed 10 in 0.05 s.
    EXPECT_NEAR(floating->GetTransform().Position().z, 3.5f, 1e-4);
    // Ten more frames of 0.2 s give the board two seconds to close the remaining half unit.
    world->Step(10, 0.2);
    EXPECT_NEAR(floating->GetTransform().Position().z, 4, 1e-4);

    auto unknown = manager->GetInstructionJob(handler->Context(),
                                              ARStepProperty{"x", static_cast<AR_Strategy>(7), nullptr, {}},
                                              NotifyLevel::info, false);
    // A strategy without a name yields a job with nothing in it instead of an exception, and the
    // floating board stays as the previous job left it.
    EXPECT_EQ(unknown->NumberOfRemainingJobs(), 0);
    EXPECT_TRUE(floating->GetSceneObject().ActiveSelf());
}

TEST_F(BoardTest, AConfirmationWaitsForTheButtonEachTime) {
    // The second round shows that the first press leaves nothing behind: a new job must show the
    // button again and wait for a new press.
    for (int round = 0; round < 2; ++round) {
        auto job = manager->GetInstructionJob(
            handler->Context(), ARStepProperty{"Check the seal", AR_Strategy::StaticAnchoring, nullptr, {}},
            NotifyLevel::warning, true);
        // No button has been pressed during these three frames, so the job must still be waiting,
        // with its text already on the board.
        EXPECT_FALSE(Run(job));
        EXPECT_EQ(fixed->Text(), "Check the seal");
        ASSERT_TRUE(fixed->ConfirmationButtonShown());
        bool finished = false;
        job->JobFinished.Add([&](Simulator::Engine::IJob&) { finished = true; });
        Testing::Press(*fixed->_confirmationButton);
        world->Step();
        EXPECT_TRUE(finished) << round;
        EXPECT_FALSE(fixed->ConfirmationButtonShown());
        EXPECT_EQ(DocentraSDKObject::First("StaticBoard")->ValueText(), "blabla");
    }
}

TEST_F(BoardTest, TheCompleteStepButtonEndsTheStepOncePerStep) {
    int finishes = 0;
    StepExecutorHooks::FinishJob = [&] { ++finishes; };
    // Hidden first, so that the next check can pass only if EnableCompleteStepButton shows the
    // button.
    manager->_completeStepButton->GetSceneObject().SetActive(false);
    manager->EnableCompleteStepButton({});
    ASSERT_TRUE(manager->CompleteStepButtonShown());
    Testing::Press(*manager->_completeStepButton);
    // The second press comes before any frame has passed, so the button has to be disarmed during
    // the first press itself; otherwise the count would be 2.
    Testing::Press(*manager->_completeStepButton);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(manager->CompleteStepButtonShown());
}

TEST_F(BoardTest, TheQuitToggleSwapsThePanels) {
    fixed->_quitToggle->SetIsOn(true);
    EXPECT_FALSE(fixed->_instructionPanel->ActiveSelf());
    EXPECT_TRUE(fixed->_quitPanel->ActiveSelf());
    // Answering no also has to switch the toggle off, or the toggle would still read as on while
    // the instruction panel is back.
    Testing::Press(*fixed->_noQuitButton);
    EXPECT_FALSE(fixed->_quitToggle->IsOn());
    EXPECT_TRUE(fixed->_instructionPanel->ActiveSelf());
    EXPECT_FALSE(fixed->_quitPanel->ActiveSelf());
    Testing::Press(*fixed->_yesQuitButton);
    EXPECT_TRUE(world->GetRuntime().QuitRequested());
}

}  // namespace
}  // namespace Zyvo::Work

/*
 * Feeds values into an InteractJob and checks how often it reports itself finished. AddTarget
 * registers either a text to match or a predicate over a float, UpdateTarget supplies a value for
 * one identifier, and JobFinished fires when an update or Execute finds all targets holding. The
 * tests mostly judge the job by a running count of that event, so a missing report and a surplus
 * one both show. No test here runs the engine; the job is called directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"
#include "simulation/kernel/tests/JobFixture.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Testing::JobFixture;

struct Interact : JobFixture {
    // The JobFixture base is built before this member, so the context already exists when its
    // address is taken.
    std::shared_ptr<InteractJob> job = std::make_shared<InteractJob>(&context, "info");
    int finished = 0;
    Interact() {
        // The handler holds this, so a fixture has to stay where it was built; the tests keep each
        // one as a local.
        job->JobFinished.Add([this](IJob&) { ++finished; });
    }
};

TEST(InteractJobTest, TextTargetsMustAllHoldAtOnce) {
    struct Step {
        const char* id;
        std::any value;
        // A running total since the fixture was made, not the reports of this step alone.
        int finishedAfter;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> targets;
        std::vector<Step> steps;
    };
    // In the first case GRABBED sent twice gives 1 and then 2, so a repeated value reports again.
    // In the third, A goes SNAPPED, RELEASED, and the later GRABBED for B leaves the count at 0.
    // In the last, the bool true matches the text "True", while an unknown identifier and an empty
    // value add nothing to the 1.
    std::vector<Case> cases{
        {"one target",
         {{"V", "GRABBED"}},
         {{"V", std::string("TOUCHED"), 0},
          {"V", std::string("GRABBED"), 1},
          {"V", std::string("GRABBED"), 2}}},
        {"two targets",
         {{"A", "SNAPPED"}, {"B", "GRABBED"}},
         {{"A", std::string("SNAPPED"), 0}, {"B", std::string("GRABBED"), 1}}},
        {"a met target can be unmet again",
         {{"A", "SNAPPED"}, {"B", "GRABBED"}},
         {{"A", std::string("SNAPPED"), 0},
          {"A", std::string("RELEASED"), 0},
          {"B", std::string("GRABBED"), 0}}},
        {"case matters",
         {{"V", "GRABBED"}},
         {{"V", std::string("grabbed"), 0}, {"v", std::string("GRABBED"), 0}}},
        {"an unknown identifier is ignored even when all hold",
         {{"V", "True"}},
         {{"V", true, 1}, {"other", std::string("True"), 1}, {"V", std::any(), 1}}},
    };
    for (const Case& c : cases) {
        Interact f;
        for (const auto& [id, target] : c.targets) f.job->AddTarget(id, target);
        f.job->Execute();
        for (const Step& step : c.steps) {
            f.job->UpdateTarget(step.id, step.value);
            EXPECT_EQ(f.finished, step.finishedAfter) << c.name << " after " << step.id;
        }
    }
}

TEST(InteractJobTest, PredicateTargetsParseNumbersTheSameEverywhere) {
    struct Case {
        std::any value;
        bool finishes;
    };
    // The text " 1,000 " passes as a number above 80, so outer blanks and the thousands separator
    // are accepted.
    std::vector<Case> cases{{90, true},
                            {90.0, true},
                            {90.0f, true},
                            {std::string("90"), true},
                            {std::string("85.5"), true},
                            {std::string(" 1,000 "), true},
                            {std::string("abc"), false},
                            {std::any(), false},
                            {70, false}};
    for (const Case& c : cases) {
        Interact f;
        f.job->AddTarget("P", [](float v) { return v > 80; });
        f.job->Execute();
        // Execute checks the targets too, so it must not finish while P has received no value.
        EXPECT_EQ(f.finished, 0);
        f.job->UpdateTarget("P", c.value);
        EXPECT_EQ(f.finished, c.finishes ? 1 : 0) << Zyvo::Simulator::Engine::InteractJob::ValueText(c.value);
    }
    Interact half;
    half.job->AddTarget("P", [](float v) { return v > 0.4f && v < 0.6f; });
    // No Execute here: an update alone can finish the job.
    half.job->UpdateTarget("P", std::string("0.5"));
    EXPECT_EQ(half.finished, 1);
    // A value that cannot be read keeps the previous one.
    half.job->UpdateTarget("P", std::string("abc"));
    // The unreadable update still runs the check, which finds the kept 0.5 inside the range and
    // reports a second time.
    EXPECT_EQ(half.finished, 2);
}

TEST(InteractJobTest, ValuesBeforeExecuteCountAndNoTargetsFinishAtOnce) {
    Interact f;
    f.job->AddTarget("A", "SNAPPED");
    f.job->AddTarget("P", [](float v) { return v >= 1; });
    f.job->UpdateTarget("A", std::string("SNAPPED"));
    f.job->UpdateTarget("P", 1);  // raised before Execute, as values arrive
    EXPECT_EQ(f.finished, 1);
    f.job->Execute();
    // One report came from the update that met P, the other from Execute finding both targets
    // already met.
    EXPECT_EQ(f.finished, 2);
    // Only the text target is listed, the predicate target P is not.
    EXPECT_EQ(f.job->Interactables(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(f.job->IsEqual());

    // With no targets there is nothing left unmet, so Execute alone finishes the job.
    Interact empty;
    empty.job->Execute();
    EXPECT_EQ(empty.finished, 1);
}

TEST(InteractJobTest, DuplicateTargetsAreRefusedWithoutChange) {
    Interact f;
    f.job->AddTarget("A", "SNAPPED");
    EXPECT_THROW(f.job->AddTarget("A", "GRABBED"), Zyvo::ArgumentException);
    // Text and predicate targets share one set of identifiers, so a name taken by one kind is
    // refused for the other.
    EXPECT_THROW(f.job->AddTarget("A", [](float) { return true; }), Zyvo::ArgumentException);
    f.job->UpdateTarget("A", std::string("SNAPPED"));
    EXPECT_EQ(f.finished, 1);  // still the first target alone
}

TEST(InteractJobTest, PreemptOnlyReportsAndTraceLinesGoToTheEnvironment) {
    Zyvo::Simulator::Testing::ScopedCapture log;
    Interact f;
    int preempted = 0;
    f.job->JobPreempted.Add([&](IJob&) { ++preempted; });
    f.job->Preempt();
    EXPECT_EQ(preempted, 1);
    EXPECT_EQ(f.finished, 0);
    f.job->Trace = true;
    f.job->AddTarget("V", "GRABBED");
    f.job->UpdateTarget("V", std::string("GRABBED"));
    EXPECT_TRUE(log->Contains("Trace", "Entering UpdateTarget(V,GRABBED) of InteractJob "));
    EXPECT_TRUE(log->Contains("Trace", "Returning true CheckTargetValues() "));
    EXPECT_EQ(log->lines.front().sender, "Zyvo.Simulator.Engine.InteractJob");
}

}  // namespace

/*
 * Checks where the lines of the stage log environment end up: on the console, in the log writer or
 * in the trace writer. A factory made from a simulation context and two outputs goes to
 * CreateEnvironment, which installs an environment for the process and returns it, and the tests
 * log through that pointer. The first one installed stays, so the fixture clears the current
 * environment around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/testing/World.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "training/runtime/StageSimLogEnvironment.hpp"

namespace Zyvo::Simulator::Stage {
namespace {

using Zyvo::Engine::LogType;

class StageLogTest : public ::testing::Test {
protected:
    // An environment left over from an earlier test would be returned in place of one built from
    // this test's factory.
    StageLogTest() { Utils::Environment::SetCurrentEnvironment(nullptr); }
    // The body runs before the members are destroyed, so the installed environment is let go while
    // the context given to its factory still exists.
    ~StageLogTest() override { Utils::Environment::SetCurrentEnvironment(nullptr); }
    Zyvo::Engine::Testing::World world;
    Engine::SimContext context{Engine::SimContext::SimTimeMaster::STAGE3D};
};

TEST_F(StageLogTest, LinesGoToTheConsoleAndTheLogWriterAsTheTableSays) {
    auto log = std::make_shared<std::ostringstream>();
    auto trace = std::make_shared<std::ostringstream>();
    StageEnvironmentFactory factory(&context, log, trace);
    auto environment = StageSimLogEnvironment::CreateEnvironment(factory);
    environment->Log("plain");
    environment->DebugLog("hidden");
    environment->ErrorLog("error alone");
    environment->ErrorLog("error with sender", "Job7");
    environment->Trace("arrived", "Job7");
    // An error without a sender reaches the console as an ordinary line; with a sender it goes to
    // the log writer alone. The debug line appears nowhere until SetDebug(true).
    EXPECT_EQ(world.Console().Messages(LogType::Log), (std::vector<std::string>{"plain", "error alone"}));
    EXPECT_EQ(world.Console().Count(LogType::Error), 0u);
    EXPECT_EQ(log->str(), "plain\nerror alone\nerror with sender\n");
    // A trace line is the sender, two # signs, a tab and the text.
    EXPECT_EQ(trace->str(), "Job7##\tarrived\n");
    environment->SetDebug(true);
    environment->DebugLog("shown");
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "shown"));
}

TEST_F(StageLogTest, TimePrefixReadsTheInstalledContextsSimulatedTime) {
    StageEnvironmentFactory factory(&context, "unused/testsimul", "unused/testttrace");
    auto environment = StageSimLogEnvironment::CreateEnvironment(factory);
    environment->SetLogTime(true);
    context.Engine()->SetIncludeRenderUpdates(false);
    // The line is logged from inside a job due at 12.5, so the prefix shows the simulated time of
    // that moment: "12.5:   x".
    context.Engine()->ScheduleJobAt(
        std::make_shared<Engine::ActionJob>(&context, [&] { environment->Log("x"); }), 12.5);
    context.Run();
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "12.5:   x"));
}

TEST_F(StageLogTest, FirstInstalledEnvironmentStays) {
    StageEnvironmentFactory first(&context, "unused/a", "unused/b");
    auto installed = StageSimLogEnvironment::CreateEnvironment(first);
    Engine::SimContext later{Engine::SimContext::SimTimeMaster::STAGE3D};
    StageEnvironmentFactory second(&later, "unused/c", "unused/d");
    // Compares pointers: the second factory has no effect and the environment made for the first
    // context comes back.
    EXPECT_EQ(StageSimLogEnvironment::CreateEnvironment(second), installed);
    EXPECT_NE(dynamic_cast<StageSimLogEnvironment*>(installed.get()), nullptr);
}

}  // namespace
}  // namespace Zyvo::Simulator::Stage
